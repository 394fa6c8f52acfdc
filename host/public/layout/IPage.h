#pragma once
// A page's own data: its name (the stand-in stores names instead of numbering sections).
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IPage : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPAGE };
    virtual PMString GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;

protected:
    ~IPage() = default;
};
