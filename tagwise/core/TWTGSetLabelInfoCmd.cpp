// The set-label-marker command: sets the label marker of the first listed
// page item. Its undo and redo are the host's restore of the marked data.
#include "ITWTGLabel.h"
#include "TWTGTrace.h"
#include "commands/Command.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace {
const char* const kFile = "TWTGSetLabelInfoCmd";
}

class TWTGSetLabelInfoCmd : public Command {
public:
    // No before or after values are kept in this class, so undo depends on this setting and the
    // empty Undo and Redo below. State changed outside the host's marked data would not come back.
    explicit TWTGSetLabelInfoCmd(IPMUnknown* boss) : Command(boss) { SetUndoability(kRegularUndo); }
    ~TWTGSetLabelInfoCmd() override = default;

protected:
    bool16 LowMemIsOK() const override { return kFalse; }
    void Do() override;
    void Undo() override {}
    void Redo() override {}
    void DoNotify() override {}
    PMString* CreateName() override { return new PMString("Set Tagwise Item Prefs", PMString::kNoTranslate); }
};

void TWTGSetLabelInfoCmd::Do() {
    // The command's own label interface is the change record; the page item's is the target.
    InterfacePtr<ITWTGLabel> record(this, IID_ITWTGLABEL);
    if (!record) {
        TW_FAIL(kFile);
        return;
    }
    const UIDList* items = GetItemList();
    // An empty list or an invalid item ends the command without a trace, while a missing interface
    // is traced as a failure.
    if (!items || items->IsEmpty()) return;
    UIDRef ref = items->GetRef(0);
    if (!ref.GetDataBase() || ref.GetUID() == kInvalidUID || !ref.GetDataBase()->IsValidUID(ref.GetUID())) return;
    InterfacePtr<ITWTGLabel> target(ref, IID_ITWTGLABEL);
    if (!target) {
        TW_FAIL(kFile);
        return;
    }
    // The changed flag decides, not the value: a record that holds a marker but is not flagged
    // leaves the page item untouched.
    if (record->isLabelValueChanged()) target->setIsLabel(record->isLabel());
}

CREATE_PMINTERFACE(TWTGSetLabelInfoCmd, kTWTGSetLabelInfoCmdImpl);
