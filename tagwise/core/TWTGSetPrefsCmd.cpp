// The set-preferences command: copies the flagged settings of its change
// record to the preferences named by its item list.
#include <algorithm>
#include <memory>
#include <vector>

#include "ITWTGPrefs.h"
#include "TWTGID.h"
#include "TWTGPrefs.h"
#include "TWTGPrefsCopy.h"
#include "TWTGTrace.h"
#include "commands/Command.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace {
const char* const kFile = "TWTGSetPrefsCmd";

// Every setting and the data version of one preferences object.
struct PrefsState {
    PrefsState() : fValues(new TWTGPrefs(nullptr)) {}
    std::unique_ptr<TWTGPrefs> fValues;
    int16 fDataVersion = kTWTGPrefsNeverReadVersion;
};
}  // namespace

class TWTGSetPrefsCmd : public Command {
public:
    explicit TWTGSetPrefsCmd(IPMUnknown* boss) : Command(boss) { SetUndoability(kRegularUndo); }
    ~TWTGSetPrefsCmd() override = default;

protected:
    bool16 LowMemIsOK() const override { return kFalse; }
    void Do() override;
    // The application preferences take a stream only once, so the host's
    // restore from stream bytes cannot undo them (nor does it rewrite the
    // external file): the command keeps the values before and after Do.
    bool16 HasOwnUndo() const override { return kTrue; }
    void Undo() override { Restore(fBefore); }
    void Redo() override { Restore(fAfter); }
    void DoNotify() override {}
    PMString* CreateName() override { return new PMString("Set Tagwise Preferences", PMString::kNoTranslate); }

private:
    ITWTGPrefs* QueryTarget(bool trace);
    static void Take(ITWTGPrefs* target, PrefsState& state);
    void Restore(const PrefsState& state);
    static void Apply(ITWTGPrefs* record, ITWTGPrefs* target);

    PrefsState fBefore;
    PrefsState fAfter;
    bool fDone = false;
};

ITWTGPrefs* TWTGSetPrefsCmd::QueryTarget(bool trace) {
    const UIDList* items = GetItemList();
    if (!items || items->IsEmpty()) {
        if (trace) TW_WARN(kFile, "The itemList is nil or empty");
        return nullptr;
    }
    UIDRef ref = items->GetRef(0);
    if (!ref.GetDataBase() || ref.GetUID() == kInvalidUID || !ref.GetDataBase()->IsValidUID(ref.GetUID())) {
        if (trace) TW_WARN(kFile, "Invalid UIDRef");
        return nullptr;
    }
    InterfacePtr<ITWTGPrefs> target(ref, IID_ITWTGPREFS);
    if (!target) TW_FAIL(kFile);
    return target.forget();
}

void TWTGSetPrefsCmd::Take(ITWTGPrefs* target, PrefsState& state) {
    TWTGCopyPrefs(target, state.fValues.get());
    state.fDataVersion = target->GetDataVersion();
}

void TWTGSetPrefsCmd::Restore(const PrefsState& state) {
    if (!fDone) return;
    InterfacePtr<ITWTGPrefs> target(QueryTarget(false));
    if (!target) return;
    TWTGCopyPrefs(state.fValues.get(), target);
    target->RestoreDataVersion(state.fDataVersion);
}

void TWTGSetPrefsCmd::Do() {
    InterfacePtr<ITWTGPrefs> record(this, IID_ITWTGPREFS);
    if (!record) {
        TW_FAIL(kFile);
        return;
    }
    InterfacePtr<ITWTGPrefs> target(QueryTarget(true));
    if (!target) return;
    Take(target, fBefore);
    Apply(record, target);
    if (record->resetDataVersionChanged()) target->resetDataVersion();
    // Last, so that a reset overrides the settings copied above.
    if (record->isResetPrefsChanged()) target->resetPrefs();
    Take(target, fAfter);
    fDone = true;
}

namespace {
using twtg::PrefsField;

// Copies one setting from the record to the target when the record flags it.
using ApplyOne = void (*)(ITWTGPrefs* record, ITWTGPrefs* target);
#define TWTG_PREFS_APPLY_VALUE(Name, Type, Get, Set, Flag, Param) \
    [](ITWTGPrefs* record, ITWTGPrefs* target) {                  \
        if (record->Flag()) target->Set(record->Get());           \
    },
#define TWTG_PREFS_APPLY_STYLES TWTG_PREFS_APPLY_VALUE
#define TWTG_PREFS_APPLY_COLOR(Name, Type, Get, Set, Flag, Param) \
    [](ITWTGPrefs* record, ITWTGPrefs* target) {                  \
        if (!record->Flag()) return;                              \
        PMReal c = 0, m = 0, y = 0, k = 0;                        \
        record->Get(c, m, y, k);                                  \
        target->Set(c, m, y, k);                                  \
    },
#define TWTG_PREFS_APPLY(...) TWTG_PREFS_KIND(TWTG_PREFS_APPLY, __VA_ARGS__)
const ApplyOne kApplyOne[] = {TWTG_PREFS_FIELDS(TWTG_PREFS_APPLY)};
#undef TWTG_PREFS_APPLY
#undef TWTG_PREFS_APPLY_VALUE
#undef TWTG_PREFS_APPLY_STYLES
#undef TWTG_PREFS_APPLY_COLOR
static_assert(sizeof(kApplyOne) / sizeof(kApplyOne[0]) == twtg::kPrefsFieldCount, "one apply step per setting");

// The settings are applied in table order, except these, each of which is
// applied right after the one it names (in this list's order).
struct ApplyAfter {
    PrefsField fSetting;
    PrefsField fAfter;
};
constexpr ApplyAfter kApplyExceptions[] = {
    {PrefsField::NoBGColor, PrefsField::Margin},
    {PrefsField::UsePageMargin, PrefsField::InnerMargin},
    // The three colours after the layer name.
    {PrefsField::BGColor, PrefsField::LayerName},
    {PrefsField::StrokeColor, PrefsField::BGColor},
    {PrefsField::FontColor, PrefsField::StrokeColor},
    // The report's link status and last-modified columns after its file path.
    {PrefsField::UseRapportLinkStatus, PrefsField::UseRapportFilePath},
    {PrefsField::UseRapportLastModified, PrefsField::UseRapportLinkStatus},
    {PrefsField::LabelStrings, PrefsField::RapportStrings},
};

std::vector<PrefsField> MakeApplyOrder() {
    std::vector<PrefsField> order;
    for (int32 i = 0; i < twtg::kPrefsFieldCount; ++i) {
        const auto f = static_cast<PrefsField>(i);
        bool moved = false;
        for (const ApplyAfter& e : kApplyExceptions) moved = moved || e.fSetting == f;
        if (!moved) order.push_back(f);
    }
    for (const ApplyAfter& e : kApplyExceptions)
        order.insert(std::find(order.begin(), order.end(), e.fAfter) + 1, e.fSetting);
    return order;
}

const std::vector<PrefsField>& ApplyOrder() {
    static const std::vector<PrefsField> order = MakeApplyOrder();
    return order;
}
}  // namespace

// The flagged settings, in the order the preferences expect them.
void TWTGSetPrefsCmd::Apply(ITWTGPrefs* record, ITWTGPrefs* target) {
    for (PrefsField f : ApplyOrder()) kApplyOne[static_cast<int32>(f)](record, target);
}

CREATE_PMINTERFACE(TWTGSetPrefsCmd, kTWTGSetPrefsCmdImpl);
