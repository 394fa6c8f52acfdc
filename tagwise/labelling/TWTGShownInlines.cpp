/*
 * Finds the inline graphics in the stretch of a story that one text frame shows, by asking the
 * story's owned-item strand for that range and keeping the kInlineBoss entries.
 */
#include "TWTGShownInlines.h"

#include "ids/HostClassIDs.h"
#include "layout/ITextFrame.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "text/ITextModel.h"

namespace twtg {

bool16 CollectShownInlines(IDataBase* db, const ITextFrame* column, OwnedItemDataList* inlines) {
    inlines->clear();
    if (!db || !column) return kFalse;
    InterfacePtr<ITextModel> story(db, column->GetTextModelUID(), UseDefaultIID());
    InterfacePtr<IItemStrand> strand(
        story ? static_cast<IItemStrand*>(story->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)) : nullptr);
    if (!strand) return kFalse;
    OwnedItemDataList owned;
    // A frame that shows no text skips the query and still succeeds, with an empty list.
    if (column->TextSpan() > 0) strand->CollectOwnedItems(column->TextStart(), column->TextSpan(), &owned);
    for (const OwnedItemData& data : owned)
        if (data.fClassID == kInlineBoss) inlines->push_back(data);
    return kTrue;
}

}  // namespace twtg
