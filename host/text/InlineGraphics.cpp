#include "text/InlineGraphics.h"

#include "text/StoryImpl.h"
#include "text/TextComposer.h"
#include "text/WideString.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "layout/IHierarchy.h"
#include "layout/ITextFrame.h"
#include "layout/ITransform.h"
#include "layout/TransformUtils.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace host {
namespace text {

namespace {
// The object that carries the text-frame interface of the story's first frame.
UID ColumnOf(IDataBase* db, const StoryImpl& story) {
    if (story.Frames().empty()) return kInvalidUID;
    const UID frame = story.Frames().front();
    const UID column = ColumnOfFrame(db, frame);
    return column != kInvalidUID ? column : frame;
}
// An inline graphic's inner-to-parent matrix: the move from its own
// coordinates (those of the frame it holds) to the place the composer gave
// its anchor in the column of the frame that shows it (its parent), so the
// frame is where the text shows it and every walk up the tree (pasteboard
// bounds, labels, pictures) finds it there. It follows the text: nothing is
// stored, and setting it changes nothing.
class InlineTransformImpl : public CPMUnknown<ITransform> {
public:
    explicit InlineTransformImpl(IPMUnknown* boss) : CPMUnknown<ITransform>(boss) {}
    void GetInnerToParentMatrix(PMMatrix& m, PMMatrix* parentMatrix) const override {
        m = Place();
        if (parentMatrix) {
            InterfacePtr<IHierarchy> h(this, UseDefaultIID());
            InterfacePtr<IHierarchy> p(h ? h->QueryParent() : nullptr);
            *parentMatrix = p ? InnerToPasteboardMatrix(p) : PMMatrix();
        }
    }
    PMMatrix GetInnerToParentMatrix() const override { return Place(); }
    void SetInnerToParentMatrix(const PMMatrix&) override {}
    PMReal GetItemScaleX() const override { return 1; }
    PMReal GetItemScaleY() const override { return 1; }

private:
    // Identity while the graphic has no place in composed text (no column,
    // no story, its anchor gone, the story without a frame, its text overset).
    PMMatrix Place() const {
        IDataBase* db = ::GetDataBase(this);
        const UID self = ::GetUID(this);
        InterfacePtr<IHierarchy> h(this, UseDefaultIID());
        InterfacePtr<ITextFrame> column(db, h ? h->GetParentUID() : kInvalidUID, UseDefaultIID());
        const UID storyUID = column ? column->GetTextModelUID() : kInvalidUID;
        StoryImpl* story = storyUID != kInvalidUID ? StoryOf(db, storyUID) : nullptr;
        if (!story) return PMMatrix();
        for (const OwnedItemData& d : story->OwnedItems()) {
            if (d.fUID != self) continue;
            PMPoint at;
            if (!ComposedInlinePlace(db, storyUID, d.fAt, &at)) return PMMatrix();
            const PMRect col = column->GetColumnBounds();
            const PMRect box = InlineFrameBox(db, self);
            return PMMatrix(1, 0, 0, 1, col.Left() + at.X() - box.Left(), col.Top() + at.Y() - box.Top());
        }
        return PMMatrix();
    }
};
CREATE_PMINTERFACE(InlineTransformImpl, kInlineTransformImpl);
}  // namespace

UID ShowingColumn(IDataBase* db, UID inlineItem, UID anchoredIn) {
    InterfacePtr<ITextFrame> column(db, anchoredIn, UseDefaultIID());
    const UID storyUID = column ? column->GetTextModelUID() : kInvalidUID;
    StoryImpl* story = storyUID != kInvalidUID ? StoryOf(db, storyUID) : nullptr;
    if (!story) return kInvalidUID;
    for (const OwnedItemData& d : story->OwnedItems()) {
        if (d.fUID != inlineItem) continue;
        int32 frame = -1;
        if (!ComposedInlinePlace(db, storyUID, d.fAt, nullptr, &frame) || frame < 0 ||
            frame >= static_cast<int32>(story->Frames().size()))
            return kInvalidUID;
        return ColumnOfFrame(db, story->Frames()[static_cast<size_t>(frame)]);
    }
    return kInvalidUID;
}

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
