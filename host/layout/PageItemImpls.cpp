// The persistent parts of page items: hierarchy, geometry, transform, lock,
// text insets and options, the text frame's column, and the page-item classes.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ILockPosition.h"
#include "layout/ITextFrame.h"
#include "layout/ITextFrameOption.h"
#include "layout/ITextInset.h"
#include "layout/TextInsetDefault.h"
#include "layout/ITransform.h"
#include "layout/PersistUtils.h"
#include "layout/StoryHooks.h"
#include "layout/TransformUtils.h"
#include "application/HostSetup.h"
#include "graphics/IStandOff.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "links/IGraphicFrameData.h"
#include "links/IDataLinkReference.h"
#include "object/CPMUnknown.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace {
// Keeps the stored state of page items and declares the classes that combine it. Each part is a
// small interface implementation whose setters go through host::Change and whose ReadWrite moves
// the same fields to or from a stream. The hierarchy links items by UID, and other parts lean on
// it: the transform finds its parent, the text column its frame, and the graphic frame its image
// through these links. Inset, option and stand-off are templates, so one body serves both the
// stored item and the command's data. This default inset is shared by the whole module and is
// copied into text insets as they are constructed.
PMReal gDefaultInset = 2;

class HierarchyImpl : public CPMUnknown<IHierarchy> {
public:
    explicit HierarchyImpl(IPMUnknown* boss) : CPMUnknown<IHierarchy>(boss) {}
    UID GetParentUID() const override {
        // An inline graphic hangs below the column of the frame that shows
        // it; its stored parent (the first frame's column) while none does.
        if (IsInline()) {
            const auto& shown = host::GetStoryHooks().fInlineColumn;
            const UID column = shown ? shown(::GetDataBase(this), ::GetUID(this), fParent) : kInvalidUID;
            if (column != kInvalidUID) return column;
        }
        return fParent;
    }
    IHierarchy* QueryParent() const override {
        IDataBase* db = ::GetDataBase(this);
        const UID parent = GetParentUID();
        return db && parent != kInvalidUID ? static_cast<IHierarchy*>(db->Instantiate(parent, IID_IHIERARCHY)) : nullptr;
    }
    int32 GetChildCount() const override { return static_cast<int32>(fChildren.size()); }
    UID GetChildUID(int32 i) const override {
        return i >= 0 && i < GetChildCount() ? fChildren[static_cast<size_t>(i)] : kInvalidUID;
    }
    IHierarchy* QueryChild(int32 i) const override {
        UID c = GetChildUID(i);
        IDataBase* db = ::GetDataBase(this);
        return db && c != kInvalidUID ? static_cast<IHierarchy*>(db->Instantiate(c, IID_IHIERARCHY)) : nullptr;
    }
    UID GetLayerUID() const override { return FindUp(kSpreadLayerBoss); }
    UID GetSpreadUID() const override { return FindUp(kSpreadBoss); }
    void GetDescendents(UIDList* list, PMIID iid, int32) const override {
        if (!list) return;
        IDataBase* db = ::GetDataBase(this);
        // Depth first, parents before children. A damaged file may hold a loop
        // or list one child twice: each UID is walked once, and no real tree is
        // deeper than the limit.
        std::set<UID> seen{::GetUID(this)};
        std::vector<std::pair<std::vector<UID>, size_t>> stack;
        stack.emplace_back(fChildren, 0);
        while (!stack.empty()) {
            if (stack.back().second >= stack.back().first.size()) {
                stack.pop_back();
                continue;
            }
            UID c = stack.back().first[stack.back().second++];
            if (!seen.insert(c).second) continue;
            InterfacePtr<IPMUnknown> has(db->Instantiate(c, iid));
            if (has) list->Append(c);
            InterfacePtr<IHierarchy> h(static_cast<IHierarchy*>(db->Instantiate(c, IID_IHIERARCHY)));
            if (!h || static_cast<int32>(stack.size()) > host::kMaxHierarchyDepth) continue;
            std::vector<UID> kids;
            for (int32 i = 0; i < h->GetChildCount(); ++i) kids.push_back(h->GetChildUID(i));
            stack.emplace_back(std::move(kids), 0);
        }
    }
    void GetAncestors(UIDList* list, PMIID iid) const override {
        if (!list) return;
        IDataBase* db = ::GetDataBase(this);
        int32 guard = 0;
        for (UID u = GetParentUID(); u != kInvalidUID && ++guard < host::kMaxHierarchyDepth;) {
            InterfacePtr<IPMUnknown> has(db->Instantiate(u, iid));
            if (has) list->Append(u);
            InterfacePtr<IHierarchy> h(static_cast<IHierarchy*>(db->Instantiate(u, IID_IHIERARCHY)));
            u = h ? h->GetParentUID() : kInvalidUID;
        }
    }
    IPMUnknown* QueryAncestor(PMIID iid) const override {
        UIDList l(::GetDataBase(this));
        GetAncestors(&l, iid);
        return l.IsEmpty() ? nullptr : ::GetDataBase(this)->Instantiate(l[0], iid);
    }
    void SetParentUID(UID parent) override {
        host::Change(this, kHierarchyImpl, [&] { fParent = parent; });
    }
    void AddChild(UID child, int32 at) override {
        host::Change(this, kHierarchyImpl, [&] {
            if (at < 0 || at > GetChildCount()) fChildren.push_back(child);
            else fChildren.insert(fChildren.begin() + at, child);
        });
    }
    void RemoveChild(UID child) override {
        auto it = std::find(fChildren.begin(), fChildren.end(), child);
        if (it == fChildren.end()) return;
        host::Change(this, kHierarchyImpl, [&] { fChildren.erase(std::find(fChildren.begin(), fChildren.end(), child)); });
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferReference(fParent);
        host::XferUIDs(s, fChildren);
    }

private:
    // The nearest object of a class (or derived) from this one up.
    UID FindUp(ClassID cls) const {
        IDataBase* db = ::GetDataBase(this);
        if (!db) return kInvalidUID;
        UID self = ::GetUID(this);
        int32 guard = 0;
        for (UID u = self; u != kInvalidUID && ++guard < host::kMaxHierarchyDepth;) {
            if (host::ObjectModel::Get().IsKindOf(db->GetClass(u), cls)) return u;
            InterfacePtr<IHierarchy> h(static_cast<IHierarchy*>(db->Instantiate(u, IID_IHIERARCHY)));
            u = h ? h->GetParentUID() : kInvalidUID;
        }
        return kInvalidUID;
    }
    bool IsInline() const {
        if (fInline < 0) {
            IDataBase* db = ::GetDataBase(this);
            fInline = db && db->GetClass(::GetUID(this)) == kInlineBoss ? 1 : 0;
        }
        return fInline == 1;
    }
    UID fParent = kInvalidUID;
    std::vector<UID> fChildren;
    mutable int8 fInline = -1;  // the object's class never changes
};
CREATE_PERSIST_PMINTERFACE(HierarchyImpl, kHierarchyImpl);

// Keeps one rectangle in the item's inner coordinates. The stroke and path boxes are the same
// here, so stroke weight never widens the result; the matrix overloads carry the box into another
// coordinate system.
class GeometryImpl : public CPMUnknown<IGeometry> {
public:
    explicit GeometryImpl(IPMUnknown* boss) : CPMUnknown<IGeometry>(boss) {}
    PMRect GetStrokeBoundingBox() const override { return fBounds; }
    PMRect GetStrokeBoundingBox(const PMMatrix& m) const override { return m.TransformRect(fBounds); }
    PMRect GetPathBoundingBox() const override { return fBounds; }
    PMRect GetPathBoundingBox(const PMMatrix& m) const override { return m.TransformRect(fBounds); }
    void SetPathBoundingBox(const PMRect& r) override {
        host::Change(this, kGeometryImpl, [&] { fBounds = r; });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { host::XferRect(s, fBounds); }

private:
    PMRect fBounds;
};
CREATE_PERSIST_PMINTERFACE(GeometryImpl, kGeometryImpl);

// Stores the item's inner-to-parent matrix. Only this one step is kept; the way on to the
// pasteboard is worked out from the hierarchy when asked for, so moving a parent needs no update
// in its children.
class TransformImpl : public CPMUnknown<ITransform> {
public:
    explicit TransformImpl(IPMUnknown* boss) : CPMUnknown<ITransform>(boss) {}
    void GetInnerToParentMatrix(PMMatrix& m, PMMatrix* parentMatrix) const override {
        m = fMatrix;
        if (parentMatrix) {
            // The optional output is the parent's inner-to-pasteboard matrix, not this item's. An
            // item without a parent gets the default matrix.
            InterfacePtr<IHierarchy> h(this, UseDefaultIID());
            // InterfacePtr takes over the reference that QueryParent returns and releases it at
            // the end of the block.
            InterfacePtr<IHierarchy> p(h ? h->QueryParent() : nullptr);
            *parentMatrix = p ? InnerToPasteboardMatrix(p) : PMMatrix();
        }
    }
    PMMatrix GetInnerToParentMatrix() const override { return fMatrix; }
    void SetInnerToParentMatrix(const PMMatrix& m) override {
        host::Change(this, kTransformImpl, [&] { fMatrix = m; });
    }
    PMReal GetItemScaleX() const override { return fMatrix.GetXScale(); }
    PMReal GetItemScaleY() const override { return fMatrix.GetYScale(); }
    void ReadWrite(IPMStream* s, ImplementationID) { host::XferMatrix(s, fMatrix); }

private:
    PMMatrix fMatrix;
};
CREATE_PERSIST_PMINTERFACE(TransformImpl, kTransformImpl);

class LockPositionImpl : public CPMUnknown<ILockPosition> {
public:
    explicit LockPositionImpl(IPMUnknown* boss) : CPMUnknown<ILockPosition>(boss) {}
    bool16 IsLocked() const override { return fLocked; }
    void SetLocked(bool16 v) override {
        // Any nonzero value is stored as kTrue, since the lock command compares the state directly
        // with kTrue or kFalse.
        host::Change(this, kLockPositionImpl, [&] { fLocked = v ? kTrue : kFalse; });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferBool(fLocked); }

private:
    bool16 fLocked = kFalse;
};
CREATE_PERSIST_PMINTERFACE(LockPositionImpl, kLockPositionImpl);

// Holds one overall inset and one inset per side; the rectangle here is four distances, not a box.
// The template argument tells host::Change which implementation changed, so the item and command
// variants must each have their own ID.
template <ImplementationID kImpl>
class TextInsetT : public CPMUnknown<ITextInset> {
public:
    explicit TextInsetT(IPMUnknown* boss) : CPMUnknown<ITextInset>(boss) {
        // Only the variant stored on items starts from the default; command data starts at zero.
        // With a default of 2, a new item gets inset 2 and the sides 2, 2, 2, 2.
        if (kImpl == kTextInsetImpl) {
            fInset = gDefaultInset;
            fRect = PMRect(gDefaultInset, gDefaultInset, gDefaultInset, gDefaultInset);
        }
    }
    PMReal GetInset() const override { return fInset; }
    void SetInset(PMReal v) override {
        // Changes the single value only. The column bounds are computed from the side insets, so
        // they don't follow this setter.
        host::Change(this, kImpl, [&] { fInset = v; });
    }
    PMRect GetRectInset() const override { return fRect; }
    void SetRectInset(const PMRect& r) override {
        host::Change(this, kImpl, [&] { fRect = r; });
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferReal(fInset);
        host::XferRect(s, fRect);
    }

private:
    PMReal fInset = 0;
    PMRect fRect;
};
using TextInsetImpl = TextInsetT<kTextInsetImpl>;
using TextInsetCmdData = TextInsetT<kTextInsetCmdDataImpl>;
// The item variant is registered as persistent and the command variant below is not, as its values
// serve only to carry parameters.
CREATE_PERSIST_PMINTERFACE(TextInsetImpl, kTextInsetImpl);
CREATE_PMINTERFACE(TextInsetCmdData, kTextInsetCmdDataImpl);

template <ImplementationID kImpl>
class TextFrameOptionT : public CPMUnknown<ITextFrameOption> {
public:
    explicit TextFrameOptionT(IPMUnknown* boss) : CPMUnknown<ITextFrameOption>(boss) {}
    int16 Get() const override { return fValue; }
    void Set(int16 v) override {
        host::Change(this, kImpl, [&] { fValue = v; });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferInt16(fValue); }

private:
    int16 fValue = 0;
};
using TextFrameOptionImpl = TextFrameOptionT<kTextFrameOptionImpl>;
using TextFrameOptionCmdData = TextFrameOptionT<kTextFrameOptionCmdDataImpl>;
CREATE_PERSIST_PMINTERFACE(TextFrameOptionImpl, kTextFrameOptionImpl);
CREATE_PMINTERFACE(TextFrameOptionCmdData, kTextFrameOptionCmdDataImpl);

// Same pattern for the stand-off mode. The enum is held as an int32 because that is the type
// transferred to the stream.
template <ImplementationID kImpl>
class StandOffT : public CPMUnknown<IStandOff> {
public:
    explicit StandOffT(IPMUnknown* boss) : CPMUnknown<IStandOff>(boss) {}
    mode GetMode() const override { return static_cast<mode>(fMode); }
    void SetMode(mode m) override {
        host::Change(this, kImpl, [&] { fMode = static_cast<int32>(m); });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferInt32(fMode); }

private:
    int32 fMode = kNone;
};
using StandOffImpl = StandOffT<kStandOffImpl>;
using StandOffCmdData = StandOffT<kStandOffCmdDataImpl>;
CREATE_PERSIST_PMINTERFACE(StandOffImpl, kStandOffImpl);
CREATE_PMINTERFACE(StandOffCmdData, kStandOffCmdDataImpl);

class TextFrameImpl : public CPMUnknown<ITextFrame> {
public:
    explicit TextFrameImpl(IPMUnknown* boss) : CPMUnknown<ITextFrame>(boss) {}
    UID GetTextModelUID() const override { return fStory; }
    void SetTextModelUID(UID story) override {
        host::Change(this, kTextFrameImpl, [&] { fStory = story; });
    }
    UID GetFrameUID() const override {
        InterfacePtr<IHierarchy> h(this, UseDefaultIID());
        return h ? h->GetParentUID() : kInvalidUID;
    }
    int32 GetColumnCount() const override { return fColumns; }
    void SetColumnCount(int32 n) override {
        host::Change(this, kTextFrameImpl, [&] { fColumns = n; });
    }
    PMRect GetColumnBounds() const override {
        IDataBase* db = ::GetDataBase(this);
        UID frame = GetFrameUID();
        InterfacePtr<IGeometry> g(db ? static_cast<IGeometry*>(db->Instantiate(frame, IID_IGEOMETRY)) : nullptr);
        if (!g) return PMRect();
        PMRect r = g->GetPathBoundingBox();
        InterfacePtr<ITextInset> ins(static_cast<ITextInset*>(db->Instantiate(frame, IID_ITEXTINSET)));
        if (ins) {
            PMRect i = ins->GetRectInset();
            r = PMRect(r.Left() + i.Left(), r.Top() + i.Top(), r.Right() - i.Right(), r.Bottom() - i.Bottom());
        }
        return r;
    }
    PMReal GetColumnWidth() const override { return GetColumnBounds().Width(); }
    int32 TextStart() const override { return TextRange().first; }
    int32 TextSpan() const override { return TextRange().second; }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferReference(fStory);
        s->XferInt32(fColumns);
    }

private:
    std::pair<int32, int32> TextRange() const {
        const auto& range = host::GetStoryHooks().fTextRangeOfColumn;
        IDataBase* db = ::GetDataBase(this);
        if (!range || !db || fStory == kInvalidUID || !db->IsValidUID(fStory)) return {0, 0};
        return range(db, fStory, ::GetUID(this));
    }
    UID fStory = kInvalidUID;
    int32 fColumns = 1;
};
CREATE_PERSIST_PMINTERFACE(TextFrameImpl, kTextFrameImpl);

// Has no state of its own and is therefore not persistent: whether a frame is a graphic frame
// follows from its children at the time of the call.
class GraphicFrameDataImpl : public CPMUnknown<IGraphicFrameData> {
public:
    explicit GraphicFrameDataImpl(IPMUnknown* boss) : CPMUnknown<IGraphicFrameData>(boss) {}
    bool16 IsGraphicFrame() const override { return GetGraphicContentUID() != kInvalidUID; }
    UID GetGraphicContentUID() const override {
        InterfacePtr<IHierarchy> h(this, UseDefaultIID());
        IDataBase* db = ::GetDataBase(this);
        if (!h || !db) return kInvalidUID;
        // The first direct child that is an image decides; later ones are not looked at.
        for (int32 i = 0; i < h->GetChildCount(); ++i)
            if (db->GetClass(h->GetChildUID(i)) == kImageItemBoss) return h->GetChildUID(i);
        return kInvalidUID;
    }
};
CREATE_PMINTERFACE(GraphicFrameDataImpl, kGraphicFrameDataImpl);

// The derived classes take hierarchy, geometry, transform, lock, stand-off and graphic attributes
// from kPageItemBoss and list only what they add. Insets belong to the spline item and the story
// link to the column, so text frame code has to work with both objects.
host::ClassDeclarer gPageItemClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kPageItemBoss, kInvalidClass,
                   {{IID_IHIERARCHY, kHierarchyImpl},
                    {IID_IGEOMETRY, kGeometryImpl},
                    {IID_ITRANSFORM, kTransformImpl},
                    {IID_ILOCKPOSITION, kLockPositionImpl},
                    {IID_ISTANDOFF, kStandOffImpl},
                    {IID_IGRAPHICATTRIBUTES, kGraphicAttributesImpl}});
    m.DeclareClass(kSplineItemBoss, kPageItemBoss,
                   {{IID_ITEXTINSET, kTextInsetImpl},
                    {IID_ITEXTFRAMEOPTION, kTextFrameOptionImpl},
                    {IID_IGRAPHICFRAMEDATA, kGraphicFrameDataImpl}});
    m.DeclareClass(kGroupItemBoss, kPageItemBoss, {});
    m.DeclareClass(kMultiColumnItemBoss, kPageItemBoss, {{IID_ITEXTFRAME, kTextFrameImpl}});
    m.DeclareClass(kImageItemBoss, kPageItemBoss,
                   {{IID_IDATALINKREFERENCE, kDataLinkReferenceImpl},
                    {IID_IIMAGEATTRIBUTES, kImageAttributesImpl},
                    {IID_IIMAGEDATAACCESS, kImageDataAccessImpl}});
    // An inline graphic is not a page item: it only holds the anchored frame,
    // which its transform puts where the composed text leaves room for it.
    m.DeclareClass(kInlineBoss, kInvalidClass,
                   {{IID_IHIERARCHY, kHierarchyImpl}, {IID_IGEOMETRY, kGeometryImpl}, {IID_ITRANSFORM, kInlineTransformImpl}});
});
}  // namespace

namespace host {
PMReal DefaultTextInset() { return gDefaultInset; }
// Affects only text insets constructed afterwards; existing ones hold their own copy of the
// earlier value.
void SetDefaultTextInset(PMReal inset) { gDefaultInset = inset; }
}  // namespace host
