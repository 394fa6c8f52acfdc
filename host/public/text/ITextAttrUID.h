#pragma once
// Value of a UID attribute: the font family (class kTextAttrFontUIDBoss) or the colour (class kTextAttrColorBoss).
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextAttrUID : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTATTRUID };
    virtual UID Get() const = 0;
    virtual void Set(UID uid) = 0;

protected:
    ~ITextAttrUID() = default;
};
