#pragma once
// The plug-in's settings. Slot order is part of the interface: after the
// three IPMUnknown slots come the data version operations, then a getter,
// setter and changed flag for each setting in the order of the settings
// table (TWTGPrefsFields.h), then the preferences reset.
// Lengths are points, except the barcode height, which is millimetres.
#include "object/IPMUnknown.h"
#include "TWTGID.h"
#include "TWTGPrefsFields.h"

class ITWTGPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWTGPREFS };

    // The data version of the stream last read.
    virtual int16 GetDataVersion() { return -1; }
    // Asks that the data version be set to -1.
    virtual void resetDataVersion() = 0;
    virtual bool16 resetDataVersionChanged() { return kFalse; }

#define TWTG_ITWTGPREFS_SLOTS_VALUE(Name, Type, Get, Set, Flag, Param) \
    virtual Type Get() = 0;                                            \
    virtual void Set(Param v) = 0;                                     \
    virtual bool16 Flag() { return kFalse; }
#define TWTG_ITWTGPREFS_SLOTS_STYLES(Name, Type, Get, Set, Flag, Param) \
    virtual Type& Get() = 0;                                            \
    virtual void Set(Param v) = 0;                                      \
    virtual bool16 Flag() { return kFalse; }
#define TWTG_ITWTGPREFS_SLOTS_COLOR(Name, Type, Get, Set, Flag, Param)                       \
    virtual void Get(PMReal& c, PMReal& m, PMReal& y, PMReal& k) = 0;                             \
    virtual void Set(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) = 0;     \
    virtual bool16 Flag() { return kFalse; }
#define TWTG_ITWTGPREFS_SLOTS(...) TWTG_PREFS_KIND(TWTG_ITWTGPREFS_SLOTS, __VA_ARGS__)
    // Per setting: the getter, the setter, the changed flag.
    TWTG_PREFS_FIELDS(TWTG_ITWTGPREFS_SLOTS)
#undef TWTG_ITWTGPREFS_SLOTS
#undef TWTG_ITWTGPREFS_SLOTS_VALUE
#undef TWTG_ITWTGPREFS_SLOTS_STYLES
#undef TWTG_ITWTGPREFS_SLOTS_COLOR

    // Whether a reset of the document preferences was requested.
    virtual bool16 isResetPrefsChanged() { return kFalse; }
    // Resets document preferences to the application preferences, or, on a
    // change record, requests that reset.
    virtual void resetPrefs() = 0;

    // After the published slots, for the set-preferences command's undo and
    // redo: puts back the data version the preferences had. The interface's
    // own body ignores it; a change record has no data version.
    virtual void RestoreDataVersion(int16 version) {}

protected:
    ~ITWTGPrefs() = default;
};
