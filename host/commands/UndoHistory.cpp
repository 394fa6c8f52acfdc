/*
 * Collects recorded changes into one open step, folds successive changes of the same object
 * together, and keeps closed steps on an undo and a redo stack. AddChanges fills the step that
 * Open creates on demand; CloseOpen pushes it, or drops it when empty. Steps leave and return
 * through the Take and Push calls, which pass ownership. Command sequences are owned here too, and
 * move from a live list to a bounded retired list when they close. Folding relies on an index into
 * the last entry, which is valid only while the foldable flag is set.
 */
#include "commands/UndoHistory.h"

#include <algorithm>

#include "commands/ICommand.h"

namespace host {

namespace {
// Closed sequences kept before the oldest are freed.
constexpr size_t kRetiredKept = 256;
}  // namespace

// Relies on each entry's fDBs covering all its changes, which is why folding merges those sets as
// well.
bool UndoStep::Touches(DataBase* db) const {
    for (const ChangeEntry& e : fEntries)
        if (e.fDBs.count(db)) return true;
    return false;
}

// Takes no reference: a sequence's lifetime is decided by the history's live and retired lists,
// not by its users.
IPMUnknown* CommandSequenceImpl::QueryInterface(PMIID iid) const {
    if (iid == IID_ICOMMANDSEQUENCE || iid == IID_IUNKNOWN) return const_cast<CommandSequenceImpl*>(this);
    return nullptr;
}

PMString CommandSequenceImpl::GetDisplayName() const {
    // Translates a copy, so the stored name keeps its untranslated form.
    PMString s = fName;
    if (s.IsTranslatable()) s.Translate();
    return s;
}

UndoStep& UndoHistory::Open() {
    if (!fOpen) {
        fOpen = std::make_unique<UndoStep>();
        fFoldable = false;
    }
    return *fOpen;
}

namespace {
// Whether `next`, a later change of the same object, can fold into `prev`:
// the object lived from one to the other and was not made anew in either.
bool Foldable(const ObjChange& prev, const ObjChange& next) {
    // For example, a change that deletes an object cannot absorb a later one that creates it again
    // under the same UID: the two must be replayed separately.
    return prev.fExistsAfter && next.fExistedBefore && !prev.fReplaced && !next.fReplaced;
}

void Fold(ObjChange& prev, ObjChange&& next) {
    // emplace keeps a before-state already present, so the earliest wins, while after-states below
    // are overwritten. Folding 1 to 2 and then 2 to 3 leaves before 1 and after 3. An object made
    // within the entry has no before-state to add to.
    if (prev.fExistedBefore) {
        for (auto& b : next.fBefore) prev.fBefore.emplace(b.first, std::move(b.second));
    }
    if (next.fExistsAfter) {
        for (auto& a : next.fAfter) {
            StateBytes& after = prev.fAfter[a.first];
            after = std::move(a.second);
            // Back as the step found it (a list added to and taken from again):
            // the before-state's bytes serve as the after-state and as the
            // committed bytes, so that a step of many such commands does not
            // keep a copy per command.
            const StateBytes* before = prev.fExistedBefore ? prev.fBefore.Find(a.first) : nullptr;
            if (before && *before && after && *before != after && **before == *after) {
                // The committed bytes are swapped only if they are still this very after-state; a
                // state committed later must not be replaced by an older one.
                if (prev.fDB->CommittedState(prev.fUID, a.first) == after) prev.fDB->SetCommittedBytes(prev.fUID, a.first, *before);
                after = *before;
            }
        }
    } else {
        prev.fAfter.clear();
    }
    prev.fExistsAfter = next.fExistsAfter;
    prev.fClassAfter = next.fClassAfter;
    prev.fTouched.insert(next.fTouched.begin(), next.fTouched.end());
    // Made and deleted within the entry: nothing of it is left to put back.
    if (!prev.fExistedBefore && !prev.fExistsAfter) {
        // Replay would otherwise find states for an object that exists at neither end of the
        // entry.
        prev.fBefore.clear();
        prev.fAfter.clear();
    }
}
}  // namespace

void UndoHistory::AddChanges(ChangeEntry&& entry, size_t floor) {
    UndoStep& step = Open();
    // The last entry may take more only if it lies at or above the floor. With floor 2, two
    // entries give 1 >= 2 and a new entry starts; three give 2 >= 2 and folding is allowed. The
    // empty test must come first, because size() - 1 would wrap around.
    bool fold = fFoldable && !step.fEntries.empty() && step.fEntries.size() - 1 >= floor;
    if (fold) {
        // Every object is checked before anything is moved, so an entry is folded whole or not at
        // all. One object that cannot fold makes the whole entry separate, which keeps its changes
        // together in replay order.
        for (const ObjChange& oc : entry.fChanges) {
            auto at = fLastObjects.find(std::make_pair(oc.fDB, oc.fUID));
            if (at != fLastObjects.end() && !Foldable(step.fEntries.back().fChanges[at->second], oc)) {
                fold = false;
                break;
            }
        }
    }
    if (!fold) {
        step.fEntries.push_back(std::move(entry));
        fLastObjects.clear();
        const auto& changes = step.fEntries.back().fChanges;
        for (size_t i = 0; i < changes.size(); ++i) fLastObjects[std::make_pair(changes[i].fDB, changes[i].fUID)] = i;
        fFoldable = true;
        return;
    }
    ChangeEntry& last = step.fEntries.back();
    for (ObjChange& oc : entry.fChanges) {
        const auto key = std::make_pair(oc.fDB, oc.fUID);
        auto at = fLastObjects.find(key);
        if (at != fLastObjects.end()) {
            Fold(last.fChanges[at->second], std::move(oc));
        } else {
            // The position is noted before the push, when the size is still the index the new
            // change will get.
            fLastObjects[key] = last.fChanges.size();
            last.fChanges.push_back(std::move(oc));
        }
    }
    last.fDBs.insert(entry.fDBs.begin(), entry.fDBs.end());
}

void UndoHistory::CloseOpen() {
    fFoldable = false;
    fLastObjects.clear();
    // A step without entries is discarded, and the redo stack survives it.
    if (fOpen && !fOpen->fEntries.empty()) {
        if (fOpen->fName.empty()) fOpen->fName = fOpen->fEntries.front().fName;
        fUndo.push_back(std::move(fOpen));
        fRedo.clear();
        TrimToLimit();
    }
    fOpen.reset();
}

// The caller becomes the owner, and the step is on neither stack until it is pushed again. An
// empty stack gives nil.
std::unique_ptr<UndoStep> UndoHistory::TakeUndo() {
    if (fUndo.empty()) return nullptr;
    std::unique_ptr<UndoStep> s = std::move(fUndo.back());
    fUndo.pop_back();
    return s;
}

std::unique_ptr<UndoStep> UndoHistory::TakeRedo() {
    if (fRedo.empty()) return nullptr;
    std::unique_ptr<UndoStep> s = std::move(fRedo.back());
    fRedo.pop_back();
    return s;
}

// Leaves the redo stack alone, unlike CloseOpen, so that several undone steps can be redone one
// after another.
void UndoHistory::PushUndo(std::unique_ptr<UndoStep> step) {
    fUndo.push_back(std::move(step));
    TrimToLimit();
}

// Bytes shared by a before-state and an after-state are counted for each holder, so the sum can
// exceed the memory really in use.
size_t UndoHistory::StateBytes() const {
    size_t bytes = 0;
    for (const auto* stack : {&fUndo, &fRedo})
        for (const auto& step : *stack)
            for (const ChangeEntry& e : step->fEntries)
                for (const ObjChange& oc : e.fChanges) {
                    for (const auto& b : oc.fBefore) bytes += b.second ? b.second->size() : 0;
                    for (const auto& a : oc.fAfter) bytes += a.second ? a.second->size() : 0;
                }
    return bytes;
}

void UndoHistory::ClearStacks() {
    fUndo.clear();
    fRedo.clear();
}

void UndoHistory::SetLimit(int32 steps) {
    fLimit = steps;
    TrimToLimit();
}

void UndoHistory::TrimToLimit() {
    if (fLimit <= 0 || fUndo.size() <= static_cast<size_t>(fLimit)) return;
    // The oldest steps are at the front: with a limit of 3 and 5 steps, the first 2 go. A limit of
    // 0 or less keeps everything.
    fUndo.erase(fUndo.begin(), fUndo.begin() + static_cast<std::ptrdiff_t>(fUndo.size() - fLimit));
}

CommandSequenceImpl* UndoHistory::NewSequence() {
    // The pointer handed out stays good when the vector grows, since only the owning pointers
    // move.
    fLive.push_back(std::make_unique<CommandSequenceImpl>());
    return fLive.back().get();
}

void UndoHistory::Retire(CommandSequenceImpl* seq) {
    // A sequence that is not live, such as one already retired, is ignored, so a second call does
    // no harm.
    auto it = std::find_if(fLive.begin(), fLive.end(), [seq](const auto& p) { return p.get() == seq; });
    if (it == fLive.end()) return;
    seq->fOpen = false;
    // Kept for a while rather than freed, so a caller still holding the pointer can use it until
    // 256 later sequences have been retired.
    fRetired.push_back(std::move(*it));
    fLive.erase(it);
    while (fRetired.size() > kRetiredKept) fRetired.pop_front();
}

// A closed step that touches the database is dropped whole, since replaying only part of it would
// leave a state that never existed. The open step loses just the entries concerned.
void UndoHistory::ForgetDataBase(DataBase* db) {
    auto purge = [db](std::vector<std::unique_ptr<UndoStep>>& v) {
        v.erase(std::remove_if(v.begin(), v.end(), [db](const std::unique_ptr<UndoStep>& s) { return s->Touches(db); }),
                v.end());
    };
    purge(fUndo);
    purge(fRedo);
    if (!fOpen) return;
    // Entries on the database go; the marks of open sequences stay within range.
    fFoldable = false;
    // Folding is off from here because the index may describe an entry about to be removed. The
    // next AddChanges starts a new entry and rebuilds it.
    auto& en = fOpen->fEntries;
    en.erase(std::remove_if(en.begin(), en.end(), [db](const ChangeEntry& e) { return e.fDBs.count(db) != 0; }),
             en.end());
    // With a mark of 4 and only 2 entries left, the mark becomes 2.
    for (auto& s : fLive) s->fMark = std::min(s->fMark, en.size());
}

// Frees live sequences too, so pointers from NewSequence end here. The step limit stays as set.
void UndoHistory::Reset() {
    fFoldable = false;
    fLastObjects.clear();
    fOpen.reset();
    ClearStacks();
    fLive.clear();
    fRetired.clear();
}

}  // namespace host
