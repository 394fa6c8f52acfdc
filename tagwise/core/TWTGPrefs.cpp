/*
 * Implements the two reset requests of the settings change record. Each test lowers its flag as it
 * answers, so a request is reported once and the caller must keep the answer.
 */
#include "TWTGPrefs.h"

#include "object/Factory.h"

TWTGPrefs::TWTGPrefs(IPMUnknown* boss) : CPMUnknown<ITWTGPrefs>(boss) {}

bool16 TWTGPrefs::resetDataVersionChanged() {
    bool16 r = fResetDataVersion;
    fResetDataVersion = kFalse;
    return r;
}

bool16 TWTGPrefs::isResetPrefsChanged() {
    bool16 r = fResetPrefs;
    fResetPrefs = kFalse;
    return r;
}

CREATE_PMINTERFACE(TWTGPrefs, kTWTGPrefsImpl);
