#pragma once
// A string on an object (IID_ISTRINGDATA). Host implementations: kStringDataImpl
// (plain), kPersistStringDataImpl (persistent).
#include "object/IPMUnknown.h"
#include "base/PMString.h"
#include "ids/HostInterfaceIDs.h"

class IStringData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISTRINGDATA };
    virtual void Set(const PMString& value) = 0;
    virtual PMString GetString() const = 0;
    PMString Get() const { return GetString(); }

protected:
    ~IStringData() = default;
};
