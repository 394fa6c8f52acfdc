#pragma once
// The document labelling state as it is saved with the document (version 1).
#include "object/CPMUnknown.h"
#include "ITWTGDocPrefs.h"

class IPMStream;

class TWTGDocPrefsPrst : public CPMUnknown<ITWTGDocPrefs> {
public:
    explicit TWTGDocPrefsPrst(IPMUnknown* boss) : CPMUnknown<ITWTGDocPrefs>(boss) {}

    bool16 GetChangeEnabled() override { return kFalse; }
    bool16 GetEnabled() override { return fEnabled; }
    // An unchanged value changes nothing.
    void SetEnabled(bool16 enabled) override;
    LabelMap GetLabelMap() override { return fLabelMap; }
    // Always stores and marks dirty.
    void SetLabelMap(const LabelMap& map) override;

    // Version, enabled flag, a reserved flag, then (version 1) the pair
    // count, all keys and all values.
    virtual void ReadWrite(IPMStream* s, ImplementationID implID);

private:
    LabelMap fLabelMap;
    bool16 fEnabled = kFalse;
};
