// The set-page-item-label-info command: applies the flagged label facts of
// its change record to every listed page item. It keeps, for every item it
// changed, the facts before and after, and its undo and redo put back
// exactly those items, also when Do skipped an item or stopped early. An
// item without label facts stops it with a failure.
#include "ITWTGLabelInfo.h"
#include "TWTGLabelFacts.h"
#include "TWTGTrace.h"
#include "base/K2Vector.h"
#include "commands/Command.h"
#include "commands/ErrorUtils.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace {
const char* const kFile = "TWTGSetPageitemLabelInfoCmd";

// Which facts a change record carries: each flagged fact of the record goes
// to an item, in the table's order.
struct Flagged {
#define TWTG_LABEL_INFO_FLAGGED(kind, Name, ...) bool16 f##Name = kFalse;
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_FLAGGED)
#undef TWTG_LABEL_INFO_FLAGGED

    static Flagged Of(ITWTGLabelInfo* record) {
        Flagged flagged;
#define TWTG_LABEL_INFO_FLAG_OF(kind, Name, Type, Flag, ...) flagged.f##Name = record->Flag();
        TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_FLAG_OF)
#undef TWTG_LABEL_INFO_FLAG_OF
        return flagged;
    }

    void Apply(ITWTGLabelInfo* record, ITWTGLabelInfo* item) const {
#define TWTG_LABEL_INFO_APPLY_VALUE(Name, Type, Flag, Get, Set, ...) \
    if (f##Name) item->Set(record->Get());
#define TWTG_LABEL_INFO_APPLY_PAIR(Name, Type, Flag, Get, Set, Place, Since, Stream, Default, Name2, Get2) \
    if (f##Name) {                                                                                        \
        const Type first = record->Get();                                                                 \
        const Type second = record->Get2();                                                               \
        item->Set(first, second);                                                                         \
    }
#define TWTG_LABEL_INFO_APPLY(...) TWTG_LABEL_INFO_KIND(TWTG_LABEL_INFO_APPLY, __VA_ARGS__)
        TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_APPLY)
#undef TWTG_LABEL_INFO_APPLY
#undef TWTG_LABEL_INFO_APPLY_VALUE
#undef TWTG_LABEL_INFO_APPLY_PAIR
    }
};
}  // namespace

class TWTGSetPageitemLabelInfoCmd : public Command {
public:

    explicit TWTGSetPageitemLabelInfoCmd(IPMUnknown* boss) : Command(boss) {}
    ~TWTGSetPageitemLabelInfoCmd() override = default;

protected:
    bool16 LowMemIsOK() const override { return kFalse; }
    void Do() override;
    bool16 HasOwnUndo() const override { return kTrue; }
    void Undo() override { Put(fBeforeData); }
    void Redo() override { Put(fAfterData); }
    void DoNotify() override {}
    PMString* CreateName() override { return new PMString("Set Label", PMString::kTranslateDuringCall); }

private:
    void Put(const K2Vector<TWTGLabelFacts>& data);

    K2Vector<TWTGLabelFacts> fBeforeData;
    K2Vector<TWTGLabelFacts> fAfterData;
    // The items Do changed, in step with the two lists.
    K2Vector<UID> fChangedItems;
};

void TWTGSetPageitemLabelInfoCmd::Do() {
    InterfacePtr<ITWTGLabelInfo> record(this, IID_ITWTGLABELINFO);
    if (!record) {
        TW_FAIL(kFile);
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
    }
    const UIDList* items = GetItemList();
    if (!items || items->IsEmpty()) {
        TW_WARN(kFile, "The itemList is nil or empty");
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
    }
    fBeforeData.clear();
    fAfterData.clear();
    fChangedItems.clear();
    // Taken once: the record's getters clear its flags, yet every item gets the same fields.
    const Flagged flagged = Flagged::Of(record);

    for (int32 i = 0; i < items->Length(); ++i) {
        UIDRef ref = items->GetRef(i);
        if (!ref.GetDataBase() || ref.GetUID() == kInvalidUID || !ref.GetDataBase()->IsValidUID(ref.GetUID())) {
            TW_WARN(kFile, "Invalid UIDRef");
            continue;
        }
        InterfacePtr<ITWTGLabelInfo> info(ref, IID_ITWTGLABELINFO);
        if (!info) {
            // Stopped partway: the items already changed stay changed (undo
            // takes them back), and the caller learns that the rest were not.
            TW_FAIL(kFile);
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            break;
        }
        fBeforeData.push_back(TWTGLabelFacts::ReadFrom(info));
        flagged.Apply(record, info);
        fAfterData.push_back(TWTGLabelFacts::ReadFrom(info));
        fChangedItems.push_back(ref.GetUID());
    }
}

void TWTGSetPageitemLabelInfoCmd::Put(const K2Vector<TWTGLabelFacts>& data) {
    const UIDList* items = GetItemList();
    if (!items || items->IsEmpty()) {
        TW_WARN(kFile, "The itemList is nil or empty");
        return;
    }
    IDataBase* db = items->GetDataBase();
    for (size_t i = 0; i < fChangedItems.size() && i < data.size(); ++i) {
        UID uid = fChangedItems[i];
        if (!db || !db->IsValidUID(uid)) {
            TW_WARN(kFile, "Invalid UIDRef");
            continue;
        }
        InterfacePtr<ITWTGLabelInfo> info(db, uid, IID_ITWTGLABELINFO);
        if (!info) {
            TW_FAIL(kFile);
            return;
        }
        data[i].WriteTo(info);
    }
}

CREATE_PMINTERFACE(TWTGSetPageitemLabelInfoCmd, kTWTGSetPageitemLabelInfoCmdImpl);
