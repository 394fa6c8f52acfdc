#pragma once
// The label marker on a page item: set on label text frames.
#include "object/IPMUnknown.h"
#include "TWTGID.h"

class ITWTGLabel : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWTGLABEL };
    // The marker; also clears the changed flag.
    virtual bool16 isLabel() = 0;
    // Sets the marker and raises the changed flag.
    virtual void setIsLabel(bool16 isLabel) = 0;
    virtual bool16 isLabelValueChanged() = 0;
    virtual ~ITWTGLabel() = default;
};
