#pragma once
// Value of the paragraph alignment attribute (class kTextAttrAlignmentBoss): 0 left, 1 centred, 2 right.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextAttrAlign : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTATTRALIGN };
    enum { kLeft = 0, kCenter = 1, kRight = 2 };
    virtual int16 Get() const = 0;
    virtual void Set(int16 alignment) = 0;

protected:
    ~ITextAttrAlign() = default;
};
