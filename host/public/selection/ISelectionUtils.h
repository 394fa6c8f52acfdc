#pragma once
// Selection utilities on the utilities object.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ISelectionUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISELECTIONUTILS };

    // The active selection's suite `iid` (the abstract selection's
    // interface), referenced; nil when nothing is selected or no concrete
    // selection behind it serves the suite. `manager` names another
    // selection; the stand-in has only the active one, so it must be nil.
    virtual IPMUnknown* QuerySuite(PMIID iid, IPMUnknown* manager = nullptr) const = 0;

protected:
    ~ISelectionUtils() = default;
};
