#include "commands/UndoHistory.h"

#include <algorithm>

#include "commands/ICommand.h"

namespace host {

namespace {
// Closed sequences kept before the oldest are freed.
constexpr size_t kRetiredKept = 256;
}  // namespace

bool UndoStep::Touches(DataBase* db) const {
    for (const ChangeEntry& e : fEntries)
        if (e.fDBs.count(db)) return true;
    return false;
}

IPMUnknown* CommandSequenceImpl::QueryInterface(PMIID iid) const {
    if (iid == IID_ICOMMANDSEQUENCE || iid == IID_IUNKNOWN) return const_cast<CommandSequenceImpl*>(this);
    return nullptr;
}

PMString CommandSequenceImpl::GetDisplayName() const {
    PMString s = fName;
    if (s.IsTranslatable()) s.Translate();
    return s;
}

UndoStep& UndoHistory::Open() {
    if (!fOpen) fOpen = std::make_unique<UndoStep>();
    return *fOpen;
}

void UndoHistory::CloseOpen() {
    if (fOpen && !fOpen->fEntries.empty()) {
        if (fOpen->fName.empty()) fOpen->fName = fOpen->fEntries.front().fName;
        fUndo.push_back(std::move(fOpen));
        fRedo.clear();
        TrimToLimit();
    }
    fOpen.reset();
}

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

void UndoHistory::PushUndo(std::unique_ptr<UndoStep> step) {
    fUndo.push_back(std::move(step));
    TrimToLimit();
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
    fUndo.erase(fUndo.begin(), fUndo.begin() + static_cast<std::ptrdiff_t>(fUndo.size() - fLimit));
}

CommandSequenceImpl* UndoHistory::NewSequence() {
    fLive.push_back(std::make_unique<CommandSequenceImpl>());
    return fLive.back().get();
}

void UndoHistory::Retire(CommandSequenceImpl* seq) {
    auto it = std::find_if(fLive.begin(), fLive.end(), [seq](const auto& p) { return p.get() == seq; });
    if (it == fLive.end()) return;
    seq->fOpen = false;
    fRetired.push_back(std::move(*it));
    fLive.erase(it);
    while (fRetired.size() > kRetiredKept) fRetired.pop_front();
}

void UndoHistory::ForgetDataBase(DataBase* db) {
    auto purge = [db](std::vector<std::unique_ptr<UndoStep>>& v) {
        v.erase(std::remove_if(v.begin(), v.end(), [db](const std::unique_ptr<UndoStep>& s) { return s->Touches(db); }),
                v.end());
    };
    purge(fUndo);
    purge(fRedo);
    if (!fOpen) return;
    // Entries on the database go; the marks of open sequences stay within range.
    auto& en = fOpen->fEntries;
    en.erase(std::remove_if(en.begin(), en.end(), [db](const ChangeEntry& e) { return e.fDBs.count(db) != 0; }),
             en.end());
    for (auto& s : fLive) s->fMark = std::min(s->fMark, en.size());
}

void UndoHistory::Reset() {
    fOpen.reset();
    ClearStacks();
    fLive.clear();
    fRetired.clear();
}

}  // namespace host
