#pragma once
// The colours of a document workspace, in the order they were made; the
// first is the no-colour swatch.
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IColorList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICOLORLIST };
    virtual int32 GetColorCount() const = 0;
    virtual UID GetNthColorUID(int32 i) const = 0;
    virtual UID GetNoneSwatchUID() const = 0;
    virtual void AddColor(UID color, bool16 isNone = kFalse) = 0;

protected:
    ~IColorList() = default;
};
