/*
 * Hands each setting from one object's getter to the other's setter by expanding the settings
 * table, so a new table row is copied with no change here.
 */
#include "TWTGPrefsCopy.h"

#include "ITWTGPrefs.h"

void TWTGCopyPrefs(ITWTGPrefs* from, ITWTGPrefs* to) {
    if (!from || !to) return;
#define TWTG_PREFS_COPY_VALUE(Name, Type, Get, Set, Flag, Param) to->Set(from->Get());
#define TWTG_PREFS_COPY_STYLES TWTG_PREFS_COPY_VALUE
// The colour getter fills four references, so the values pass through locals.
#define TWTG_PREFS_COPY_COLOR(Name, Type, Get, Set, Flag, Param) \
    {                                                            \
        PMReal c = 0, m = 0, y = 0, k = 0;                       \
        from->Get(c, m, y, k);                                   \
        to->Set(c, m, y, k);                                     \
    }
#define TWTG_PREFS_COPY(...) TWTG_PREFS_KIND(TWTG_PREFS_COPY, __VA_ARGS__)
    TWTG_PREFS_FIELDS(TWTG_PREFS_COPY)
#undef TWTG_PREFS_COPY
#undef TWTG_PREFS_COPY_VALUE
#undef TWTG_PREFS_COPY_STYLES
#undef TWTG_PREFS_COPY_COLOR
}
