#pragma once
// Root of every host and plug-in interface. Slots 0 to 2.
#include "base/HostTypes.h"

class IPMUnknown {
public:
    // The boss's own identity is answered under this ID.
    enum { kDefaultIID = 0 };
    // Referenced interface of the same boss, or nil when the boss lacks it.
    virtual IPMUnknown* QueryInterface(PMIID interfaceID) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;

protected:
    ~IPMUnknown() = default;
};

constexpr PMIID IID_IUNKNOWN = 0;
