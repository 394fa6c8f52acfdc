/*
 * Carries a requested label marker to the command that applies it. Ask isLabelValueChanged before
 * isLabel, because isLabel clears the flag; the marker value itself stays readable.
 */
#pragma once
// One-shot change record of the set-label-marker command.
#include "object/CPMUnknown.h"
#include "ITWTGLabel.h"

class TWTGLabel : public CPMUnknown<ITWTGLabel> {
public:
    explicit TWTGLabel(IPMUnknown* boss) : CPMUnknown<ITWTGLabel>(boss) {}
    bool16 isLabel() override {
        fChanged = kFalse;
        return fIsLabel;
    }
    void setIsLabel(bool16 isLabel) override {
        fIsLabel = isLabel;
        fChanged = kTrue;
    }
    bool16 isLabelValueChanged() override { return fChanged; }

private:
    bool16 fIsLabel = kFalse;
    bool16 fChanged = kFalse;
};
