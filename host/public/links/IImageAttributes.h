#pragma once
// Tagged attributes of a placed image. Tags 108 and 109 hold the x and y
// resolution in pixels per inch as 16.16 fixed point; 256 and 257 the pixel
// width and height.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IImageAttributes : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IIMAGEATTRIBUTES };
    enum { kPMTagXResolution = 108, kPMTagYResolution = 109, kPMTagPixelWidth = 256, kPMTagPixelHeight = 257 };
    // False when the tag is not set.
    [[nodiscard]] virtual bool16 GetTag(uint32 tag, int32* value) const = 0;
    virtual void SetTag(uint32 tag, int32 value) = 0;
    virtual void RemoveTag(uint32 tag) = 0;

protected:
    ~IImageAttributes() = default;
};
