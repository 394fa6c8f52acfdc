/*
 * Counts label states and comments over a list of items in a single pass in the constructor and
 * keeps the result in public fields. Items without label facts count towards fCount only.
 */
#include "TWTGSuiteHelper.h"

#include "ITWTGLabelInfo.h"
#include "layout/ILockPosition.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace {
// Counts of 3 and 0 give 2, 0 and 2 give 0, and 2 and 1 give 1. With both at 0 neither test holds,
// so the answer is 1.
int32 TriState(int16 yes, int16 no) {
    if (yes > 0 && no == 0) return 2;
    if (yes == 0 && no > 0) return 0;
    return 1;
}
}  // namespace

TWTGSuiteHelper::TWTGSuiteHelper(const UIDList* items) : fItems(items) {
    if (!items) return;
    fCount = static_cast<int16>(items->Length());
    IDataBase* db = items->GetDataBase();
    int16 shown = 0, hidden = 0, locked = 0, unlocked = 0, comments = 0;
    for (UID item : items->UIDs()) {
        InterfacePtr<ITWTGLabelInfo> facts(db, item, UseDefaultIID());
        if (!facts) continue;
        if (!facts->GetNoLabel())
            ++shown;
        else
            ++hidden;
        UID label = facts->GetLabelUID();
        InterfacePtr<ILockPosition> lock;
        if (label != kInvalidUID) lock = InterfacePtr<ILockPosition>(db, label, UseDefaultIID());
        if (lock && lock->IsLocked())
            ++locked;
        else
            ++unlocked;
        PMString comment = facts->GetComment();
        if (!comment.IsEmpty()) {
            // Comparing with the previous comment is enough, since any difference in the list
            // shows up between two neighbours, and the flag is never cleared.
            if (comments > 0 && comment != fLastComment) fCommentsDiffer = kTrue;
            fLastComment = comment;
            ++comments;
        }
    }
    fShownState = TriState(shown, hidden);
    fLockedState = TriState(locked, unlocked);
}
