/*
 * Carries out the label operations on the current layout selection: asking about labels, locking,
 * resetting, showing and hiding them. Each operation starts from GetLabelInfoItems, which turns
 * the selection into the frames that carry label facts, and reaches the label frames from there
 * through LabelFrameOf. Changes go through host commands issued by the small helpers at the top.
 * State lives in three places that have to agree: the facts on each labelled frame, the label
 * frame itself and the document's label map, whose pairs run from label frame to labelled frame.
 */
#include "TWTGSuiteLayoutCSB.h"

#include <functional>

#include "ITWTGDocPrefs.h"
#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "base/PMRect.h"
#include "commands/CmdUtils.h"
#include "commands/IIntData.h"
#include "commands/IObserver.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "layout/ILockPosition.h"
#include "links/IDataLinkReference.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "selection/ILayoutTarget.h"

CREATE_PMINTERFACE(TWTGSuiteLayoutCSB, kTWTGSuiteLayoutCSBImpl);

namespace {
const char* const kFile = "TWTGSuiteLayoutCSB";

bool CarriesLabelInfo(IDataBase* db, UID uid) {
    InterfacePtr<ITWTGLabelInfo> facts(db, uid, UseDefaultIID());
    return facts != nullptr;
}

// An item that carries a link reference: a placed image inside its frame.
bool IsPlacedImage(IDataBase* db, UID uid) {
    InterfacePtr<IDataLinkReference> ref(db, uid, UseDefaultIID());
    return ref != nullptr;
}

// The label frame of an item with label facts, when it still exists.
UID LabelFrameOf(IDataBase* db, UID item) {
    InterfacePtr<ITWTGLabelInfo> facts(db, item, UseDefaultIID());
    if (!facts) return kInvalidUID;
    UID label = facts->GetLabelUID();
    // The facts can still name a label frame that has been deleted, so the UID is checked against
    // the database before it is used.
    return label != kInvalidUID && db->IsValidUID(label) ? label : kInvalidUID;
}

UIDList LabelFramesOf(const UIDList& items) {
    UIDList frames(items.GetDataBase());
    for (UID item : items.UIDs()) {
        UID label = LabelFrameOf(items.GetDataBase(), item);
        // Items without a label frame drop out, and a frame named by two items is listed once, so
        // the result can be shorter than the input.
        if (label != kInvalidUID && !frames.Contains(label)) frames.Append(label);
    }
    return frames;
}

// One label-facts command on the items, filled by `fill`.
ErrorCode IssueLabelFacts(const UIDList& items, const std::function<void(ITWTGLabelInfo*)>& fill) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetPageitemLabelInfoCmdBoss));
    if (!cmd) {
        TW_FAIL(kFile);
        return kFailure;
    }
    InterfacePtr<ITWTGLabelInfo> record(cmd, UseDefaultIID());
    if (!record) {
        TW_FAIL(kFile);
        return kFailure;
    }
    cmd->SetItemList(items);
    // The values are written to the command's own record, not to the items, so this has to come
    // before the command is processed.
    fill(record);
    return CmdUtils::ProcessCommand(cmd);
}

// A lock of 1 locks the frames in position and 0 frees them.
ErrorCode IssueLock(const UIDList& frames, int32 lock) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLockPositionCmdBoss));
    InterfacePtr<IIntData> data(cmd, UseDefaultIID());
    if (!data) {
        TW_FAIL(kFile);
        return kFailure;
    }
    cmd->SetItemList(frames);
    data->Set(lock);
    return CmdUtils::ProcessCommand(cmd);
}

ErrorCode IssueDelete(const UIDList& frames) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteCmdBoss));
    if (!cmd) {
        TW_FAIL(kFile);
        return kFailure;
    }
    cmd->SetItemList(frames);
    return CmdUtils::ProcessCommand(cmd);
}

// Pauses the document observer for a scope; restores it only when it was on.
class ObserverPause {
public:
    // A nil observer, or one already switched off, makes the pause do nothing, so an observer that
    // somebody else had paused is not switched on at the end.
    explicit ObserverPause(IObserver* observer) : fObserver(observer), fWasOn(observer && observer->IsEnabled()) {
        if (fWasOn) fObserver->SetEnabled(kFalse);
    }
    ~ObserverPause() {
        if (fWasOn) fObserver->SetEnabled(kTrue);
    }
    // A copy would switch the observer back on when the first of the two goes, while the other
    // still counts on the pause.
    ObserverPause(const ObserverPause&) = delete;
    ObserverPause& operator=(const ObserverPause&) = delete;

private:
    // Held without a reference: the caller's own pointer has to outlive the pause.
    IObserver* fObserver;
    bool fWasOn;
};
}  // namespace

UIDList TWTGSuiteLayoutCSB::GetLabelInfoItems() {
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    if (!target) {
        TW_FAIL(kFile);
        return UIDList();
    }
    UIDList selected = target->GetUIDList(IID_IHIERARCHY);
    if (selected.IsEmpty()) return UIDList();
    IDataBase* db = selected.GetDataBase();
    UIDList result(db);
    if (!db) return result;

    LabelMap map;
    InterfacePtr<IDocument> document(db, db->GetRootUID(), UseDefaultIID());
    InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(document));
    if (docPrefs)
        map = docPrefs->GetLabelMap();
    else
        TW_FAIL(kFile);  // no labelling state: no label frame is recognised as one

    // The label map is asked first, so a selected label frame leads to the frame it labels. With a
    // pair from 210 to 180 in the map, selecting label 210, frame 180 and the image inside 180
    // gives 180 three times, and the check at the end of the loop keeps it once.
    for (UID item : selected.UIDs()) {
        UID candidate = kInvalidUID;
        bool mapped = false;
        for (const auto& pair : map) {
            if (pair.Key() != item) continue;
            candidate = pair.Value();
            mapped = true;
            break;
        }
        if (!mapped) {
            InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
            if (hierarchy) {
                // A placed image stands for its labelled frame. Any other item
                // stands for itself: the parent of a frame inside a group is
                // the group, which carries label facts too but shows none.
                UID parent = hierarchy->GetParentUID();
                if (IsPlacedImage(db, item) && parent != kInvalidUID && CarriesLabelInfo(db, parent))
                    candidate = parent;
                else if (CarriesLabelInfo(db, item))
                    candidate = item;
            }
        }
        if (candidate != kInvalidUID && !result.Contains(candidate)) result.Append(candidate);
    }
    return result;
}

bool16 TWTGSuiteLayoutCSB::IsLabelInfoItem() { return GetLabelInfoItems().IsEmpty() ? kFalse : kTrue; }

ErrorCode TWTGSuiteLayoutCSB::getSelectedUIDs(UIDList& items) {
    items = GetLabelInfoItems();
    return kSuccess;
}

// One locked label among the selected items is enough for a yes; items whose label frame is gone
// are skipped.
bool16 TWTGSuiteLayoutCSB::IsLabelLocked() {
    UIDList items = GetLabelInfoItems();
    for (UID item : items.UIDs()) {
        UID label = LabelFrameOf(items.GetDataBase(), item);
        if (label == kInvalidUID) continue;
        InterfacePtr<ILockPosition> lock(items.GetDataBase(), label, UseDefaultIID());
        if (lock && lock->IsLocked()) return kTrue;
    }
    return kFalse;
}

// One item whose label is not hidden is enough. The answer comes from the facts alone and does not
// require that a label frame exists yet.
bool16 TWTGSuiteLayoutCSB::IsLabelShown() {
    UIDList items = GetLabelInfoItems();
    for (UID item : items.UIDs()) {
        InterfacePtr<ITWTGLabelInfo> facts(items.GetDataBase(), item, UseDefaultIID());
        if (facts && !facts->GetNoLabel()) return kTrue;
    }
    return kFalse;
}

// A lock of 0 unlocks and any other value locks. Locking changes only the position lock of the
// label frames, while unlocking first records the new state in the facts.
ErrorCode TWTGSuiteLayoutCSB::UnlockLabel(int16 lock) {
    UIDList items = GetLabelInfoItems();
    if (items.IsEmpty()) return kFailure;
    IDataBase* db = items.GetDataBase();
    if (lock == 0) {
        // The position reference comes from the document's preferences; without them nothing is changed.
        InterfacePtr<IDocument> document(db, db->GetRootUID(), UseDefaultIID());
        InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(document));
        if (!prefs) {
            TW_FAIL(kFile);
            return kFailure;
        }
        if (IssueLabelFacts(items, [](ITWTGLabelInfo* r) { r->SetUnlocked(kTrue); }) != kSuccess) return kFailure;
        UIDList fixed(db);
        for (UID item : items.UIDs()) {
            InterfacePtr<ITWTGLabelInfo> facts(db, item, UseDefaultIID());
            // Labels that already move relative to their frame keep the reference they have; only
            // the others take the position now set in the preferences.
            if (facts && !facts->GetMoveLabelRelative()) fixed.Append(item);
        }
        if (!fixed.IsEmpty()) {
            int16 relativeTo = prefs->GetRelativeTo();
            if (IssueLabelFacts(fixed, [relativeTo](ITWTGLabelInfo* r) { r->SetMoveLabelRelativeTo(relativeTo); }) !=
                kSuccess)
                return kFailure;
        }
    }
    UIDList frames = LabelFramesOf(items);
    if (!frames.IsEmpty()) IssueLock(frames, lock != 0 ? 1 : 0);
    return kSuccess;
}

// Clears the facts that hold a user's changes: unlocked, moved, hidden and the old box. The label
// frames are locked where they stand; nothing is moved or rebuilt here.
ErrorCode TWTGSuiteLayoutCSB::ResetLabel() {
    UIDList items = GetLabelInfoItems();
    if (items.IsEmpty()) return kFailure;
    ErrorCode err = IssueLabelFacts(items, [](ITWTGLabelInfo* r) {
        r->SetUnlocked(kFalse);
        r->SetMoveLabelRelative(kFalse);
        r->SetNoLabel(kFalse);
        r->SetOldBBox(PMRect(0, 0, 0, 0));
    });
    if (err != kSuccess) return kFailure;
    UIDList frames = LabelFramesOf(items);
    if (!frames.IsEmpty()) IssueLock(frames, 1);
    return kSuccess;
}

ErrorCode TWTGSuiteLayoutCSB::ShowLabel(int16 show) {
    UIDList items = GetLabelInfoItems();
    if (items.IsEmpty()) return kFailure;
    IDataBase* db = items.GetDataBase();
    const bool hiding = show == 0;

    UIDList targets(db);
    for (UID item : items.UIDs()) {
        InterfacePtr<ITWTGLabelInfo> facts(db, item, UseDefaultIID());
        // Only items whose state has to change are taken: a show of 0 picks labels that are not
        // hidden, a show of 1 picks those that are.
        if (facts && facts->GetNoLabel() == show) targets.Append(item);
    }

    InterfacePtr<IObserver> observer(db, db->GetRootUID(), IID_ITWTGDOCOBSERVER);
    if (!observer) {
        TW_FAIL(kFile);
        return kFailure;
    }
    // The document observer stays off for all commands below and comes back on at each return, the
    // early one included. Declared after the observer pointer, the pause is destroyed before that
    // pointer lets go.
    ObserverPause pause(observer);
    InterfacePtr<IDocument> document(observer, UseDefaultIID());
    InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(document));
    if (!docPrefs) {
        TW_FAIL(kFile);
        return kFailure;
    }
    // This is a working copy; pairs erased from it reach the document only through the preferences
    // command at the end.
    LabelMap map = docPrefs->GetLabelMap();

    ErrorCode result = kSuccess;
    if (hiding) {
        UIDList frames = LabelFramesOf(targets);
        UIDList wereLocked(db);
        // The locks are noted before the unlocking below, since afterwards there would be no
        // telling which frames to lock again.
        for (UID frame : frames.UIDs()) {
            InterfacePtr<ILockPosition> lockState(db, frame, UseDefaultIID());
            if (lockState && lockState->IsLocked()) wereLocked.Append(frame);
        }
        if (!frames.IsEmpty()) {
            IssueLock(frames, 0);
            IssueDelete(frames);
        }
        // Frames that could not be deleted get their lock back.
        UIDList relock(db);
        for (UID frame : wereLocked.UIDs())
            if (db->IsValidUID(frame)) relock.Append(frame);
        if (!relock.IsEmpty()) IssueLock(relock, 1);
        // A label whose frame is still there keeps everything it had.
        UIDList forgotten(db);
        for (UID target : targets.UIDs()) {
            // Whether the deletion worked is judged by the frame itself. If labels 210 and 220 of
            // frames 180 and 190 were to go and 220 is still there, 180 is forgotten along with
            // its pair, while 190 keeps its facts and the result becomes a failure.
            UID label = LabelFrameOf(db, target);
            if (label != kInvalidUID && frames.Contains(label)) {
                result = kFailure;
                continue;
            }
            forgotten.Append(target);
            for (auto it = map.begin(); it != map.end(); ++it) {
                if (it->Value() != target) continue;
                map.erase(it);
                // The iterator is not used again after the erase, so the loop has to stop here.
                break;
            }
        }
        targets = forgotten;
    }
    // Both directions clear the label and story UIDs. Showing only lifts the hidden flag; no label
    // frame is built here.
    if (!targets.IsEmpty()) {
        const bool16 noLabel = hiding ? kTrue : kFalse;
        IssueLabelFacts(targets, [noLabel](ITWTGLabelInfo* r) {
            r->SetNoLabel(noLabel);
            r->SetLabelUID(kInvalidUID, kInvalidUID);
        });
    }
    // Showing erases no pairs, so the map is recorded only after hiding.
    if (hiding) {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetDocPrefsCmd(docPrefs));
        InterfacePtr<ITWTGDocPrefs> record(cmd, UseDefaultIID());
        if (record) {
            record->SetLabelMap(map);
            // A map not recorded keeps the hidden labels' pairs, which the next run drops.
            (void)CmdUtils::ProcessCommand(cmd);
        } else {
            TW_FAIL(kFile);
        }
    }
    return result;
}
