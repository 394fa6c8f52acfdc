// The set-document-preferences command: changes a document's labelling state
// and switches the document observer with the enabled flag. It keeps the
// state before and after Do for its own undo and redo.
#include "ITWTGDocPrefs.h"
#include "TWTGTrace.h"
#include "commands/Command.h"
#include "commands/IObserver.h"
#include "document/IDocument.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace {
const char* const kFile = "TWTGSetDocPrefsCmd";
}

class TWTGSetDocPrefsCmd : public Command {
public:
    explicit TWTGSetDocPrefsCmd(IPMUnknown* boss) : Command(boss) {}
    ~TWTGSetDocPrefsCmd() override = default;

protected:
    bool16 LowMemIsOK() const override { return kFalse; }
    void Do() override;
    bool16 HasOwnUndo() const override { return kTrue; }
    // Undo and Redo share Put and differ only in the saved pair they pass, so a new setting needs
    // a before field, an after field and a line in Put.
    void Undo() override { Put(fBeforeEnabled, fBeforeLabelMap); }
    void Redo() override { Put(fAfterEnabled, fAfterLabelMap); }
    void DoNotify() override {}
    PMString* CreateName() override { return new PMString("Set Tagwise Doc Prefs", PMString::kTranslateDuringCall); }

private:
    // The record and the target, after the checks every operation makes.
    bool Query(InterfacePtr<ITWTGDocPrefs>& record, InterfacePtr<ITWTGDocPrefs>& target);
    void Put(bool16 enabled, const LabelMap& map);
    static void SwitchObserver(ITWTGDocPrefs* target, bool16 enabled);

    bool16 fBeforeEnabled = kFalse;
    bool16 fAfterEnabled = kFalse;
    LabelMap fBeforeLabelMap;
    LabelMap fAfterLabelMap;
};

bool TWTGSetDocPrefsCmd::Query(InterfacePtr<ITWTGDocPrefs>& record, InterfacePtr<ITWTGDocPrefs>& target) {
    // The same interface serves two roles: on the command itself it is the change record with its
    // flags, on the listed item it is the state to change.
    record = InterfacePtr<ITWTGDocPrefs>(this, IID_ITWTGDOCPREFS);
    if (!record) {
        TW_FAIL(kFile);
        return false;
    }
    const UIDList* items = GetItemList();
    if (!items || items->IsEmpty()) {
        TW_WARN(kFile, "The itemList is nil or empty");
        return false;
    }
    // Only the first listed item is used; further entries have no effect.
    UIDRef ref = items->GetRef(0);
    // The database is tested first because the last test calls through it.
    if (!ref.GetDataBase() || ref.GetUID() == kInvalidUID || !ref.GetDataBase()->IsValidUID(ref.GetUID())) {
        TW_WARN(kFile, "Invalid UIDRef");
        return false;
    }
    target = InterfacePtr<ITWTGDocPrefs>(ref, IID_ITWTGDOCPREFS);
    if (!target) {
        TW_FAIL(kFile);
        return false;
    }
    return true;
}

void TWTGSetDocPrefsCmd::Do() {
    InterfacePtr<ITWTGDocPrefs> record, target;
    if (!Query(record, target)) return;
    // Both values are saved before any setter runs, since undo has no other source for them.
    fBeforeEnabled = target->GetEnabled();
    fBeforeLabelMap = target->GetLabelMap();
    // The after state starts as a copy of the before state, so a setting that is not flagged is
    // redone to its old value. With only the label map flagged on an enabled document,
    // fAfterEnabled stays kTrue and Redo writes kTrue again.
    fAfterEnabled = fBeforeEnabled;
    fAfterLabelMap = fBeforeLabelMap;
    if (record->GetChangeEnabled()) {
        fAfterEnabled = record->GetEnabled();
        target->SetEnabled(fAfterEnabled);
    }
    if (record->GetChangeLabelMap()) {
        fAfterLabelMap = record->GetLabelMap();
        target->SetLabelMap(fAfterLabelMap);
    }
    // The observer is touched only on a real change: flagging kTrue on a document that is already
    // enabled does not reach it.
    if (fAfterEnabled != fBeforeEnabled) SwitchObserver(target, fAfterEnabled);
}

void TWTGSetDocPrefsCmd::Put(bool16 enabled, const LabelMap& map) {
    InterfacePtr<ITWTGDocPrefs> record, target;
    // The target is looked up again on every undo and redo instead of being held from Do, so an
    // item that is no longer valid is left alone.
    if (!Query(record, target)) return;
    target->SetEnabled(enabled);
    target->SetLabelMap(map);
    // Unlike Do, this sets the observer even when the flag did not change, which brings it in line
    // with the restored value.
    SwitchObserver(target, enabled);
}

// The document observer sits on the document, the root of the target's database.
void TWTGSetDocPrefsCmd::SwitchObserver(ITWTGDocPrefs* target, bool16 enabled) {
    // A missing database, document or observer ends this without a trace; the preferences already
    // written to the target stay as set.
    IDataBase* db = ::GetDataBase(target);
    if (!db) return;
    InterfacePtr<IDocument> doc(db, db->GetRootUID(), IID_IDOCUMENT);
    if (!doc) return;
    InterfacePtr<IObserver> observer(doc, IID_ITWTGDOCOBSERVER);
    if (observer) observer->SetEnabled(enabled);
}

CREATE_PMINTERFACE(TWTGSetDocPrefsCmd, kTWTGSetDocPrefsCmdImpl);
