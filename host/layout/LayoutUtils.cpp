// Layout utilities on the utilities boss: the page-item collection and the
// graphics placed in frames.
#include "layout/ICollectionUtils.h"
#include "layout/IFrameGraphicsUtils.h"
#include "layout/IHierarchy.h"
#include "layout/IMasterSpreadList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/ITextFrame.h"
#include "layout/PersistUtils.h"
#include "layout/StoryHooks.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"

namespace {
// Walks the hierarchy below spread layers and frames to answer two questions: which page items a
// document holds, and which images sit in given frames. The document collection goes through the
// spreads, then the master spreads, and hands each spread layer to a recursive walk that lists a
// parent before its children. At a text column the walk also turns aside into the story's inline
// graphics, reached through the story hooks. Nothing is stored between calls, so each result shows
// the hierarchy as it stands.
void CollectBelow(IDataBase* db, UID node, UIDList* out, int32 depth = 0) {
    if (depth > host::kMaxHierarchyDepth) return;
    InterfacePtr<IHierarchy> h(db, node, UseDefaultIID());
    for (int32 i = 0; h && i < h->GetChildCount(); ++i) {
        UID c = h->GetChildUID(i);
        out->Append(c);
        CollectBelow(db, c, out, depth + 1);
        // Inline graphics of a column's story, with what they hold; a
        // threaded story's once, at its first frame.
        InterfacePtr<ITextFrame> tf(db, c, UseDefaultIID());
        const auto& hooks = host::GetStoryHooks();
        UID story = tf ? tf->GetTextModelUID() : kInvalidUID;
        if (story == kInvalidUID || !hooks.fInlinesOfStory) continue;
        if (hooks.fFramesOfStory) {
            // The column `c` names the story, while `node` is the frame holding it. For a story
            // threaded through frames F1 and F2, only the visit to F1 goes on, so the inline items
            // are listed once.
            std::vector<UID> frames = hooks.fFramesOfStory(db, story);
            if (!frames.empty() && frames.front() != node) continue;
        }
        // The inline's own UID is not appended; the walk starts below it and lists the anchored
        // frame and its contents.
        for (UID inl : hooks.fInlinesOfStory(db, story)) CollectBelow(db, inl, out, depth + 1);
    }
}

class CollectionUtilsImpl : public CPMUnknown<ICollectionUtils> {
public:
    explicit CollectionUtilsImpl(IPMUnknown* boss) : CPMUnknown<ICollectionUtils>(boss) {}
    UIDList GetCollection(const IPMUnknown* docItems, uint32 objectClass, bool16) const override {
        IDataBase* db = ::GetDataBase(docItems);
        UIDList out(db);
        // An object class other than page items gives an empty list, not an error.
        if (!db || objectClass != kPageItemObjectClass) return out;
        std::vector<UID> spreads;
        InterfacePtr<ISpreadList> sl(docItems, UseDefaultIID());
        for (int32 i = 0; sl && i < sl->GetSpreadCount(); ++i) spreads.push_back(sl->GetNthSpreadUID(i));
        InterfacePtr<IMasterSpreadList> ml(docItems, UseDefaultIID());
        for (int32 i = 0; ml && i < ml->GetMasterSpreadCount(); ++i) spreads.push_back(ml->GetNthMasterSpreadUID(i));
        for (UID s : spreads) {
            InterfacePtr<ISpread> spread(db, s, UseDefaultIID());
            // Layers serve only as starting points and are not in the result themselves.
            for (int32 l = 0; spread && l < spread->GetNumLayers(); ++l) CollectBelow(db, spread->GetNthLayerUID(l), &out);
        }
        return out;
    }
};
CREATE_PMINTERFACE(CollectionUtilsImpl, kCollectionUtilsImpl);

class FrameGraphicsUtilsImpl : public CPMUnknown<IFrameGraphicsUtils> {
public:
    explicit FrameGraphicsUtilsImpl(IPMUnknown* boss) : CPMUnknown<IFrameGraphicsUtils>(boss) {}
    UIDList GetGraphicsInFrames(const UIDList& frames) const override {
        IDataBase* db = frames.GetDataBase();
        UIDList out(db);
        for (int32 i = 0; db && i < frames.Length(); ++i) {
            InterfacePtr<IHierarchy> h(db, frames[i], UseDefaultIID());
            // Looks at direct children only: an image deeper down, say in a frame nested in this
            // one, is not found.
            for (int32 c = 0; h && c < h->GetChildCount(); ++c)
                if (db->GetClass(h->GetChildUID(c)) == kImageItemBoss) out.Append(h->GetChildUID(c));
        }
        return out;
    }
};
CREATE_PMINTERFACE(FrameGraphicsUtilsImpl, kFrameGraphicsUtilsImpl);

host::ClassDeclarer gLayoutUtils([] {
    host::ObjectModel::Get().AddIn(kUtilsBoss, {{IID_ICOLLECTIONUTILS, kCollectionUtilsImpl},
                                                {IID_IFRAMEGRAPHICSUTILS, kFrameGraphicsUtilsImpl}});
});
}  // namespace
