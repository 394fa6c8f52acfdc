// Building and taking apart the layout: spreads, pages, layers and page items.
#include "layout/LayoutBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "layout/IDocumentLayer.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ILayerList.h"
#include "layout/IMasterPage.h"
#include "layout/IMasterSpread.h"
#include "layout/IMasterSpreadList.h"
#include "layout/IPage.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "layout/ISpreadList.h"
#include "layout/ITextFrame.h"
#include "layout/ITransform.h"
#include "layout/PersistUtils.h"
#include "layout/StoryHooks.h"
#include "layout/TransformUtils.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/IImageAttributes.h"
#include "links/IImageDataAccess.h"
#include "links/ILinkObjectReference.h"
#include "links/ILinksManager.h"
#include "links/ImageFileInfo.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace host {

// One table of callbacks for the whole process, built on the first call and handed out by
// reference, so a hook set by one caller is seen by the rest. The functions here reach the text
// model through it and must work with hooks left unset: they test a hook, or a result that needed
// it, before calling.
StoryHooks& GetStoryHooks() {
    static StoryHooks hooks;
    return hooks;
}

namespace layout {
namespace {
// Writes both ends of the tie: the child's parent UID and, when `listed`, the parent's list of
// children. Spread layers and pages get only the first end written, since their spread holds them
// through InsertLayer and InsertPage.
void SetParent(IDataBase* db, UID child, UID parent, bool listed = true) {
    InterfacePtr<IHierarchy> c(db, child, UseDefaultIID());
    if (c) c->SetParentUID(parent);
    InterfacePtr<IHierarchy> p(db, parent, UseDefaultIID());
    if (p && listed) p->AddChild(child);
}
void SetBounds(IDataBase* db, UID uid, const PMRect& r, const PMMatrix& m) {
    InterfacePtr<IGeometry> g(db, uid, UseDefaultIID());
    if (g) g->SetPathBoundingBox(r);
    InterfacePtr<ITransform> t(db, uid, UseDefaultIID());
    if (t && t->GetInnerToParentMatrix() != m) t->SetInnerToParentMatrix(m);
}
// A resolution as its 16.16 tag; one beyond what the tag holds is its largest
// value, not a wrapped negative one.
int32 FixedPpi(double ppi) {
    // 300 ppi becomes 300 * 65536 = 19660800. From 32768 ppi on the product no longer fits an
    // int32, and the test is made on the double because casting a value out of range is undefined.
    const double fixed = std::round(ppi * 65536.0);
    return fixed < 2147483647.0 ? static_cast<int32>(fixed) : int32(2147483647);
}
UID NewSpreadLayer(IDataBase* db, UID spread, UID docLayer, int32 at) {
    UID sl = db->NewUID(kSpreadLayerBoss);
    InterfacePtr<ISpreadLayer> l(db, sl, UseDefaultIID());
    if (l) l->SetDocLayerUID(docLayer);
    InterfacePtr<IHierarchy> h(db, sl, UseDefaultIID());
    if (h) h->SetParentUID(spread);
    InterfacePtr<ISpread> s(db, spread, UseDefaultIID());
    if (s) s->InsertLayer(sl, at);
    return sl;
}
// Declared here because NewSpread and NewPage call it ahead of its definition below.
void ArrangeFrom(IDocument* doc, UID from);

// Last first, so the remaining children keep their places while deleting.
std::vector<UID> ChildrenOf(IHierarchy* h) {
    // A copy, not a live walk: DeletePageItem takes each child out of the parent's own list while
    // the caller is still looping. A null hierarchy gives an empty list.
    std::vector<UID> out;
    for (int32 i = h ? h->GetChildCount() - 1 : -1; i >= 0; --i) out.push_back(h->GetChildUID(i));
    return out;
}
// Spreads come first, then master spreads. The counts are read again at each step and the index
// only goes up, so `f` must not add or remove spreads.
template <typename F>
void ForEachSpread(IDocument* doc, F&& f) {
    IDataBase* db = doc->GetDocumentDataBase();
    InterfacePtr<ISpreadList> sl(doc, UseDefaultIID());
    for (int32 i = 0; sl && i < sl->GetSpreadCount(); ++i) f(sl->GetNthSpreadUID(i));
    InterfacePtr<IMasterSpreadList> ml(doc, UseDefaultIID());
    for (int32 i = 0; ml && i < ml->GetMasterSpreadCount(); ++i) f(ml->GetNthMasterSpreadUID(i));
    (void)db;
}
}  // namespace

// Keeps the rule that a spread or master spread has one spread layer for each document layer: the
// new layer gets one in those that exist now, and NewSpread does the same for spreads made later.
// Items are put on a spread layer, so a spread without one could not show anything on this layer.
UID NewLayer(IDocument* doc, const PMString& name, const LayerOptions& o) {
    if (!doc) return kInvalidUID;
    IDataBase* db = doc->GetDocumentDataBase();
    UID layer = db->NewUID(kDocumentLayerBoss);
    InterfacePtr<IDocumentLayer> l(db, layer, UseDefaultIID());
    if (l) {
        l->SetName(name);
        l->SetVisible(o.visible);
        l->SetLocked(o.locked);
        l->SetGuides(o.guidesVisible, o.guidesLocked);
        l->SetCreationFlags(o.flagA, o.flagB);
    }
    InterfacePtr<ILayerList> list(doc, UseDefaultIID());
    if (list) list->InsertLayer(layer);
    ForEachSpread(doc, [&](UID spread) { NewSpreadLayer(db, spread, layer, -1); });
    return layer;
}

// Undoes NewLayer from the bottom up: the items on the layer, its spread layer in each spread, its
// place in the layer list, then the layer itself. Items go through DeletePageItem so that their
// stories and links go with them.
void DeleteLayer(IDocument* doc, UID layer) {
    if (!doc) return;
    IDataBase* db = doc->GetDocumentDataBase();
    ForEachSpread(doc, [&](UID spread) {
        InterfacePtr<ISpread> s(db, spread, UseDefaultIID());
        UID sl = s ? s->GetLayerUID(layer) : kInvalidUID;
        // Leaves only the lambda: a spread without this layer is skipped and the walk goes on.
        if (sl == kInvalidUID) return;
        InterfacePtr<IHierarchy> h(db, sl, UseDefaultIID());
        // The items go before the spread layer, because DeletePageItem still asks for its parent
        // to take itself out of the parent's list.
        for (UID c : ChildrenOf(h)) DeletePageItem(db, c);
        s->RemoveLayer(sl);
        db->DeleteUID(sl);
    });
    InterfacePtr<ILayerList> list(doc, UseDefaultIID());
    if (list) list->RemoveLayer(layer);
    if (db->IsValidUID(layer)) db->DeleteUID(layer);
}

// Makes a spread without pages; NewPage fills it and sets its box. `masterName` is used only for a
// master spread. The spread has to be in its list before ArrangeFrom runs, which finds it by
// looking through the lists.
UID NewSpread(IDocument* doc, bool master, const PMString& masterName) {
    if (!doc) return kInvalidUID;
    IDataBase* db = doc->GetDocumentDataBase();
    UID spread = db->NewUID(master ? kMasterSpreadBoss : kSpreadBoss);
    if (master) {
        InterfacePtr<IMasterSpread> ms(db, spread, UseDefaultIID());
        if (ms) ms->SetName(masterName);
        InterfacePtr<IMasterSpreadList> ml(doc, UseDefaultIID());
        if (ml) ml->InsertMasterSpread(spread);
    } else {
        InterfacePtr<ISpreadList> sl(doc, UseDefaultIID());
        if (sl) sl->InsertSpread(spread);
    }
    InterfacePtr<ILayerList> layers(doc, UseDefaultIID());
    // One spread layer for each layer the document has already, taken in the order of the layer
    // list.
    for (int32 i = 0; layers && i < layers->GetCount(); ++i) NewSpreadLayer(db, spread, layers->GetNthLayerUID(i), -1);
    ArrangeFrom(doc, spread);
    return spread;
}

// Adds the page to the right of those already there. Pages keep an identity matrix and carry their
// offset in the box: with two pages of 612 x 792, the first spans 0 to 612 and the second 612 to
// 1224. All pages start at y 0, and the spread is as high as its highest page.
UID NewPage(IDataBase* db, UID spread, PMReal width, PMReal height, const PMString& name) {
    InterfacePtr<ISpread> s(db, spread, UseDefaultIID());
    if (!s) return kInvalidUID;
    // The spread's box holds its pages with the pasteboard around them (it
    // is set only here), so the pages are not walked for every new one.
    InterfacePtr<IGeometry> sg(db, spread, UseDefaultIID());
    PMRect pages(0, 0, 0, 0);
    // Takes the margin off the right and bottom again to get the extent of the pages. The box of a
    // spread without pages is not used, so its first page starts at x 0. Code that set a spread's
    // box in another way would misplace the next page.
    if (s->GetNumPages() > 0 && sg) {
        PMRect box = sg->GetPathBoundingBox();
        pages = PMRect(0, 0, box.Right() - kPasteboardMargin, box.Bottom() - kPasteboardMargin);
    }
    PMReal x = pages.Right();
    UID page = db->NewUID(kPageBoss);
    SetBounds(db, page, PMRect(x, 0, x + width, height), PMMatrix());
    InterfacePtr<IHierarchy> h(db, page, UseDefaultIID());
    if (h) h->SetParentUID(spread);
    InterfacePtr<IPage> p(db, page, UseDefaultIID());
    if (p) p->SetName(name);
    s->InsertPage(page);
    pages.Right(x + width);
    pages.Bottom(std::max(pages.Bottom(), height));
    // Has to be stored before ArrangeFrom is called, which stacks the spreads by the height of
    // this box.
    if (sg) sg->SetPathBoundingBox(PMRect(-kPasteboardMargin, -kPasteboardMargin, pages.Right() + kPasteboardMargin,
                                          pages.Bottom() + kPasteboardMargin));
    // The spread grew: it and those below it move so that none overlap.
    InterfacePtr<IDocument> doc(db, db->GetRootUID(), UseDefaultIID());
    ArrangeFrom(doc, spread);
    return page;
}

// Stores only the reference, the master spread and the index of a page in it; no master item is
// copied to the page here.
void ApplyMaster(IDataBase* db, UID page, UID masterSpread, int32 index) {
    InterfacePtr<IMasterPage> mp(db, page, UseDefaultIID());
    if (mp) mp->SetMasterPage(masterSpread, index);
}

namespace {
// Stacks the spreads from `from` on (all for kInvalidUID) below the ones
// before it: the spreads, then the master spreads. Only those from `from`
// on are visited, and `from` is looked for from the end, where a document
// being built adds its spreads, so building one spread at a time is linear.
void ArrangeFrom(IDocument* doc, UID from) {
    if (!doc) return;
    IDataBase* db = doc->GetDocumentDataBase();
    InterfacePtr<ISpreadList> sl(doc, UseDefaultIID());
    InterfacePtr<IMasterSpreadList> ml(doc, UseDefaultIID());
    const size_t spreads = sl ? static_cast<size_t>(sl->GetSpreadCount()) : 0;
    const size_t size = spreads + (ml ? static_cast<size_t>(ml->GetMasterSpreadCount()) : 0);
    // One index over both lists: with 3 spreads, index 2 is the last spread and index 3 the first
    // master spread.
    auto nth = [&](size_t i) {
        return i < spreads ? sl->GetNthSpreadUID(static_cast<int32>(i))
                           : ml->GetNthMasterSpreadUID(static_cast<int32>(i - spreads));
    };
    size_t start = 0;
    if (from != kInvalidUID) {
        // A `from` that is in neither list brings i down to 0, and then everything is stacked
        // again from the top.
        size_t i = size;
        while (i > 0 && nth(i - 1) != from) --i;
        start = i > 0 ? i - 1 : 0;
    }
    PMReal y = 0;
    if (start > 0) {
        InterfacePtr<IGeometry> g(db, nth(start - 1), UseDefaultIID());
        InterfacePtr<ITransform> t(db, nth(start - 1), UseDefaultIID());
        // The spread before `start` keeps its place, and its lower edge plus the gap is where
        // stacking goes on. This relies on the spreads above having been arranged already.
        if (g && t) y = g->GetPathBoundingBox().Bottom() + t->GetInnerToParentMatrix().Ty() + kSpreadGap;
    }
    for (size_t i = start; i < size; ++i) {
        InterfacePtr<IGeometry> g(db, nth(i), UseDefaultIID());
        InterfacePtr<ITransform> t(db, nth(i), UseDefaultIID());
        if (!g || !t) continue;
        PMRect box = g->GetPathBoundingBox();
        // Moves the top edge of the box, not the spread's origin, to y. A box from -100 to 892
        // with y 0 gets an offset of 100, so it covers 0 to 992 and the next one starts at 992
        // plus the gap.
        PMMatrix m(1, 0, 0, 1, 0, y - box.Top());
        if (t->GetInnerToParentMatrix() != m) t->SetInnerToParentMatrix(m);
        y += box.Height() + kSpreadGap;
    }
}
}  // namespace

// Needed after a change that may have moved or removed spreads anywhere in the stack, as no spread
// is then known to be in place.
void ArrangeSpreads(IDocument* doc) { ArrangeFrom(doc, kInvalidUID); }

// `bounds` are in the frame's own coordinates, and `toParent` takes them to those of the parent. A
// bad parent is refused before a UID is made, so no frame is left without a parent.
UID NewFrame(IDataBase* db, UID parent, const PMRect& bounds, const PMMatrix& toParent) {
    if (!db || !db->IsValidUID(parent)) return kInvalidUID;
    UID f = db->NewUID(kSplineItemBoss);
    SetBounds(db, f, bounds, toParent);
    SetParent(db, f, parent);
    return f;
}

// The group gets no box here. Add its items first, then call FitGroup.
UID NewGroup(IDataBase* db, UID parent) {
    if (!db || !db->IsValidUID(parent)) return kInvalidUID;
    UID g = db->NewUID(kGroupItemBoss);
    SetParent(db, g, parent);
    return g;
}

// Sets the group's box to the union of its direct children's boxes in the group's coordinates:
// children spanning 0 to 10 and 30 to 50 give 0 to 50. The children and the group's matrix stay as
// they are. Only direct children are measured, so fit nested groups from the innermost outward.
void FitGroup(IDataBase* db, UID group) {
    InterfacePtr<IHierarchy> h(db, group, UseDefaultIID());
    if (!h) return;
    PMRect u;
    bool first = true;
    for (int32 i = 0; i < h->GetChildCount(); ++i) {
        UID c = h->GetChildUID(i);
        InterfacePtr<IGeometry> g(db, c, UseDefaultIID());
        InterfacePtr<ITransform> t(db, c, UseDefaultIID());
        if (!g) continue;
        PMRect r = g->GetPathBoundingBox(t ? t->GetInnerToParentMatrix() : PMMatrix());
        // The first box is taken as it is; joining it to the initial empty rectangle would stretch
        // the result to wherever that lies.
        u = first ? r : PMRect(std::min(u.Left(), r.Left()), std::min(u.Top(), r.Top()), std::max(u.Right(), r.Right()),
                               std::max(u.Bottom(), r.Bottom()));
        first = false;
    }
    InterfacePtr<IGeometry> g(db, group, UseDefaultIID());
    if (g) g->SetPathBoundingBox(u);
}

// Builds a chain: the frame holds a column, and the column names the story. The column has the
// frame's box and an identity matrix, so both share one coordinate system. Without the new-story
// hook the frame is still made and `story` receives kInvalidUID; if the frame itself is refused,
// `story` is not written.
UID NewTextFrame(IDataBase* db, UID parent, const PMRect& bounds, const PMMatrix& toParent, UID* story) {
    UID f = NewFrame(db, parent, bounds, toParent);
    if (f == kInvalidUID) return f;
    UID col = db->NewUID(kMultiColumnItemBoss);
    SetBounds(db, col, bounds, PMMatrix());
    SetParent(db, col, f);
    UID s = kInvalidUID;
    if (GetStoryHooks().fNewStory) s = GetStoryHooks().fNewStory(db, f);
    InterfacePtr<ITextFrame> tf(db, col, UseDefaultIID());
    if (tf && s != kInvalidUID) tf->SetTextModelUID(s);
    if (story) *story = s;
    return f;
}

// Places an image in `frame`, filling any pixel size or resolution given as zero or less from the
// file's header. An empty path makes an image without a link, and nothing is read for it.
UID NewImage(IDataBase* db, UID frame, const std::string& path, int32 pw, int32 ph, double xppi, double yppi) {
    InterfacePtr<IGeometry> fg(db, frame, UseDefaultIID());
    if (!fg) return kInvalidUID;
    ImageFileInfo info = path.empty() ? ImageFileInfo() : ReadImageFileInfo(path);
    if (pw <= 0) pw = info.pixelWidth;
    if (ph <= 0) ph = info.pixelHeight;
    // A resolution neither given nor read (the file is missing or cannot
    // be read) is not set, so that no label or report shows it as the
    // file's; the image is placed as at 72 ppi.
    const bool xKnown = xppi > 0 || info.ok, yKnown = yppi > 0 || info.ok;
    // The defaults come after xKnown and yKnown are settled: from here on both resolutions are
    // positive, and an assumed 72 could not be told from a real one.
    if (xppi <= 0) xppi = info.xResolution > 0 ? info.xResolution : 72;
    if (yppi <= 0) yppi = info.yResolution > 0 ? info.yResolution : 72;
    PMRect fr = fg->GetPathBoundingBox();
    // The image's own box is its size at its own resolution, so an image
    // placed at 100 % has a matrix that only moves it to the frame's
    // left-top; scaling the image scales that matrix.
    PMReal w = pw > 0 ? pw * 72.0 / xppi : (info.widthPt > 0 ? info.widthPt : fr.Width());
    // Each side is worked out on its own: pixels at the resolution first (600 px at 300 ppi is 144
    // pt), then the size in points from the header, and last the frame's own size, so a missing
    // file still gives a box.
    PMReal h = ph > 0 ? ph * 72.0 / yppi : (info.heightPt > 0 ? info.heightPt : fr.Height());
    UID img = db->NewUID(kImageItemBoss);
    SetBounds(db, img, PMRect(0, 0, w, h), PMMatrix(1, 0, 0, 1, fr.Left(), fr.Top()));
    SetParent(db, img, frame);
    InterfacePtr<IImageAttributes> attrs(db, img, UseDefaultIID());
    if (attrs) {
        if (xKnown) attrs->SetTag(IImageAttributes::kPMTagXResolution, FixedPpi(xppi));
        if (yKnown) attrs->SetTag(IImageAttributes::kPMTagYResolution, FixedPpi(yppi));
        if (pw > 0) attrs->SetTag(IImageAttributes::kPMTagPixelWidth, pw);
        if (ph > 0) attrs->SetTag(IImageAttributes::kPMTagPixelHeight, ph);
    }
    // The link and the image name each other, and the links manager lists the link. Unlink and
    // DeletePageItem take these ties apart, so a new tie added here has to be undone in both.
    if (!path.empty()) {
        UID link = db->NewUID(kDataLinkBoss);
        InterfacePtr<IDataLink> dl(db, link, UseDefaultIID());
        if (dl) dl->SetFile(PMString(path), FileModTime(path));
        InterfacePtr<ILinkObjectReference> lor(db, link, UseDefaultIID());
        if (lor) lor->SetUID(img);
        InterfacePtr<IDataLinkReference> ref(db, img, UseDefaultIID());
        if (ref) ref->SetUID(link);
        InterfacePtr<ILinksManager> lm(db, db->GetRootUID(), UseDefaultIID());
        if (lm) lm->AddLink(link);
    }
    return img;
}

// Looks at direct children only. kInvalidUID means that the frame is not a text frame, and callers
// use it as that test.
UID TextColumnOf(IDataBase* db, UID frame) {
    InterfacePtr<IHierarchy> h(db, frame, UseDefaultIID());
    for (int32 i = 0; h && i < h->GetChildCount(); ++i)
        if (db->GetClass(h->GetChildUID(i)) == kMultiColumnItemBoss) return h->GetChildUID(i);
    return kInvalidUID;
}

UID StoryOf(IDataBase* db, UID frame) {
    InterfacePtr<ITextFrame> tf(db, TextColumnOf(db, frame), UseDefaultIID());
    return tf ? tf->GetTextModelUID() : kInvalidUID;
}

// Moves the frame from its present story to `story`. The checks all come before the first change,
// so false means nothing was touched. A frame that already shows the story gives true at once and
// is not added a second time.
bool ThreadTextFrame(IDataBase* db, UID story, UID frame) {
    auto& hooks = GetStoryHooks();
    if (!db || !hooks.fFramesOfStory || !hooks.fAddFrame || !hooks.fRemoveFrame) return false;
    InterfacePtr<ITextFrame> tf(db, TextColumnOf(db, frame), UseDefaultIID());
    if (!tf || story == kInvalidUID || !db->IsValidUID(story) || db->GetClass(story) != kTextStoryBoss) return false;
    UID old = tf->GetTextModelUID();
    if (old == story) return true;
    tf->SetTextModelUID(story);
    hooks.fAddFrame(db, story, frame);
    if (old != kInvalidUID && db->IsValidUID(old)) {
        hooks.fRemoveFrame(db, old, frame);
        // A story that no frame shows any more is deleted with its text, as happens to the one
        // NewTextFrame made for a frame that is then threaded to another.
        if (hooks.fFramesOfStory(db, old).empty() && hooks.fDeleteStory) hooks.fDeleteStory(db, old);
    }
    return true;
}

// Turns a linked image into an embedded one. An image without a link is left alone, and one
// already embedded keeps its bytes and only loses the link. The file is read first because its
// name is known only from the link deleted at the end.
void Unlink(IDataBase* db, UID image) {
    InterfacePtr<IDataLinkReference> ref(db, image, UseDefaultIID());
    if (!ref || ref->GetUID() == kInvalidUID) return;
    UID link = ref->GetUID();
    InterfacePtr<IImageDataAccess> data(db, image, UseDefaultIID());
    InterfacePtr<IDataLink> dl(db, link, UseDefaultIID());
    if (data && dl && !data->IsEmbedded()) {
        std::vector<uchar> bytes;
        if (FILE* f = std::fopen(dl->GetFullName()->GetUTF8String().c_str(), "rb")) {
            uchar buf[65536];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
            std::fclose(f);
        }
        data->Embed(bytes);
    }
    // The image lets go of the link before the link is deleted, so it does not keep the UID of a
    // deleted object.
    ref->SetUID(kInvalidUID);
    InterfacePtr<ILinksManager> lm(db, db->GetRootUID(), UseDefaultIID());
    if (lm) lm->RemoveLink(link);
    if (db->IsValidUID(link)) db->DeleteUID(link);
}

// Deletes depth first: the children, then what the item owns outside the hierarchy (a column its
// story, an image its link), then its entry in the parent, then the item. The static depth counts
// nested calls, including those that come back through a hook, and a call beyond
// kMaxHierarchyDepth does nothing.
void DeletePageItem(IDataBase* db, UID item) {
    static int32 depth = 0;
    if (!db || !db->IsValidUID(item) || depth > kMaxHierarchyDepth) return;
    struct Deeper {
        // Paired with the destructor, so the count comes down again however the call ends.
        Deeper() { ++depth; }
        ~Deeper() { --depth; }
    } deeper;
    InterfacePtr<IHierarchy> h(db, item, UseDefaultIID());
    for (UID c : ChildrenOf(h)) DeletePageItem(db, c);
    ClassID cls = db->GetClass(item);
    if (cls == kMultiColumnItemBoss) {
        InterfacePtr<ITextFrame> tf(db, item, UseDefaultIID());
        UID story = tf ? tf->GetTextModelUID() : kInvalidUID;
        auto& threads = GetStoryHooks();
        std::vector<UID> frames =
            story != kInvalidUID && threads.fFramesOfStory ? threads.fFramesOfStory(db, story) : std::vector<UID>();
        UID frame = tf ? tf->GetFrameUID() : kInvalidUID;
        // Decides the fate of the story. In a thread of frames A and B, deleting A finds B and
        // keeps the story; deleting B afterwards finds no other frame, and the story goes too.
        bool othersShowIt = std::any_of(frames.begin(), frames.end(), [&](UID f) { return f != frame && db->IsValidUID(f); });
        if (othersShowIt && threads.fRemoveFrame) {
            // Other frames of the thread keep the story and what is anchored
            // in it; its inline graphics hang below the first frame's column.
            threads.fRemoveFrame(db, story, frame);
            // Asked again after the removal, since the frame just removed may have been the first
            // one.
            std::vector<UID> rest = threads.fFramesOfStory(db, story);
            UID column = rest.empty() ? kInvalidUID : TextColumnOf(db, rest.front());
            if (column != kInvalidUID && threads.fInlinesOfStory) {
                for (UID inl : threads.fInlinesOfStory(db, story)) {
                    InterfacePtr<IHierarchy> ih(db, inl, UseDefaultIID());
                    // Without this the inline graphics would keep as parent a column that is about
                    // to be deleted.
                    if (ih && ih->GetParentUID() != column) ih->SetParentUID(column);
                }
            }
        } else if (story != kInvalidUID && db->IsValidUID(story)) {
            // The text model deletes a story with the inline graphics anchored in it.
            auto& hooks = GetStoryHooks();
            if (hooks.fDeleteStory) {
                hooks.fDeleteStory(db, story);
            } else {
                // Without a hook to delete the story its inline graphics are deleted here first,
                // each with its own children, stories and links.
                if (hooks.fInlinesOfStory)
                    for (UID inl : hooks.fInlinesOfStory(db, story)) DeletePageItem(db, inl);
                if (db->IsValidUID(story)) db->DeleteUID(story);
            }
        }
    } else if (cls == kImageItemBoss) {
        InterfacePtr<IDataLinkReference> ref(db, item, UseDefaultIID());
        UID link = ref ? ref->GetUID() : kInvalidUID;
        if (link != kInvalidUID && db->IsValidUID(link)) {
            InterfacePtr<ILinksManager> lm(db, db->GetRootUID(), UseDefaultIID());
            // Taken off the manager's list before its UID is deleted, so the list does not name a
            // link that is gone.
            if (lm) lm->RemoveLink(link);
            db->DeleteUID(link);
        }
    }
    if (h) {
        // Done while the item still exists, because the parent is found through it; otherwise the
        // parent would go on listing a deleted child.
        InterfacePtr<IHierarchy> p(h->QueryParent());
        if (p) p->RemoveChild(item);
    }
    db->DeleteUID(item);
}

// `dx` and `dy` are pasteboard distances, whereas the item's matrix works in its parent's
// coordinates, so they are converted first. Inside a parent scaled by 2, a move of 10 changes the
// matrix by 5.
void MoveBy(IDataBase* db, UID item, PMReal dx, PMReal dy) {
    InterfacePtr<ITransform> t(db, item, UseDefaultIID());
    InterfacePtr<IHierarchy> h(db, item, UseDefaultIID());
    if (!t) return;
    // The pasteboard offset in the parent's inner coordinates.
    InterfacePtr<IHierarchy> parent(h ? h->QueryParent() : nullptr);
    PMMatrix up = parent ? InnerToPasteboardMatrix(parent) : PMMatrix();
    PMMatrix inv = up.Inverse();
    // The origin is transformed along with the offset and then subtracted, which cancels the
    // parent's own position and leaves a pure distance.
    PMPoint o = inv.Transform(PMPoint(0, 0)), d = inv.Transform(PMPoint(dx, dy));
    PMMatrix m = t->GetInnerToParentMatrix();
    m.Translate(d.X() - o.X(), d.Y() - o.Y());
    t->SetInnerToParentMatrix(m);
}

// Measures where the item's pasteboard box is now and moves it by the difference: a box at 30, 40
// sent to 100, 40 moves by 70, 0.
void MoveTo(IDataBase* db, UID item, const PMPoint& leftTop) {
    InterfacePtr<IGeometry> g(db, item, UseDefaultIID());
    if (!g) return;
    PMRect box = PasteboardBounds(g);
    MoveBy(db, item, leftTop.X() - box.Left(), leftTop.Y() - box.Top());
}

// Changes the inner box and leaves scale and rotation in the matrix. An item of inner width 50
// shown at 200 % is 100 wide on the pasteboard; asked for 200, it gets factor 2 and an inner width
// of 100. Items in a group and an image in a frame are not resized with it.
void Resize(IDataBase* db, UID item, PMReal width, PMReal height) {
    InterfacePtr<IGeometry> g(db, item, UseDefaultIID());
    if (!g) return;
    PMRect box = PasteboardBounds(g);
    PMRect inner = g->GetPathBoundingBox();
    // Scale the inner box by the ratio of pasteboard sizes (exact for
    // unrotated items), then put the left-top back.
    PMReal fx = box.Width() > 0 && width >= 0 ? width / box.Width() : 1;
    PMReal fy = box.Height() > 0 && height >= 0 ? height / box.Height() : 1;
    PMRect r(inner.Left(), inner.Top(), inner.Left() + inner.Width() * fx, inner.Top() + inner.Height() * fy);
    if (r != inner) g->SetPathBoundingBox(r);
    UID col = db->GetClass(item) == kSplineItemBoss ? TextColumnOf(db, item) : kInvalidUID;
    InterfacePtr<IGeometry> cg(db, col, UseDefaultIID());
    // The text column follows its frame, keeping the equal boxes that NewTextFrame set up.
    if (cg) cg->SetPathBoundingBox(r);
    // Goes back to the left-top measured before the change, since under a rotation or a flip a new
    // inner box can shift that corner on the pasteboard.
    MoveTo(db, item, box.LeftTop());
}

}  // namespace layout
}  // namespace host
