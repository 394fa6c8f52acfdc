// Measurement units, the session's unit list, unit preferences on the
// workspaces, and the preferences lookup.
#include "units/IMeasurementUnitList.h"
#include "units/IUnitOfMeasure.h"
#include "units/IUnitPrefs.h"
#include "units/PreferenceUtils.h"
#include "application/HostSetup.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"

namespace {

// Converts lengths between points and five units, keeps the horizontal and vertical unit index of
// a workspace, and finds preferences for an object. The table kUnits drives the unit code: the
// registration declares a class for each row, a unit object looks up its row by its own class, and
// the unit list hands out positions in the table as indices. Document and session workspaces both
// get the unit preferences, so QueryPreferences can ask the document first and fall back to the
// session.
struct UnitEntry {
    ClassID fClass;
    double fPointsPerUnit;
    const char* fAbbreviation;
};
// The order matters: GetUnitIndex returns the position in this table and QueryUnitOfMeasure takes
// it back, so moving a row changes what an index means. The factors rest on 72 points to the inch,
// so a millimetre is 72 / 25.4, about 2.835 points.
const UnitEntry kUnits[] = {
    {kPointsBoss, 1.0, "pt"},
    {kPicasBoss, 12.0, "p"},
    {kInchesBoss, 72.0, "in"},
    {kMillimetersBoss, 72.0 / 25.4, "mm"},
    {kCentimetersBoss, 72.0 / 2.54, "cm"},
};
constexpr int32 kNumUnits = static_cast<int32>(sizeof kUnits / sizeof kUnits[0]);

const UnitEntry& EntryOf(ClassID cls) {
    for (const auto& u : kUnits)
        if (u.fClass == cls) return u;
    // A class that is not in the table counts as points, so the factor is 1 and a conversion
    // leaves the number as it is.
    return kUnits[0];
}

// One implementation for every unit class: the class tells the unit.
class UnitOfMeasureImpl : public CPMUnknown<IUnitOfMeasure> {
public:
    explicit UnitOfMeasureImpl(IPMUnknown* boss) : CPMUnknown<IUnitOfMeasure>(boss) {}
    // With 72 points per inch, 144 points give 2 inches; UnitsToPoints multiplies by the same
    // factor and gives 144 again.
    PMReal PointsToUnits(const PMReal& points) const override { return points / Entry().fPointsPerUnit; }
    PMReal UnitsToPoints(const PMReal& units) const override { return units * Entry().fPointsPerUnit; }
    void MeasurementToString(const PMReal& units, PMString& text, const PMString&) const override {
        // What the caller's string held is dropped, so the result is just the number, a space and
        // the abbreviation.
        text.Clear();
        text.AppendNumber(units, 3, 1, 1);
        text.Append(" ");
        text.Append(GetAbbreviation());
        // The finished text is a value to show, not a key to look up in a translation table.
        text.SetTranslatable(kFalse);
    }
    PMString GetAbbreviation() const override { return PMString(Entry().fAbbreviation, PMString::kNoTranslate); }

private:
    const UnitEntry& Entry() const { return EntryOf(::GetClass(this)); }
};
CREATE_PMINTERFACE(UnitOfMeasureImpl, kUnitOfMeasureImpl);

class MeasurementUnitListImpl : public CPMUnknown<IMeasurementUnitList> {
public:
    explicit MeasurementUnitListImpl(IPMUnknown* boss) : CPMUnknown<IMeasurementUnitList>(boss) {}
    int32 GetNumUnits() const override { return kNumUnits; }
    int32 GetUnitIndex(ClassID unitClass) const override {
        for (int32 i = 0; i < kNumUnits; ++i)
            if (kUnits[i].fClass == unitClass) return i;
        // QueryUnitOfMeasure answers this -1 with null, so a result for an unknown class can be
        // passed straight on.
        return -1;
    }
    // A unit holds no state of its own: each is made once and handed out
    // again, so that converting a length does not make an object each time.
    IUnitOfMeasure* QueryUnitOfMeasure(int16 index) const override {
        if (index < 0 || index >= kNumUnits) return nullptr;
        InterfacePtr<IUnitOfMeasure>& unit = fMade[index];
        if (!unit) unit.reset(static_cast<IUnitOfMeasure*>(::CreateObject(kUnits[index].fClass, IID_IUNITOFMEASURE)));
        // The list keeps its own reference in fMade and the caller gets another, which the caller
        // must release. If the object could not be made, the slot stays empty, null is returned
        // and the next call tries again.
        if (unit) unit->AddRef();
        return unit.get();
    }

private:
    mutable InterfacePtr<IUnitOfMeasure> fMade[kNumUnits];
};
CREATE_PMINTERFACE(MeasurementUnitListImpl, kMeasurementUnitListImpl);

// Stream: int32 horizontal index, int32 vertical index.
class UnitPrefsImpl : public CPMUnknown<IUnitPrefs> {
public:
    explicit UnitPrefsImpl(IPMUnknown* boss) : CPMUnknown<IUnitPrefs>(boss) {}
    int32 GetHorizontalUnitIndex() const override { return fHorizontal; }
    int32 GetVerticalUnitIndex() const override { return fVertical; }
    void SetHorizontalUnitIndex(int32 index) override {
        fHorizontal = index;
        ::Dirty(this, kUnitPrefsImpl);
    }
    void SetVerticalUnitIndex(int32 index) override {
        fVertical = index;
        ::Dirty(this, kUnitPrefsImpl);
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // The one method both reads and writes. When writing, the locals carry the current values
        // out; when reading, they take the new ones, so a stream that fails midway leaves both
        // fields as they were rather than one new and one old.
        int32 h = fHorizontal, v = fVertical;
        s->XferInt32(h);
        s->XferInt32(v);
        if (s->IsReading() && s->GetStreamState() != kStreamStateGood) return;
        fHorizontal = h;
        fVertical = v;
    }

private:
    // Index 0 is the place of points in kUnits.
    int32 fHorizontal = 0;
    int32 fVertical = 0;
};
CREATE_PERSIST_PMINTERFACE(UnitPrefsImpl, kUnitPrefsImpl);

host::ClassDeclarer gUnitClasses([] {
    auto& m = host::ObjectModel::Get();
    // Every unit class shares one implementation, so a new unit needs its row in kUnits and no
    // class of its own here.
    for (const auto& u : kUnits) m.DeclareClass(u.fClass, kInvalidClass, {{IID_IUNITOFMEASURE, kUnitOfMeasureImpl}});
    m.AddIn(kSessionBoss, {{IID_IMEASUREMENTUNITLIST, kMeasurementUnitListImpl}});
    m.AddIn(kWorkspaceBoss, {{IID_IUNITPREFS, kUnitPrefsImpl}});
    m.AddIn(kDocWorkSpaceBoss, {{IID_IUNITPREFS, kUnitPrefsImpl}});
});
}  // namespace

IPMUnknown* QueryPreferences(PMIID iid, const IPMUnknown* object) {
    // The document the object belongs to: itself, or the root of its database.
    IDataBase* db = object ? ::GetDataBase(object) : nullptr;
    InterfacePtr<IDocument> doc(object, IID_IDOCUMENT);
    if (!doc && db) doc = InterfacePtr<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT);
    if (doc) {
        // The document's own workspace comes first, so its settings win over the session's. If it
        // does not provide the interface asked for, the search goes on to the session.
        UIDRef ws = doc->GetDocWorkSpace();
        if (IPMUnknown* p = host::InstantiateInterface(ws.GetDataBase(), ws.GetUID(), iid)) return p;
    }
    if (!gSession) return nullptr;
    InterfacePtr<IWorkspace> sessionWS(gSession->QueryWorkspace());
    return sessionWS ? sessionWS->QueryInterface(iid) : nullptr;
}
