#include "InlineGraphics.h"

#include "StoryImpl.h"
#include "WideString.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "layout/ITextFrame.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace host {
namespace text {

namespace {
// The object that carries the text-frame interface of the story's first frame.
UID ColumnOf(IDataBase* db, const StoryImpl& story) {
    if (story.Frames().empty()) return kInvalidUID;
    UID frame = story.Frames().front();
    InterfacePtr<ITextFrame> tf(db, frame, UseDefaultIID());
    if (tf) return frame;
    InterfacePtr<IHierarchy> h(db, frame, UseDefaultIID());
    for (int32 i = 0; h && i < h->GetChildCount(); ++i) {
        InterfacePtr<ITextFrame> c(db, h->GetChildUID(i), UseDefaultIID());
        if (c) return h->GetChildUID(i);
    }
    return frame;
}
}  // namespace

ErrorCode MakeInline(const UIDRef& storyRef, int32 position, UID item, UID* inlineOut) {
    IDataBase* db = storyRef.GetDataBase();
    StoryImpl* story = StoryOf(db, storyRef.GetUID());
    if (!story || position < 0 || position >= story->TotalLength() - 1) return kFailure;
    if (story->Text()[static_cast<size_t>(position)] != kTextChar_ObjectReplacementCharacter) return kFailure;
    for (const OwnedItemData& d : story->OwnedItems())
        if (d.fAt == position || d.fUID == item) return kFailure;
    InterfacePtr<IHierarchy> itemH(db, item, UseDefaultIID());
    if (!itemH) return kFailure;

    UID anchor = db->NewUID(kInlineBoss);
    InterfacePtr<IHierarchy> anchorH(db, anchor, UseDefaultIID());
    if (!anchorH) {
        if (anchor != kInvalidUID) db->DeleteUID(anchor);
        return kFailure;
    }
    if (UID oldParent = itemH->GetParentUID(); oldParent != kInvalidUID) {
        InterfacePtr<IHierarchy> parentH(db, oldParent, UseDefaultIID());
        if (parentH) parentH->RemoveChild(item);
    }
    anchorH->SetParentUID(ColumnOf(db, *story));
    anchorH->AddChild(item);
    itemH->SetParentUID(anchor);
    story->AddOwnedItem(position, anchor, kInlineBoss);
    if (inlineOut) *inlineOut = anchor;
    return kSuccess;
}

}  // namespace text
}  // namespace host
