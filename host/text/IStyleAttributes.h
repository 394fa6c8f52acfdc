#pragma once
// The attributes a style gives the text it is applied to.
#include "text/TextAttrValue.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IStyleAttributes : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISTYLEATTRIBUTES };
    virtual const host::text::AttrSet& GetAttributes() const = 0;
    virtual void SetAttributes(const host::text::AttrSet& attrs) = 0;

protected:
    ~IStyleAttributes() = default;
};
