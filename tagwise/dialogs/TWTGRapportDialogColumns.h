#pragma once
// The report columns dialog's view of the report columns: per column, in the
// fixed column order, its check box and the setter of its use flag. Keys and
// use-flag getters are the report's own (twtg::RapportColumns()).
#include "TWTGRapportColumns.h"
#include "base/HostTypes.h"

class ITWTGPrefs;

namespace twtg {
struct RapportDialogColumn {
    RapportValue fValue;  // the report column (its key and use-flag getter)
    WidgetID fBox;
    void (ITWTGPrefs::*fSetInUse)(bool16);
};
// kRapportValueCount entries, in the fixed column order.
const RapportDialogColumn* RapportDialogColumns();
// The column of a check box, nil when the widget is none of them.
const RapportDialogColumn* FindRapportDialogColumn(WidgetID box);
}  // namespace twtg
