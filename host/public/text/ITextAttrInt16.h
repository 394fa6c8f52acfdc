#pragma once
// Value of a 16-bit attribute (class kTextAttrParaOptionBoss, a paragraph option).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextAttrInt16 : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTATTRINT16 };
    virtual int16 Get() const = 0;
    virtual void Set(int16 value) = 0;

protected:
    ~ITextAttrInt16() = default;
};
