// Colours, graphic attributes of page items, page setup, and their utilities.
#include <algorithm>
#include <vector>

#include "graphics/GraphicAttribute.h"
#include "graphics/IColorData.h"
#include "graphics/IColorList.h"
#include "graphics/IColorUtils.h"
#include "graphics/IGraphicAttrList.h"
#include "graphics/IGraphicAttrUtils.h"
#include "graphics/IGraphicAttributes.h"
#include "graphics/IPageSetupPrefs.h"
#include "application/HostSetup.h"
#include "application/IWorkspace.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "layout/PersistUtils.h"
#include "object/CPMUnknown.h"
#include "object/IncrementalCommit.h"
#include "streams/BufferStream.h"
#include "document/IDocument.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace {
class ColorDataImpl : public CPMUnknown<IColorData> {
public:
    explicit ColorDataImpl(IPMUnknown* boss) : CPMUnknown<IColorData>(boss) {}
    const PMString& GetName() const override { return fName; }
    // Each pointer may be nil, so a caller can ask for only some of the components.
    void GetCMYK(PMReal* c, PMReal* m, PMReal* y, PMReal* k) const override {
        if (c) *c = fC;
        if (m) *m = fM;
        if (y) *y = fY;
        if (k) *k = fK;
    }
    bool16 IsNoneSwatch() const override { return fNone; }
    void Set(const PMString& name, PMReal c, PMReal m, PMReal y, PMReal k, bool16 none) override {
        // All members change inside one host::Change call, which gets the same implementation ID
        // that the class is registered under below.
        host::Change(this, kColorDataImpl, [&] {
            fName = name;
            fC = c, fM = m, fY = y, fK = k;
            fNone = none ? kTrue : kFalse;
        });
    }
    // One function serves reading and writing, so the order of these calls is the stored format;
    // reordering them would misread colours already saved.
    void ReadWrite(IPMStream* s, ImplementationID) {
        fName.ReadWrite(s);
        s->XferReal(fC);
        s->XferReal(fM);
        s->XferReal(fY);
        s->XferReal(fK);
        s->XferBool(fNone);
    }

private:
    PMString fName;
    PMReal fC = 0, fM = 0, fY = 0, fK = 0;
    bool16 fNone = kFalse;
};
CREATE_PERSIST_PMINTERFACE(ColorDataImpl, kColorDataImpl);

// Every colour request adds a colour, mostly between commands, so the list
// brings its committed bytes up to date with the colours added since the last
// commit rather than being streamed whole at each command.
class ColorListImpl : public CPMUnknown<IColorList>, public host::IncrementalCommit {
public:
    explicit ColorListImpl(IPMUnknown* boss) : CPMUnknown<IColorList>(boss) {}
    int32 GetColorCount() const override { return static_cast<int32>(fColors.size()); }
    UID GetNthColorUID(int32 i) const override {
        return i >= 0 && i < GetColorCount() ? fColors[static_cast<size_t>(i)] : kInvalidUID;
    }
    UID GetNoneSwatchUID() const override { return fNone; }
    // The no-colour swatch is a normal entry of the list as well, and is remembered separately in
    // fNone. Adding an ordinary colour leaves fNone as it was.
    void AddColor(UID c, bool16 isNone) override {
        host::Change(this, kColorListImpl, [&] {
            fColors.push_back(c);
            if (isNone) fNone = c;
        });
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // Reading replaces the list, so the remembered count and swatch no longer describe the
        // committed bytes. Clearing the flag makes the next UpdateCommitted refuse.
        if (s->IsReading()) fCommittedKnown = false;
        host::XferUIDs(s, fColors);
        s->XferReference(fNone);
    }

    // The stream is the count, the colours and the no-colour swatch: the
    // count is written again, the swatch taken off, the colours added since
    // and the swatch appended.
    bool UpdateCommitted(std::vector<uchar>& committed) override {
        // Appending is right only if the committed bytes are known, the swatch is the same and the
        // list has not become shorter. A false return, here or at the size test, leaves the bytes
        // untouched.
        if (!fCommittedKnown || fNone != fCommittedNone || fColors.size() < fCommittedCount) return false;
        // The count goes through the same stream calls as a full write, so its encoding and length
        // match the start of the committed bytes.
        const std::vector<uchar> head = Streamed([&](IPMStream* w) {
            int32 n = static_cast<int32>(fColors.size());
            w->XferInt32(n);
        });
        const std::vector<uchar> tail = Streamed([&](IPMStream* w) {
            for (size_t i = fCommittedCount; i < fColors.size(); ++i) w->XferReference(fColors[i]);
            w->XferReference(fNone);
        });
        // With a 4-byte count, 3 committed colours and 2 new ones, kept is 4 + 12 = 16, the old
        // bytes must be 20 long, and the result is 16 + 8 + 4 = 28.
        const size_t kept = head.size() + kUIDBytes * fCommittedCount;
        // Guards the layout assumed above: after the kept part there must be exactly one
        // reference, the old swatch.
        if (committed.size() != kept + kUIDBytes) return false;
        // The new count overwrites the old in place, which works because both have the same
        // length.
        std::copy(head.begin(), head.end(), committed.begin());
        // Cuts off the old swatch, so that the new colours follow directly after the committed
        // ones.
        committed.resize(kept);
        committed.insert(committed.end(), tail.begin(), tail.end());
        // The next update starts from here. fCommittedNone needs no change, since it was found
        // equal to fNone at the top.
        fCommittedCount = fColors.size();
        return true;
    }
    // Takes the present list as the content of the committed bytes, which lets later updates
    // append to them.
    void CommittedWhole() override {
        fCommittedKnown = true;
        fCommittedCount = fColors.size();
        fCommittedNone = fNone;
    }
    void CommittedElsewhere() override { fCommittedKnown = false; }

private:
    // Must agree with what XferReference writes; any other value fails the size test and no update
    // is ever made.
    static constexpr size_t kUIDBytes = 4;  // one streamed reference

    template <typename F>
    static std::vector<uchar> Streamed(F&& f) {
        // The writer is counted and owned here: its bytes are taken out before the release.
        host::BufferStream* w = host::BufferStream::NewWriter();
        f(w);
        std::vector<uchar> out = w->TakeBytes();
        w->Release();
        return out;
    }

    std::vector<UID> fColors;
    UID fNone = kInvalidUID;
    // What the committed bytes hold, when known.
    bool fCommittedKnown = false;
    // This and fCommittedNone mean something only while fCommittedKnown is true.
    size_t fCommittedCount = 0;
    UID fCommittedNone = kInvalidUID;
};
CREATE_PERSIST_PMINTERFACE(ColorListImpl, kColorListImpl);

class ColorUtilsImpl : public CPMUnknown<IColorUtils> {
public:
    explicit ColorUtilsImpl(IPMUnknown* boss) : CPMUnknown<IColorUtils>(boss) {}
    // A named request makes a new colour even when one of that name exists. Only an unnamed
    // request may get back a colour already in the list.
    UID CreateColor(IWorkspace* ws, const PMString& name, PMReal c, PMReal m, PMReal y, PMReal k) const override {
        IDataBase* db = ::GetDataBase(ws);
        InterfacePtr<IColorList> list(ws, UseDefaultIID());
        if (!db || !list) return kInvalidUID;
        if (name.IsEmpty())
            if (UID same = FindUnnamed(db, list, c, m, y, k)) return same;
        UID color = db->NewUID(kColorBoss);
        InterfacePtr<IColorData> data(db, color, UseDefaultIID());
        // The components are set before the colour joins the list, so an entry found by
        // FindUnnamed already has its values.
        if (data) data->Set(name, c, m, y, k, kFalse);
        list->AddColor(color, kFalse);
        return color;
    }
private:
    // The unnamed colour of the list with exactly these components, the
    // latest first (a run asks for the colours it made last); kInvalidUID
    // when there is none.
    static UID FindUnnamed(IDataBase* db, IColorList* list, PMReal c, PMReal m, PMReal y, PMReal k) {
        const UID none = list->GetNoneSwatchUID();
        for (int32 i = list->GetColorCount() - 1; i >= 0; --i) {
            const UID uid = list->GetNthColorUID(i);
            // Passes over the swatch by its UID, without fetching its data.
            if (uid == none) continue;
            InterfacePtr<IColorData> data(db, uid, UseDefaultIID());
            // Named colours are skipped even when the components match, so an unnamed request
            // never shares a colour that carries a name.
            if (!data || data->IsNoneSwatch() || !data->GetName().IsEmpty()) continue;
            PMReal c2 = 0, m2 = 0, y2 = 0, k2 = 0;
            data->GetCMYK(&c2, &m2, &y2, &k2);
            if (c2 == c && m2 == m && y2 == y && k2 == k) return uid;
        }
        return kInvalidUID;
    }

public:
    UID GetNoneSwatchUID(IDataBase* db) const override {
        // The document is looked for on the root object of the database. A nil database, or a root
        // that is no document, leads through an empty reference to a nil list and so to
        // kInvalidUID.
        InterfacePtr<IDocument> doc(db, db ? db->GetRootUID() : kInvalidUID, UseDefaultIID());
        InterfacePtr<IColorList> list(doc ? doc->GetDocWorkSpace() : UIDRef(), UseDefaultIID());
        return list ? list->GetNoneSwatchUID() : kInvalidUID;
    }
};
CREATE_PMINTERFACE(ColorUtilsImpl, kColorUtilsImpl);

class GraphicAttrUtilsImpl : public CPMUnknown<IGraphicAttrUtils> {
public:
    explicit GraphicAttrUtilsImpl(IPMUnknown* boss) : CPMUnknown<IGraphicAttrUtils>(boss) {}
    // Sets the kind and the one value that goes with it; GraphicAttributesImpl::Apply reads just
    // that value for the kind. The other two creators follow the same rule.
    GraphicAttribute CreateStrokeRenderingAttribute(UID color) const override {
        GraphicAttribute a;
        a.fKind = GraphicAttribute::kStrokeColor;
        a.fColor = color;
        return a;
    }
    GraphicAttribute CreateStrokeWeightAttribute(PMReal weight) const override {
        GraphicAttribute a;
        a.fKind = GraphicAttribute::kStrokeWeight;
        a.fWeight = weight;
        return a;
    }
    GraphicAttribute CreateFillRenderingAttribute(UID color) const override {
        GraphicAttribute a;
        a.fKind = GraphicAttribute::kFillColor;
        a.fColor = color;
        return a;
    }
};
CREATE_PMINTERFACE(GraphicAttrUtilsImpl, kGraphicAttrUtilsImpl);

class GraphicAttrListImpl : public CPMUnknown<IGraphicAttrList> {
public:
    explicit GraphicAttrListImpl(IPMUnknown* boss) : CPMUnknown<IGraphicAttrList>(boss) {}
    // Appends without merging, so attributes of the same kind stay side by side and their order is
    // kept for whoever applies them. This is passing command data: it is not streamed and needs no
    // host::Change.
    void ApplyAttribute(const GraphicAttribute& a) override { fAttrs.push_back(a); }
    const K2Vector<GraphicAttribute>& GetAttributes() const override { return fAttrs; }
    void Clear() override { fAttrs.clear(); }

private:
    K2Vector<GraphicAttribute> fAttrs;
};
CREATE_PMINTERFACE(GraphicAttrListImpl, kGraphicAttrListImpl);

class GraphicAttributesImpl : public CPMUnknown<IGraphicAttributes> {
public:
    explicit GraphicAttributesImpl(IPMUnknown* boss) : CPMUnknown<IGraphicAttributes>(boss) {}
    UID GetStrokeColor() const override { return fStroke; }
    PMReal GetStrokeWeight() const override { return fWeight; }
    UID GetFillColor() const override { return fFill; }
    // Changes one of the three values and leaves the others. A kind outside these cases changes
    // nothing, though the call still goes through host::Change.
    void Apply(const GraphicAttribute& a) override {
        host::Change(this, kGraphicAttributesImpl, [&] {
            switch (a.fKind) {
                case GraphicAttribute::kStrokeColor: fStroke = a.fColor; break;
                case GraphicAttribute::kStrokeWeight: fWeight = a.fWeight; break;
                case GraphicAttribute::kFillColor: fFill = a.fColor; break;
            }
        });
    }
    // The order stroke colour, weight, fill colour is the stored format and must stay.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferReference(fStroke);
        s->XferReal(fWeight);
        s->XferReference(fFill);
    }

private:
    UID fStroke = kInvalidUID;
    PMReal fWeight = 0;
    UID fFill = kInvalidUID;
};
CREATE_PERSIST_PMINTERFACE(GraphicAttributesImpl, kGraphicAttributesImpl);

class PageSetupPrefsImpl : public CPMUnknown<IPageSetupPrefs> {
public:
    explicit PageSetupPrefsImpl(IPMUnknown* boss) : CPMUnknown<IPageSetupPrefs>(boss) {}
    void GetBleed(PMReal* l, PMReal* t, PMReal* r, PMReal* b) const override { Get(fBleed, l, t, r, b); }
    void SetBleed(PMReal l, PMReal t, PMReal r, PMReal b) override {
        // The rectangle is used as a holder for four separate values: what goes in as l, t, r, b
        // comes out through Left, Top, Right and Bottom in Get.
        host::Change(this, kPageSetupPrefsImpl, [&] { fBleed = PMRect(l, t, r, b); });
    }
    void GetSlug(PMReal* l, PMReal* t, PMReal* r, PMReal* b) const override { Get(fSlug, l, t, r, b); }
    void SetSlug(PMReal l, PMReal t, PMReal r, PMReal b) override {
        host::Change(this, kPageSetupPrefsImpl, [&] { fSlug = PMRect(l, t, r, b); });
    }
    PMReal GetPageWidth() const override { return fWidth; }
    PMReal GetPageHeight() const override { return fHeight; }
    void SetPageSize(PMReal w, PMReal h) override {
        host::Change(this, kPageSetupPrefsImpl, [&] {
            fWidth = w;
            fHeight = h;
        });
    }
    // Bleed, slug, width and height must keep this order, as reading and writing share it.
    void ReadWrite(IPMStream* s, ImplementationID) {
        fBleed.ReadWrite(s);
        fSlug.ReadWrite(s);
        s->XferReal(fWidth);
        s->XferReal(fHeight);
    }

private:
    // Shared by bleed and slug; nil pointers are skipped.
    static void Get(const PMRect& v, PMReal* l, PMReal* t, PMReal* r, PMReal* b) {
        if (l) *l = v.Left();
        if (t) *t = v.Top();
        if (r) *r = v.Right();
        if (b) *b = v.Bottom();
    }
    PMRect fBleed, fSlug;
    // The size that holds until SetPageSize is called or a stored one is read.
    PMReal fWidth = 612, fHeight = 792;
};
CREATE_PERSIST_PMINTERFACE(PageSetupPrefsImpl, kPageSetupPrefsImpl);

// Colours get a class of their own, while the list and page setup join the document workspace and
// the two utilities join the utilities boss. The binding of kGraphicAttrListImpl is in
// GraphicsCommands.cpp, on the command that uses it.
host::ClassDeclarer gGraphicsClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kColorBoss, kInvalidClass, {{IID_ICOLORDATA, kColorDataImpl}});
    m.AddIn(kDocWorkSpaceBoss, {{IID_ICOLORLIST, kColorListImpl}, {IID_IPAGESETUPPREFS, kPageSetupPrefsImpl}});
    m.AddIn(kUtilsBoss, {{IID_ICOLORUTILS, kColorUtilsImpl}, {IID_IGRAPHICATTRUTILS, kGraphicAttrUtilsImpl}});
});
}  // namespace
