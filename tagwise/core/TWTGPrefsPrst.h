#pragma once
// The persistent preferences: one on the session workspace (the application
// preferences, mirrored in the external preferences file) and one on every
// document workspace (the document preferences, which start as a copy of
// the application preferences). Setters ignore unchanged values, except
// for the label styles; a change marks the object dirty and rewrites the
// external file (which a document copy ignores).
#include "object/CPMUnknown.h"
#include "ITWTGPrefs.h"
#include "TWTGID.h"

class IPMStream;

class TWTGPrefsPrst : public CPMUnknown<ITWTGPrefs> {
public:
    explicit TWTGPrefsPrst(IPMUnknown* boss);
    ~TWTGPrefsPrst() override;

    int16 GetDataVersion() override { return fDataVersion; }
    void resetDataVersion() override;
    void resetPrefs() override;

#define TWTG_PREFS_PRST_VALUE(Name, Type, Get, Set, Flag, Param) \
    Type Get() override { return f##Name; }                       \
    void Set(Param v) override { Store(f##Name, v); }
#define TWTG_PREFS_PRST_STYLES(Name, Type, Get, Set, Flag, Param) \
    Type& Get() override { return f##Name; }                       \
    void Set(Param v) override {                                   \
        f##Name = v;                                               \
        Changed();                                                 \
    }
#define TWTG_PREFS_PRST_COLOR(Name, Type, Get, Set, Flag, Param)                                                  \
    void Get(PMReal& c, PMReal& m, PMReal& y, PMReal& k) override { GetColor(f##Name, c, m, y, k); }              \
    void Set(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) override {                      \
        StoreColor(f##Name, c, m, y, k);                                                                          \
    }
#define TWTG_PREFS_PRST(...) TWTG_PREFS_KIND(TWTG_PREFS_PRST, __VA_ARGS__)
    // The settings of TWTGPrefsFields.h. A VALUE or COLOR setter stores only
    // a changed value; the label styles are stored whatever they hold.
    TWTG_PREFS_FIELDS(TWTG_PREFS_PRST)
#undef TWTG_PREFS_PRST
#undef TWTG_PREFS_PRST_VALUE
#undef TWTG_PREFS_PRST_STYLES
#undef TWTG_PREFS_PRST_COLOR

    // The preferences record, version 30; older versions are read group by
    // group. The application copy transfers only once: later reads keep
    // its values but still run the steps after a read.
    virtual void ReadWrite(IPMStream* s, ImplementationID implID);

    // Document copy: takes every setting from the application preferences.
    void reset();
    // The external preferences file (application copy only): read it, or
    // the defaults file beside the plug-in while it is missing; or write it,
    // always when forced, else only when it does not exist yet.
    // A write that fails keeps the old file and tells the user in an alert
    // naming the file.
    void ReadWriteExternal(int16 write, int16 force);

    // Puts back a data version that a command's undo or redo restores.
    void RestoreDataVersion(int16 version) override;

private:
    template <typename T>
    static bool Same(const T& a, const T& b) {
        return a == b;
    }
    static bool Same(const PMReal& a, const PMReal& b) { return PMRealEqual(a, b); }
    template <typename T>
    void Store(T& field, const T& value) {
        if (Same(field, value)) return;
        field = value;
        Changed();
    }
    static void GetColor(const PMReal (&f)[4], PMReal& c, PMReal& m, PMReal& y, PMReal& k) {
        c = f[0];
        m = f[1];
        y = f[2];
        k = f[3];
    }
    void StoreColor(PMReal (&f)[4], const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k);
    // Marks dirty and rewrites the external file.
    void Changed();
    void MarkDirty();
    // The fields of every group up to the version (writing: all of them).
    void TransferGroups(IPMStream* s, int16 version);
    // What follows every read: styles and line keys for old data, and the
    // external file when it is missing.
    void AfterRead(int16 version);
    void CopyFrom(ITWTGPrefs* source);

    // The settings, with their defaults.
#define TWTG_PREFS_PRST_FIELD(kind, Name, Type, Get, Set, Flag, Param, ...) Type f##Name __VA_ARGS__;
    TWTG_PREFS_FIELDS(TWTG_PREFS_PRST_FIELD)
#undef TWTG_PREFS_PRST_FIELD

    int16 fDataVersion = kTWTGPrefsNeverReadVersion;
    bool16 fLoaded = kFalse;
    bool16 fIsDocumentCopy = kFalse;
    // A write of the external file failed and the user was told; the next
    // failure is told again only after a write succeeded.
    bool fWriteFailureShown = false;
    // Spare values of the record: stored as read, no accessor.
    bool16 fSpare1 = kFalse;
    bool16 fSpare2 = kFalse;
    bool16 fSpare3 = kTrue;
};
