// Spreads, master spreads, pages, document layers and spread layers, and the
// lists of them on the document.
#include <algorithm>
#include <cmath>
#include <vector>

#include "layout/IDocumentLayer.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ILayerList.h"
#include "layout/IMasterPage.h"
#include "layout/IMasterSpread.h"
#include "layout/IMasterSpreadList.h"
#include "layout/IPage.h"
#include "layout/IPageList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "layout/ISpreadList.h"
#include "layout/PersistUtils.h"
#include "layout/TransformUtils.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace {
// Holds the document's layout structure as ordered lists of UIDs plus a few small records, and
// registers the classes that carry them. Objects refer to one another by UID and are instantiated
// through the database at each use, so no pointers are kept between calls. Setters, inserts and
// removals run through host::Change, which applies the edit and then marks the implementation
// dirty; the ReadWrite methods stream the same fields. The document's lists lead to spreads,
// spreads to pages and spread layers, and a spread layer to its document layer. An insert position
// out of range appends.
void InsertAt(std::vector<UID>& v, UID u, int32 at) {
    if (at < 0 || at > static_cast<int32>(v.size())) v.push_back(u);
    else v.insert(v.begin() + at, u);
}
// An index out of range gives kInvalidUID, which the QueryLayer methods test for. The UID comes
// back by value, so a caller may pass a temporary list, as PageListImpl does.
UID NthOf(const std::vector<UID>& v, int32 i) { return i >= 0 && i < static_cast<int32>(v.size()) ? v[static_cast<size_t>(i)] : kInvalidUID; }

class SpreadImpl : public CPMUnknown<ISpread> {
public:
    explicit SpreadImpl(IPMUnknown* boss) : CPMUnknown<ISpread>(boss) {}
    int32 GetNumPages() const override { return static_cast<int32>(fPages.size()); }
    UID GetNthPageUID(int32 i) const override { return NthOf(fPages, i); }
    // The union of the page boxes in pasteboard coordinates: pages spanning 0 to 612 and 612 to
    // 1224 across give 0 to 1224. A spread without pages gives a default PMRect.
    PMRect GetPagesBounds() const override {
        PMRect u;
        bool first = true;
        for (UID p : fPages) {
            InterfacePtr<IPMUnknown> page(::GetDataBase(this), p, IID_IGEOMETRY);
            PMRect r = PasteboardBounds(page);
            // The first box seeds the union, so the coordinates of the default PMRect never take
            // part in the min and max.
            if (first) u = r;
            else u = PMRect(std::min(u.Left(), r.Left()), std::min(u.Top(), r.Top()), std::max(u.Right(), r.Right()),
                            std::max(u.Bottom(), r.Bottom()));
            first = false;
        }
        return u;
    }
    // The page number and the flag are ignored. The pointer from Instantiate is handed on raw, and
    // the IID asked for must match the type it is cast to.
    ISpreadLayer* QueryLayer(const IDocumentLayer* layer, int32, bool16) const override {
        UID u = GetLayerUID(::GetUID(layer));
        return u == kInvalidUID ? nullptr : static_cast<ISpreadLayer*>(::GetDataBase(this)->Instantiate(u, IID_ISPREADLAYER));
    }
    UID GetLayerUID(UID documentLayer) const override {
        IDataBase* db = ::GetDataBase(this);
        // A spread layer starts with kInvalidUID as its document layer, so without this test an
        // unassigned one would count as a match.
        if (documentLayer == kInvalidUID) return kInvalidUID;
        for (UID u : fLayers) {
            InterfacePtr<ISpreadLayer> sl(db, u, UseDefaultIID());
            if (sl && sl->GetDocLayerUID() == documentLayer) return u;
        }
        return kInvalidUID;
    }
    int32 GetNumLayers() const override { return static_cast<int32>(fLayers.size()); }
    UID GetNthLayerUID(int32 i) const override { return NthOf(fLayers, i); }
    // Appends to the list without clearing it. Only direct children of the spread layers are
    // looked at, so an item nested in another goes with its outermost parent. Each child is given
    // to one page by its centre, so an item that overlaps two pages is reported for just one of
    // them.
    void GetItemsOnPage(int32 p, UIDList* items, bool16, bool16) const override {
        if (!items || p < 0 || p >= GetNumPages()) return;
        IDataBase* db = ::GetDataBase(this);
        std::vector<PMRect> pages;
        // One box per page, in the order of fPages: PageOf returns an index into this list, and it
        // is compared with the page index `p`.
        for (UID pu : fPages) {
            InterfacePtr<IPMUnknown> page(db, pu, IID_IGEOMETRY);
            pages.push_back(PasteboardBounds(page));
        }
        for (UID lu : fLayers) {
            InterfacePtr<IHierarchy> layer(db, lu, UseDefaultIID());
            if (!layer) continue;
            for (int32 i = 0; i < layer->GetChildCount(); ++i) {
                UID item = layer->GetChildUID(i);
                InterfacePtr<IPMUnknown> obj(db, item, IID_IHIERARCHY);
                if (PageOf(pages, PasteboardBounds(obj).GetCenter()) == p) items->Append(item);
            }
        }
    }
    // Changes this list alone; the page's own hierarchy parent is not set here. A UID already in
    // the list is not refused.
    void InsertPage(UID page, int32 at) override {
        host::Change(this, kSpreadImpl, [&] { InsertAt(fPages, page, at); });
    }
    // The order of fLayers rests on the position the caller passes; nothing here checks it against
    // the document's layer list.
    void InsertLayer(UID spreadLayer, int32 at) override {
        host::Change(this, kSpreadImpl, [&] { InsertAt(fLayers, spreadLayer, at); });
    }
    void RemoveLayer(UID spreadLayer) override {
        // An absent layer leaves the spread unmarked, and it also keeps the erase below from being
        // given end().
        if (std::find(fLayers.begin(), fLayers.end(), spreadLayer) == fLayers.end()) return;
        host::Change(this, kSpreadImpl, [&] { fLayers.erase(std::find(fLayers.begin(), fLayers.end(), spreadLayer)); });
    }
    // The order of these two transfers is the stored format: pages, then layers. Swapping them
    // would read saved pages as layers.
    void ReadWrite(IPMStream* s, ImplementationID) {
        host::XferUIDs(s, fPages);
        host::XferUIDs(s, fLayers);
    }

private:
    // The page whose box holds the point, else the one with the nearest centre.
    static int32 PageOf(const std::vector<PMRect>& pages, const PMPoint& c) {
        // Stays -1 only when there are no pages. With pages at 0 to 612 and 612 to 1224 across,
        // and the centre within their height, x = 612 lies in both boxes and gives page 0, while x
        // = 1300 lies in neither and gives page 1, whose centre at 918 is nearer than 306.
        int32 best = -1;
        PMReal bestD = 0;
        for (size_t i = 0; i < pages.size(); ++i) {
            const PMRect& r = pages[i];
            if (c.X() >= r.Left() && c.X() <= r.Right() && c.Y() >= r.Top() && c.Y() <= r.Bottom()) return static_cast<int32>(i);
            PMReal dx = c.X() - r.GetCenter().X(), dy = c.Y() - r.GetCenter().Y();
            // The squared distance is enough, as it is only compared. The strict test below lets
            // the earlier page win a tie.
            PMReal d = dx * dx + dy * dy;
            if (best < 0 || d < bestD) {
                best = static_cast<int32>(i);
                bestD = d;
            }
        }
        return best;
    }
    std::vector<UID> fPages;
    std::vector<UID> fLayers;  // in document-layer order
};
CREATE_PERSIST_PMINTERFACE(SpreadImpl, kSpreadImpl);

class SpreadListImpl : public CPMUnknown<ISpreadList> {
public:
    explicit SpreadListImpl(IPMUnknown* boss) : CPMUnknown<ISpreadList>(boss) {}
    int32 GetSpreadCount() const override { return static_cast<int32>(fSpreads.size()); }
    UID GetNthSpreadUID(int32 i) const override { return NthOf(fSpreads, i); }
    void InsertSpread(UID s, int32 at) override {
        host::Change(this, kSpreadListImpl, [&] { InsertAt(fSpreads, s, at); });
    }
    void RemoveSpread(UID s) override {
        if (std::find(fSpreads.begin(), fSpreads.end(), s) == fSpreads.end()) return;
        host::Change(this, kSpreadListImpl, [&] { fSpreads.erase(std::find(fSpreads.begin(), fSpreads.end(), s)); });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { host::XferUIDs(s, fSpreads); }

private:
    std::vector<UID> fSpreads;
};
CREATE_PERSIST_PMINTERFACE(SpreadListImpl, kSpreadListImpl);

class MasterSpreadListImpl : public CPMUnknown<IMasterSpreadList> {
public:
    explicit MasterSpreadListImpl(IPMUnknown* boss) : CPMUnknown<IMasterSpreadList>(boss) {}
    int32 GetMasterSpreadCount() const override { return static_cast<int32>(fSpreads.size()); }
    UID GetNthMasterSpreadUID(int32 i) const override { return NthOf(fSpreads, i); }
    // The first match in list order wins. SetName does not check for duplicates, so a second
    // master spread of the same name cannot be reached this way.
    UID FindMasterSpread(const PMString& name) const override {
        for (UID u : fSpreads) {
            InterfacePtr<IMasterSpread> ms(::GetDataBase(this), u, UseDefaultIID());
            if (ms && ms->GetName() == name) return u;
        }
        return kInvalidUID;
    }
    void InsertMasterSpread(UID s, int32 at) override {
        host::Change(this, kMasterSpreadListImpl, [&] { InsertAt(fSpreads, s, at); });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { host::XferUIDs(s, fSpreads); }

private:
    std::vector<UID> fSpreads;
};
CREATE_PERSIST_PMINTERFACE(MasterSpreadListImpl, kMasterSpreadListImpl);

class MasterSpreadImpl : public CPMUnknown<IMasterSpread> {
public:
    explicit MasterSpreadImpl(IPMUnknown* boss) : CPMUnknown<IMasterSpread>(boss) {}
    void GetName(PMString* name) const override {
        if (name) *name = fName;
    }
    PMString GetName() const override { return fName; }
    void SetName(const PMString& name) override {
        host::Change(this, kMasterSpreadImpl, [&] { fName = name; });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { fName.ReadWrite(s); }

private:
    PMString fName;
};
CREATE_PERSIST_PMINTERFACE(MasterSpreadImpl, kMasterSpreadImpl);

class PageImpl : public CPMUnknown<IPage> {
public:
    explicit PageImpl(IPMUnknown* boss) : CPMUnknown<IPage>(boss) {}
    PMString GetName() const override { return fName; }
    void SetName(const PMString& name) override {
        host::Change(this, kPageImpl, [&] { fName = name; });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { fName.ReadWrite(s); }

private:
    PMString fName;
};
CREATE_PERSIST_PMINTERFACE(PageImpl, kPageImpl);

class MasterPageImpl : public CPMUnknown<IMasterPage> {
public:
    explicit MasterPageImpl(IPMUnknown* boss) : CPMUnknown<IMasterPage>(boss) {}
    UID GetMasterSpreadUID() const override { return fMaster; }
    int32 GetMasterSpreadPageIndex() const override { return fIndex; }
    // Both values change within one Change, so the object is marked dirty once for the pair. The
    // index is stored as given, without a check against the master's page count.
    void SetMasterPage(UID master, int32 index) override {
        host::Change(this, kMasterPageImpl, [&] {
            fMaster = master;
            fIndex = index;
        });
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferReference(fMaster);
        s->XferInt32(fIndex);
    }

private:
    UID fMaster = kInvalidUID;
    int32 fIndex = 0;
};
CREATE_PERSIST_PMINTERFACE(MasterPageImpl, kMasterPageImpl);

// Answers from the spreads, so it has nothing of its own to keep.
class PageListImpl : public CPMUnknown<IPageList> {
public:
    explicit PageListImpl(IPMUnknown* boss) : CPMUnknown<IPageList>(boss) {}
    // The page list is rebuilt from the spreads at each call, so a loop over GetNthPageUID
    // instantiates all the spreads again for each index.
    int32 GetPageCount() const override { return static_cast<int32>(Pages().size()); }
    UID GetNthPageUID(int32 i) const override { return NthOf(Pages(), i); }
    // Gives the page's stored name, not one worked out from its position; the flags and the
    // unnamed string are ignored. The output is cleared first, so a UID that has no IPage yields
    // an empty string.
    void GetPageString(UID page, PMString* name, bool16, bool16, const PMString*, bool16) const override {
        if (!name) return;
        name->Clear();
        InterfacePtr<IPage> p(::GetDataBase(this), page, UseDefaultIID());
        if (p) *name = p->GetName();
    }

private:
    // Joins the spreads' pages in spread order. With spreads of 1, 2 and 2 pages, index 3 is the
    // first page of the third spread. Pages of spreads that are only in the master spread list are
    // left out.
    std::vector<UID> Pages() const {
        std::vector<UID> out;
        InterfacePtr<ISpreadList> sl(this, UseDefaultIID());
        if (!sl) return out;
        for (int32 i = 0; i < sl->GetSpreadCount(); ++i) {
            InterfacePtr<ISpread> s(::GetDataBase(this), sl->GetNthSpreadUID(i), UseDefaultIID());
            // The test of `s` is in the loop condition, so a spread that cannot be instantiated
            // adds no pages and the walk goes on.
            for (int32 p = 0; s && p < s->GetNumPages(); ++p) out.push_back(s->GetNthPageUID(p));
        }
        return out;
    }
};
CREATE_PMINTERFACE(PageListImpl, kPageListImpl);

class LayerListImpl : public CPMUnknown<ILayerList> {
public:
    explicit LayerListImpl(IPMUnknown* boss) : CPMUnknown<ILayerList>(boss) {}
    int32 GetCount() const override { return static_cast<int32>(fLayers.size()); }
    UID GetNthLayerUID(int32 i) const override { return NthOf(fLayers, i); }
    IDocumentLayer* QueryLayer(int32 i) const override {
        UID u = GetNthLayerUID(i);
        return u == kInvalidUID ? nullptr : static_cast<IDocumentLayer*>(::GetDataBase(this)->Instantiate(u, IID_IDOCUMENTLAYER));
    }
    UID FindByName(const PMString& name) const override {
        for (UID u : fLayers) {
            InterfacePtr<IDocumentLayer> l(::GetDataBase(this), u, UseDefaultIID());
            if (l && l->GetName() == name) return u;
        }
        return kInvalidUID;
    }
    // Gives -1 for a layer not in the list, which RemoveLayer relies on before it erases by index.
    int32 GetLayerIndex(UID layer) const override {
        auto it = std::find(fLayers.begin(), fLayers.end(), layer);
        return it == fLayers.end() ? -1 : static_cast<int32>(it - fLayers.begin());
    }
    void InsertLayer(UID layer, int32 at) override {
        host::Change(this, kLayerListImpl, [&] { InsertAt(fLayers, layer, at); });
    }
    void RemoveLayer(UID layer) override {
        if (GetLayerIndex(layer) < 0) return;
        host::Change(this, kLayerListImpl, [&] { fLayers.erase(fLayers.begin() + GetLayerIndex(layer)); });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { host::XferUIDs(s, fLayers); }

private:
    std::vector<UID> fLayers;
};
CREATE_PERSIST_PMINTERFACE(LayerListImpl, kLayerListImpl);

class DocumentLayerImpl : public CPMUnknown<IDocumentLayer> {
public:
    explicit DocumentLayerImpl(IPMUnknown* boss) : CPMUnknown<IDocumentLayer>(boss) {}
    const PMString& GetName() const override { return fName; }
    void SetName(const PMString& n) override { Set([&] { fName = n; }); }
    bool16 IsVisible() const override { return fVisible; }
    // Any non-zero value is stored as kTrue, so the getter gives back only kTrue or kFalse.
    // SetLocked and SetGuides do the same.
    void SetVisible(bool16 v) override { Set([&] { fVisible = v ? kTrue : kFalse; }); }
    bool16 IsLocked() const override { return fLocked; }
    void SetLocked(bool16 v) override { Set([&] { fLocked = v ? kTrue : kFalse; }); }
    bool16 AreGuidesVisible() const override { return fGuidesVisible; }
    bool16 AreGuidesLocked() const override { return fGuidesLocked; }
    void SetGuides(bool16 visible, bool16 locked) override {
        Set([&] {
            fGuidesVisible = visible ? kTrue : kFalse;
            fGuidesLocked = locked ? kTrue : kFalse;
        });
    }
    // Index 0 gives the first flag and 1 the second; any other index gives 0, which is also the
    // value of a flag never set.
    int16 GetCreationFlag(int32 i) const override { return i == 0 ? fFlagA : i == 1 ? fFlagB : 0; }
    void SetCreationFlags(int16 a, int16 b) override {
        Set([&] {
            fFlagA = a;
            fFlagB = b;
        });
    }
    // The fields carry no tags, so their order and widths are the format: a change here shifts
    // whatever follows in documents already saved.
    void ReadWrite(IPMStream* s, ImplementationID) {
        fName.ReadWrite(s);
        s->XferBool(fVisible);
        s->XferBool(fLocked);
        s->XferBool(fGuidesVisible);
        s->XferBool(fGuidesLocked);
        s->XferInt16(fFlagA);
        s->XferInt16(fFlagB);
    }

private:
    // The setters' one way to change a field, so that none can forget the dirty marking.
    template <typename F>
    void Set(F&& f) { host::Change(this, kDocumentLayerImpl, f); }
    PMString fName;
    bool16 fVisible = kTrue, fLocked = kFalse, fGuidesVisible = kTrue, fGuidesLocked = kFalse;
    int16 fFlagA = 0, fFlagB = 0;
};
CREATE_PERSIST_PMINTERFACE(DocumentLayerImpl, kDocumentLayerImpl);

class SpreadLayerImpl : public CPMUnknown<ISpreadLayer> {
public:
    explicit SpreadLayerImpl(IPMUnknown* boss) : CPMUnknown<ISpreadLayer>(boss) {}
    UID GetDocLayerUID() const override { return fDocLayer; }
    void SetDocLayerUID(UID l) override {
        host::Change(this, kSpreadLayerImpl, [&] { fDocLayer = l; });
    }
    // Asked of the document layer at each call and not copied, so hiding or locking a document
    // layer takes effect on its spread layers without marking them dirty. If the document layer
    // cannot be found, the answer is not visible, and for IsLocked not locked.
    bool16 IsVisible() const override {
        InterfacePtr<IDocumentLayer> l(::GetDataBase(this), fDocLayer, UseDefaultIID());
        return l && l->IsVisible() ? kTrue : kFalse;
    }
    bool16 IsLocked() const override {
        InterfacePtr<IDocumentLayer> l(::GetDataBase(this), fDocLayer, UseDefaultIID());
        return l && l->IsLocked() ? kTrue : kFalse;
    }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferReference(fDocLayer); }

private:
    UID fDocLayer = kInvalidUID;
};
CREATE_PERSIST_PMINTERFACE(SpreadLayerImpl, kSpreadLayerImpl);

// The document's page-item collection interface: a handle for the collection utility.
class IDocumentPageItems : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDOCUMENTPAGEITEMS };

protected:
    ~IDocumentPageItems() = default;
};
class DocumentPageItemsImpl : public CPMUnknown<IDocumentPageItems> {
public:
    explicit DocumentPageItemsImpl(IPMUnknown* boss) : CPMUnknown<IDocumentPageItems>(boss) {}
};
CREATE_PMINTERFACE(DocumentPageItemsImpl, kDocumentPageItemsImpl);

host::ClassDeclarer gSpreadClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kSpreadBoss, kInvalidClass,
                   {{IID_ISPREAD, kSpreadImpl},
                    {IID_IHIERARCHY, kHierarchyImpl},
                    {IID_IGEOMETRY, kGeometryImpl},
                    {IID_ITRANSFORM, kTransformImpl}});
    // Names the spread class as its base and lists only the interface it adds; the name is what
    // sets a master spread apart.
    m.DeclareClass(kMasterSpreadBoss, kSpreadBoss, {{IID_IMASTERSPREAD, kMasterSpreadImpl}});
    m.DeclareClass(kPageBoss, kInvalidClass,
                   {{IID_IPAGE, kPageImpl},
                    {IID_IMASTERPAGE, kMasterPageImpl},
                    {IID_IHIERARCHY, kHierarchyImpl},
                    {IID_IGEOMETRY, kGeometryImpl},
                    {IID_ITRANSFORM, kTransformImpl}});
    m.DeclareClass(kDocumentLayerBoss, kInvalidClass, {{IID_IDOCUMENTLAYER, kDocumentLayerImpl}});
    // Carries IHierarchy beside ISpreadLayer because GetItemsOnPage reads a layer's children
    // through the same UID. It has no ITransform, so the walk to the pasteboard passes through it
    // unchanged.
    m.DeclareClass(kSpreadLayerBoss, kInvalidClass, {{IID_ISPREADLAYER, kSpreadLayerImpl}, {IID_IHIERARCHY, kHierarchyImpl}});
    // The page list must share an object with the spread list, since Pages() queries ISpreadList
    // on itself.
    m.AddIn(kDocBoss, {{IID_ILAYERLIST, kLayerListImpl},
                       {IID_ISPREADLIST, kSpreadListImpl},
                       {IID_IMASTERSPREADLIST, kMasterSpreadListImpl},
                       {IID_IPAGELIST, kPageListImpl},
                       {IID_IDOCUMENTPAGEITEMS, kDocumentPageItemsImpl},
                       {IID_ILINKSMANAGER, kLinksManagerImpl},
                       {IID_ISUBJECT, kSubjectImpl}});
});
}  // namespace
