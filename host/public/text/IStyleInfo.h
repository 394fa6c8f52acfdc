#pragma once
// The name of a character or paragraph style.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IStyleInfo : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISTYLEINFO };
    virtual const PMString& GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;

protected:
    ~IStyleInfo() = default;
};
