#pragma once
// The image data of a placed graphic: kept in the document once embedded.
#include <vector>
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IImageDataAccess : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IIMAGEDATAACCESS };
    virtual bool16 IsEmbedded() const = 0;
    virtual const std::vector<uchar>& GetEmbeddedBytes() const = 0;
    virtual void Embed(const std::vector<uchar>& bytes) = 0;

protected:
    ~IImageDataAccess() = default;
};
