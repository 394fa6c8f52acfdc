/*
 * Carries up to three separate requests: an enabled state, a smart disable and a new label map.
 * The changed tests must be asked before the matching getters, since a getter clears its flag but
 * keeps the value.
 */
#pragma once
// One-shot change record of the set-document-preferences command: setters
// raise their flag, getters clear it.
#include "object/CPMUnknown.h"
#include "ITWTGDocPrefs.h"

class TWTGDocPrefs : public CPMUnknown<ITWTGDocPrefs> {
public:
    explicit TWTGDocPrefs(IPMUnknown* boss) : CPMUnknown<ITWTGDocPrefs>(boss) {}

    bool16 GetChangeEnabled() override { return fChangeEnabled; }
    bool16 GetEnabled() override {
        fChangeEnabled = kFalse;
        return fEnabled;
    }
    void SetEnabled(bool16 enabled) override {
        fEnabled = enabled;
        fChangeEnabled = kTrue;
    }
    // Test and read in one: after SetSmartDisable the first call returns kTrue and the next
    // returns kFalse. There is no separate changed test to ask first.
    bool16 IsSmartDisable() override {
        bool16 r = fSmartDisable;
        fSmartDisable = kFalse;
        return r;
    }
    void SetSmartDisable() override { fSmartDisable = kTrue; }
    bool16 GetChangeLabelMap() override { return fChangeLabelMap; }
    LabelMap GetLabelMap() override {
        fChangeLabelMap = kFalse;
        return fLabelMap;
    }
    void SetLabelMap(const LabelMap& map) override {
        fLabelMap = map;
        fChangeLabelMap = kTrue;
    }

private:
    bool16 fChangeEnabled = kFalse;
    bool16 fChangeLabelMap = kFalse;
    bool16 fEnabled = kFalse;  // read only after SetEnabled
    bool16 fSmartDisable = kFalse;
    LabelMap fLabelMap;
};
