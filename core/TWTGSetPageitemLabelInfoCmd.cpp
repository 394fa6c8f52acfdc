// The set-page-item-label-info command: applies the flagged label facts of
// its change record to every listed page item. It keeps, for every item it
// changed, the facts before and after, and its undo and redo put back
// exactly those items, also when Do skipped an item or stopped early.
#include "ITWTGLabelInfo.h"
#include "TWTGTrace.h"
#include "base/K2Vector.h"
#include "commands/Command.h"
#include "commands/ErrorUtils.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace {
const char* const kFile = "TWTGSetPageitemLabelInfoCmd";
}

class TWTGSetPageitemLabelInfoCmd : public Command {
public:
    // A full copy of one item's facts.
    struct MyData {
        // These defaults do not reach an item, because Read overwrites each of them. A field added
        // here must also be added to Read and Write, or undo would lose it.
        UID fLabelUID = kInvalidUID;
        UID fLabelStoryUID = kInvalidUID;
        PMRect fOldBBox;
        PMRect fOldLabelBBox;
        bool16 fNoLabel = kFalse;
        bool16 fMoveLabelRelative = kFalse;
        bool16 fUnlocked = kFalse;
        PMPoint fMoveLabelRelativeVector;
        int16 fMoveLabelRelativeTo = -1;
        PMString fComment;
        PMString fImageName;
    };

    explicit TWTGSetPageitemLabelInfoCmd(IPMUnknown* boss) : Command(boss) {}
    ~TWTGSetPageitemLabelInfoCmd() override = default;

protected:
    bool16 LowMemIsOK() const override { return kFalse; }
    void Do() override;
    // The command restores the facts itself from its two lists, which is why Undo and Redo are
    // both just a call to Put.
    bool16 HasOwnUndo() const override { return kTrue; }
    void Undo() override { Put(fBeforeData); }
    void Redo() override { Put(fAfterData); }
    void DoNotify() override {}
    PMString* CreateName() override { return new PMString("Set Label", PMString::kTranslateDuringCall); }

private:
    static MyData Read(ITWTGLabelInfo* info);
    static void Write(ITWTGLabelInfo* info, const MyData& d);
    void Put(const K2Vector<MyData>& data);

    // Entry i of both lists and of fChangedItems belongs to the same item. That is not its
    // position in the command's item list once Do has skipped one.
    K2Vector<MyData> fBeforeData;
    K2Vector<MyData> fAfterData;
    // The items Do changed, in step with the two lists.
    K2Vector<UID> fChangedItems;
    // These flags matter only while Do runs. Put ignores them, since it writes back complete
    // copies.
    bool16 fChangeLabelUID = kFalse;
    bool16 fChangeOldBBox = kFalse;
    bool16 fChangeNoLabel = kFalse;
    bool16 fChangeMoveLabelRelative = kFalse;
    bool16 fChangeMoveLabelRelativeVector = kFalse;
    bool16 fChangeUnlocked = kFalse;
    bool16 fChangeOldLabelBBox = kFalse;
    bool16 fChangeComment = kFalse;
    bool16 fChangeMoveLabelRelativeTo = kFalse;
    bool16 fChangeImageName = kFalse;
};

// Takes the complete copy that Do stores before and after changing an item. It must cover each
// fact that Write sets, since one left out here would be put back as its default.
TWTGSetPageitemLabelInfoCmd::MyData TWTGSetPageitemLabelInfoCmd::Read(ITWTGLabelInfo* info) {
    MyData d;
    d.fLabelUID = info->GetLabelUID();
    d.fLabelStoryUID = info->GetLabelStoryUID();
    d.fOldBBox = info->GetOldBBox();
    d.fOldLabelBBox = info->GetOldLabelBBox();
    d.fNoLabel = info->GetNoLabel();
    d.fMoveLabelRelative = info->GetMoveLabelRelative();
    d.fUnlocked = info->GetUnlocked();
    d.fMoveLabelRelativeVector = info->GetMoveLabelRelativeVector();
    d.fMoveLabelRelativeTo = info->GetMoveLabelRelativeTo();
    d.fComment = info->GetComment();
    d.fImageName = info->GetImageName();
    return d;
}

// Sets all the facts, whether or not Do changed them. This is harmless for the others, because the
// copy holds the value the item had at that moment.
void TWTGSetPageitemLabelInfoCmd::Write(ITWTGLabelInfo* info, const MyData& d) {
    info->SetLabelUID(d.fLabelUID, d.fLabelStoryUID);
    info->SetOldBBox(d.fOldBBox);
    info->SetNoLabel(d.fNoLabel);
    info->SetMoveLabelRelative(d.fMoveLabelRelative);
    info->SetMoveLabelRelativeVector(d.fMoveLabelRelativeVector);
    info->SetMoveLabelRelativeTo(d.fMoveLabelRelativeTo);
    info->SetUnlocked(d.fUnlocked);
    info->SetOldLabelBBox(d.fOldLabelBBox);
    info->SetComment(d.fComment);
    info->SetImageName(d.fImageName);
}

void TWTGSetPageitemLabelInfoCmd::Do() {
    // The record is the same interface as on the page items, but on the command itself. It carries
    // the new values and the flags that say which of them count.
    InterfacePtr<ITWTGLabelInfo> record(this, IID_ITWTGLABELINFO);
    if (!record) {
        TW_FAIL(kFile);
        // Nothing has been changed yet, so the command fails as a whole. The same holds for an
        // empty item list below.
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
    }
    const UIDList* items = GetItemList();
    if (!items || items->IsEmpty()) {
        TW_WARN(kFile, "The itemList is nil or empty");
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
    }
    // Do starts from empty lists, so entries of an earlier run cannot shift the new ones out of
    // step.
    fBeforeData.clear();
    fAfterData.clear();
    fChangedItems.clear();
    // Taken once: the record's getters clear its flags, yet every item gets the same fields.
    fChangeLabelUID = record->GetChangeLabelUID();
    fChangeOldBBox = record->GetChangeOldBBox();
    fChangeNoLabel = record->GetChangeNoLabel();
    fChangeMoveLabelRelative = record->GetChangeMoveLabelRelative();
    fChangeMoveLabelRelativeVector = record->GetChangeMoveLabelRelativeVector();
    fChangeUnlocked = record->GetChangeUnlocked();
    fChangeOldLabelBBox = record->GetChangeOldLabelBBox();
    fChangeComment = record->GetChangeComment();
    fChangeMoveLabelRelativeTo = record->GetChangeMoveLabelRelativeTo();
    fChangeImageName = record->GetChangeImageName();

    for (int32 i = 0; i < items->Length(); ++i) {
        UIDRef ref = items->GetRef(i);
        // A bad reference costs only its own item. With items A, bad, C the lists hold A and C at
        // 0 and 1, and Put finds C through fChangedItems[1] and not through place 2 of the item
        // list.
        if (!ref.GetDataBase() || ref.GetUID() == kInvalidUID || !ref.GetDataBase()->IsValidUID(ref.GetUID())) {
            TW_WARN(kFile, "Invalid UIDRef");
            continue;
        }
        InterfacePtr<ITWTGLabelInfo> info(ref, IID_ITWTGLABELINFO);
        if (!info) {
            TW_FAIL(kFile);
            break;
        }
        // The copy must be taken before the first setter runs. It also comes after the last test
        // that can leave this pass, so from here on all three lists get their entry.
        fBeforeData.push_back(Read(info));
        // One flag covers both UIDs, because the setter takes label and story as a pair.
        if (fChangeLabelUID) {
            UID label = record->GetLabelUID();
            UID story = record->GetLabelStoryUID();
            info->SetLabelUID(label, story);
        }
        if (fChangeOldBBox) info->SetOldBBox(record->GetOldBBox());
        if (fChangeNoLabel) info->SetNoLabel(record->GetNoLabel());
        if (fChangeMoveLabelRelative) info->SetMoveLabelRelative(record->GetMoveLabelRelative());
        if (fChangeMoveLabelRelativeVector) info->SetMoveLabelRelativeVector(record->GetMoveLabelRelativeVector());
        if (fChangeMoveLabelRelativeTo) info->SetMoveLabelRelativeTo(record->GetMoveLabelRelativeTo());
        if (fChangeUnlocked) info->SetUnlocked(record->GetUnlocked());
        if (fChangeOldLabelBBox) info->SetOldLabelBBox(record->GetOldLabelBBox());
        if (fChangeComment) info->SetComment(record->GetComment());
        if (fChangeImageName) info->SetImageName(record->GetImageName());
        // Read back from the item and not from the record, since unflagged facts keep the item's
        // own values. If only the comment is flagged, this copy equals the one before except for
        // the comment, and redo restores just that state.
        fAfterData.push_back(Read(info));
        fChangedItems.push_back(ref.GetUID());
    }
}

// Common body of undo and redo: writes data[i] to the item fChangedItems[i]. The caller's choice
// of list decides the direction.
void TWTGSetPageitemLabelInfoCmd::Put(const K2Vector<MyData>& data) {
    const UIDList* items = GetItemList();
    if (!items || items->IsEmpty()) {
        TW_WARN(kFile, "The itemList is nil or empty");
        return;
    }
    // Do kept bare UIDs, so the database has to come from the item list. All changed items are
    // looked up in this one.
    IDataBase* db = items->GetDataBase();
    for (size_t i = 0; i < fChangedItems.size() && i < data.size(); ++i) {
        UID uid = fChangedItems[i];
        if (!db || !db->IsValidUID(uid)) {
            TW_WARN(kFile, "Invalid UIDRef");
            // An item that no longer exists is passed over. The index still advances, so the
            // remaining items get their own copies.
            continue;
        }
        InterfacePtr<ITWTGLabelInfo> info(db, uid, IID_ITWTGLABELINFO);
        if (!info) {
            TW_FAIL(kFile);
            return;
        }
        Write(info, data[i]);
    }
}

CREATE_PMINTERFACE(TWTGSetPageitemLabelInfoCmd, kTWTGSetPageitemLabelInfoCmdImpl);
