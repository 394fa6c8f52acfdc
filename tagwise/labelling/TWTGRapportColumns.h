#pragma once
// The report's columns: key, use flag, header captions and what they show, in
// the fixed order that the use flags follow when no column list is stored.
// Also the one rule every field of the report passes through.
#include <vector>

#include "base/PMString.h"

class ITWTGPrefs;

namespace twtg {

// What a column shows; a two-valued column shows an x and a y field.
enum RapportValue {
    kRapportPage = 0,
    kRapportMaster,
    kRapportFileName,
    kRapportFilePath,
    kRapportLinkStatus,
    kRapportLastModified,
    kRapportSize,
    kRapportScale,
    kRapportActualPPI,
    kRapportEffectivePPI,
    kRapportSubString,
    kRapportComment,
    kRapportValueCount
};

struct RapportColumn {
    const char* fKey;                // stored in the column list
    bool16 (ITWTGPrefs::*fInUse)();  // decides when the list is empty
    const char* fHeader;             // captions, each ending with a tab
    int16 fFieldCount;               // 1, or 2 for x and y
    RapportValue fValue;
};

// The table, kRapportValueCount entries in the fixed order.
const RapportColumn* RapportColumns();
// The column of a stored key, nil when the key names none.
const RapportColumn* FindRapportColumn(const PMString& key);
// The columns to write, in order: the stored list when it is not empty (an
// unknown key adds nothing, a key listed twice gives its column twice), else
// the columns whose use flag is on, in table order.
std::vector<const RapportColumn*> ChosenRapportColumns(ITWTGPrefs* appPrefs);

// A value as one field of the tab-separated text: tabs and line breaks become
// blanks, so no value can shift the columns after it or split its row; a value
// holding a double quote is enclosed in double quotes with its own doubled, so
// that spreadsheet and CSV readers take it as one field and give it back as it
// was.
PMString RapportField(const PMString& value);

}  // namespace twtg
