#pragma once
// Value of the font style attribute (class kTextAttrFontStyleBoss): the face name and a flag
// the host records.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextAttrFontStyle : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTATTRFONTSTYLE };
    virtual const PMString& GetFontStyleName() const = 0;
    virtual bool16 GetFlag() const = 0;
    virtual void SetFontStyleName(const PMString& name, bool16 flag = kTrue) = 0;

protected:
    ~ITextAttrFontStyle() = default;
};
