/*
 * Ties each report column to its check box and to the preferences setter for its use flag, so that
 * the dialog's controller and observer can loop over the columns. One walks the table by index up
 * to kRapportValueCount, the other also searches it by check box.
 */
#include "TWTGRapportDialogColumns.h"

#include "ITWTGPrefs.h"
#include "TWTGDialogIDs.h"

namespace twtg {
namespace {
// The size is fixed by the count, not by the rows: a new report value without a row here still
// compiles and leaves an entry with a null setter, which the controller would call.
const RapportDialogColumn kColumns[kRapportValueCount] = {
    {kRapportPage, kTWTGRapportPageWidgetID, &ITWTGPrefs::setUseRapportPage},
    {kRapportMaster, kTWTGRapportMasterWidgetID, &ITWTGPrefs::setUseRapportMasterPage},
    {kRapportFileName, kTWTGRapportFileNameWidgetID, &ITWTGPrefs::setUseRapportFileName},
    {kRapportFilePath, kTWTGRapportFilePathWidgetID, &ITWTGPrefs::setUseRapportFilePath},
    {kRapportLinkStatus, kTWTGRapportLinkStatusWidgetID, &ITWTGPrefs::setUseRapportLinkStatus},
    {kRapportLastModified, kTWTGRapportLastModWidgetID, &ITWTGPrefs::setUseRapportLastModified},
    {kRapportSize, kTWTGRapportSizeWidgetID, &ITWTGPrefs::setUseRapportSize},
    {kRapportScale, kTWTGRapportScaleWidgetID, &ITWTGPrefs::setUseRapportScale},
    {kRapportActualPPI, kTWTGRapportActualPPIWidgetID, &ITWTGPrefs::setUseRapportActualPPI},
    {kRapportEffectivePPI, kTWTGRapportEffectivePPIWidgetID, &ITWTGPrefs::setUseRapportEffectivePPI},
    {kRapportSubString, kTWTGRapportSubStringWidgetID, &ITWTGPrefs::setUseRapportSubString},
    {kRapportComment, kTWTGRapportCommentWidgetID, &ITWTGPrefs::setUseRapportComment},
};
}  // namespace

const RapportDialogColumn* RapportDialogColumns() { return kColumns; }

// Returns a pointer into the static table, so it stays valid and is not to be freed.
const RapportDialogColumn* FindRapportDialogColumn(WidgetID box) {
    for (const RapportDialogColumn& c : kColumns)
        if (c.fBox == box) return &c;
    return nullptr;
}
}  // namespace twtg
