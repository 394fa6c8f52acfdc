#pragma once
// One-shot change record of the set-preferences command: a setter stores the
// value and raises its flag, a getter returns the value and clears the flag,
// a changed-flag query only reads it. The command copies the flagged fields.
// The settings come from the table in TWTGPrefsFields.h.
#include "object/CPMUnknown.h"
#include "ITWTGPrefs.h"

class TWTGPrefs : public CPMUnknown<ITWTGPrefs> {
public:
    explicit TWTGPrefs(IPMUnknown* boss);

    void resetDataVersion() override { fResetDataVersion = kTrue; }
    bool16 resetDataVersionChanged() override;

// The getter returns Ret: a copy, or for STYLES a reference to the record's list.
#define TWTG_PREFS_RECORD_GETSET(Name, Ret, Get, Set, Flag, Param) \
    Ret Get() override {                                            \
        f##Name##Changed = kFalse;                                  \
        return f##Name;                                             \
    }                                                               \
    void Set(Param v) override {                                    \
        f##Name = v;                                                \
        f##Name##Changed = kTrue;                                   \
    }                                                               \
    bool16 Flag() override { return f##Name##Changed; }
#define TWTG_PREFS_RECORD_VALUE(Name, Type, Get, Set, Flag, Param) TWTG_PREFS_RECORD_GETSET(Name, Type, Get, Set, Flag, Param)
#define TWTG_PREFS_RECORD_STYLES(Name, Type, Get, Set, Flag, Param) TWTG_PREFS_RECORD_GETSET(Name, Type&, Get, Set, Flag, Param)
#define TWTG_PREFS_RECORD_COLOR(Name, Type, Get, Set, Flag, Param)                        \
    void Get(PMReal& c, PMReal& m, PMReal& y, PMReal& k) override {                          \
        c = f##Name[0];                                                                      \
        m = f##Name[1];                                                                      \
        y = f##Name[2];                                                                      \
        k = f##Name[3];                                                                      \
        f##Name##Changed = kFalse;                                                           \
    }                                                                                        \
    void Set(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) override {  \
        f##Name[0] = c;                                                                      \
        f##Name[1] = m;                                                                      \
        f##Name[2] = y;                                                                      \
        f##Name[3] = k;                                                                      \
        f##Name##Changed = kTrue;                                                            \
    }                                                                                        \
    bool16 Flag() override { return f##Name##Changed; }
#define TWTG_PREFS_RECORD(...) TWTG_PREFS_KIND(TWTG_PREFS_RECORD, __VA_ARGS__)
    TWTG_PREFS_FIELDS(TWTG_PREFS_RECORD)
#undef TWTG_PREFS_RECORD
#undef TWTG_PREFS_RECORD_VALUE
#undef TWTG_PREFS_RECORD_STYLES
#undef TWTG_PREFS_RECORD_COLOR
#undef TWTG_PREFS_RECORD_GETSET

    bool16 isResetPrefsChanged() override;
    void resetPrefs() override { fResetPrefs = kTrue; }

private:
    bool16 fResetDataVersion = kFalse;
    bool16 fResetPrefs = kFalse;
    // A record's values start empty; only the flagged ones are ever read.
#define TWTG_PREFS_RECORD_FIELD(kind, Name, Type, ...) \
    Type f##Name{};                                    \
    bool16 f##Name##Changed = kFalse;
    TWTG_PREFS_FIELDS(TWTG_PREFS_RECORD_FIELD)
#undef TWTG_PREFS_RECORD_FIELD
};
