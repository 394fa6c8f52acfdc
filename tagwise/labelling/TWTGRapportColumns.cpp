/*
 * Holds the table of report columns, picks the columns a report shows, and turns a value into one
 * field of the tab-separated text. The header line and the rows are both built from the list that
 * ChosenRapportColumns returns, which keeps captions and fields in step. That list points into the
 * constant table, so nobody frees its entries and they stay valid for the whole run.
 */
#include "TWTGRapportColumns.h"

#include "ITWTGPrefs.h"
#include "TWTGStringKeys.h"

namespace twtg {
namespace {
// The number of tabs in a caption must equal the field count beside it: "Size x\tSize y\t" has two
// tabs and writes two fields. A mismatch would shift every later column against its caption.
const RapportColumn kColumns[kRapportValueCount] = {
    {kTWTGRapportPageStringKey, &ITWTGPrefs::getUseRapportPage, "Page\t", 1, kRapportPage},
    {kTWTGRapportMasterStringKey, &ITWTGPrefs::getUseRapportMasterPage, "master\t", 1, kRapportMaster},
    {kTWTGRapportFileNameStringKey, &ITWTGPrefs::getUseRapportFileName, "File name\t", 1, kRapportFileName},
    {kTWTGRapportFilePathStringKey, &ITWTGPrefs::getUseRapportFilePath, "File path\t", 1, kRapportFilePath},
    {kTWTGRapportLinkStatusStringKey, &ITWTGPrefs::getUseRapportLinkStatus, "Link status\t", 1, kRapportLinkStatus},
    {kTWTGRapportLastModStringKey, &ITWTGPrefs::getUseRapportLastModified, "Last modified\t", 1, kRapportLastModified},
    {kTWTGRapportSizeStringKey, &ITWTGPrefs::getUseRapportSize, "Size x\tSize y\t", 2, kRapportSize},
    {kTWTGRapportScaleStringKey, &ITWTGPrefs::getUseRapportScale, "Scale x\tScale y\t", 2, kRapportScale},
    {kTWTGRapportActualPPIStringKey, &ITWTGPrefs::getUseRapportActualPPI, "Actual ppi x\tActual ppi y\t", 2,
     kRapportActualPPI},
    {kTWTGRapportEffectivePPIStringKey, &ITWTGPrefs::getUseRapportEffectivePPI, "Effective ppi x\tEffective ppi y\t",
     2, kRapportEffectivePPI},
    {kTWTGRapportSubStringStringKey, &ITWTGPrefs::getUseRapportSubString, "Substring\t", 1, kRapportSubString},
    {kTWTGRapportCommentStringKey, &ITWTGPrefs::getUseRapportComment, "Comment\t", 1, kRapportComment},
};

constexpr char16_t kBlank = 0x20;
constexpr char16_t kQuote = 0x22;

// Tab, the ASCII line breaks (LF, VT, FF, CR) and the Unicode ones (NEL,
// line and paragraph separators).
bool BreaksTheTable(char16_t c) {
    return c == 0x09 || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}
}  // namespace

const RapportColumn* RapportColumns() { return kColumns; }

const RapportColumn* FindRapportColumn(const PMString& key) {
    for (const RapportColumn& c : kColumns)
        if (key.IsEqual(PMString(c.fKey, PMString::kNoTranslate), kTrue, kFalse)) return &c;
    return nullptr;
}

std::vector<const RapportColumn*> ChosenRapportColumns(ITWTGPrefs* appPrefs) {
    std::vector<const RapportColumn*> chosen;
    if (!appPrefs) return chosen;
    K2Vector<PMString> keys = appPrefs->getRapportStrings();
    // A stored list that holds only unknown keys still counts as a list: the result is then empty,
    // and the use flags are not consulted.
    if (!keys.empty()) {
        for (const PMString& key : keys)
            if (const RapportColumn* c = FindRapportColumn(key)) chosen.push_back(c);
        return chosen;
    }
    for (const RapportColumn& c : kColumns)
        if ((appPrefs->*c.fInUse)()) chosen.push_back(&c);
    return chosen;
}

PMString RapportField(const PMString& value) {
    std::u16string out;
    bool quoted = false;
    for (char16_t c : value.GetUTF16()) {
        if (BreaksTheTable(c)) c = kBlank;
        // The doubling comes from pushing one extra quote before the character itself. The value
        // 5" wide becomes "5"" wide" once the outer quotes are added below.
        if (c == kQuote) {
            quoted = true;
            out.push_back(kQuote);
        }
        out.push_back(c);
    }
    if (quoted) out = std::u16string(1, kQuote) + out + kQuote;
    PMString field(out);
    field.SetTranslatable(kFalse);
    return field;
}

}  // namespace twtg
