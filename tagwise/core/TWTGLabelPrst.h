#pragma once
// The label marker as saved with the page item (version 2). Setting it
// always marks the page item changed.
#include "object/CPMUnknown.h"
#include "ITWTGLabel.h"

class IPMStream;

class TWTGLabelPrst : public CPMUnknown<ITWTGLabel> {
public:
    explicit TWTGLabelPrst(IPMUnknown* boss) : CPMUnknown<ITWTGLabel>(boss) {}
    bool16 isLabel() override {
        fChanged = kFalse;
        return fIsLabel;
    }
    void setIsLabel(bool16 isLabel) override;
    bool16 isLabelValueChanged() override { return fChanged; }
    // Version, then (version 2) the marker.
    virtual void ReadWrite(IPMStream* s, ImplementationID implID);

private:
    bool16 fIsLabel = kFalse;
    bool16 fChanged = kFalse;
};
