#pragma once
// The abstract selection's suite integrator (interface 0x19E): it hands out
// the suites of the concrete selections behind the current selection.
#include "base/K2Vector.h"
#include "object/IPMUnknown.h"
#include "object/InterfacePtr.h"
#include "ids/HostInterfaceIDs.h"

class IIntegratorTarget : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IINTEGRATORTARGET };
    // Each entry is a concrete selection's interface `iid`, referenced.
    typedef K2Vector<InterfacePtr<IPMUnknown>> TargetSuiteCollection;

    // The concrete suites of the current selection that implement `iid`, in
    // the order of the concrete selections (the layout selection first);
    // empty when there is no selection or none of them implements it.
    virtual TargetSuiteCollection GetTarget(PMIID iid) const = 0;

protected:
    ~IIntegratorTarget() = default;
};
