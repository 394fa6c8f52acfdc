/*
 * Turns the processor's listener calls into journal entries and counters. A command's entry is
 * added when processing begins and completed when it ends; fOpen is the stack of entry numbers of
 * the commands still running, so begins and ends must nest. Numbers are kept instead of indexes
 * because trimming removes entries from the front in the meantime. Counters and per-class totals
 * live apart from the entries, so Clear and the limit do not touch them.
 */
#include "commands/CommandJournal.h"

#include <string>
#include <utility>

#include "base/PMString.h"
#include "commands/IBoolData.h"
#include "commands/ICommand.h"
#include "commands/IIntData.h"
#include "commands/IRangeData.h"
#include "commands/IStringData.h"
#include "commands/IUIDData.h"
#include "object/InterfacePtr.h"

namespace host {

namespace {
// Built without a string stream: it runs for every command processed.
std::string DescribeData(ICommand* cmd) {
    std::string o;
    auto add = [&o](const char* key, const std::string& value) {
        if (!o.empty()) o += ' ';
        o += key;
        o += '=';
        o += value;
    };
    if (InterfacePtr<IIntData> d(cmd, IID_IINTDATA); d) add("int", std::to_string(d->GetInt32()));
    if (InterfacePtr<IBoolData> d(cmd, IID_IBOOLDATA); d) add("bool", std::to_string(d->GetBool()));
    if (InterfacePtr<IUIDData> d(cmd, IID_IUIDDATA); d) add("uid", std::to_string(d->Get()));
    if (InterfacePtr<IRangeData> d(cmd, IID_IRANGEDATA); d)
        add("range", std::to_string(d->Start()) + "," + std::to_string(d->End()) + "," + std::to_string(d->GetLean()));
    if (InterfacePtr<IStringData> d(cmd, IID_ISTRINGDATA); d) add("string", d->GetString().GetUTF8String());
    return o;
}
}  // namespace

void CommandJournal::Clear() {
    fEntries.clear();
    fDropped = 0;
    // The slots stay, because each running command still pops one when it ends; -1 makes that end
    // skip the entry.
    for (int64_t& i : fOpen) i = -1;
}

void CommandJournal::SetLimit(size_t entries) {
    fLimit = entries;
    TrimToLimit();
}

void CommandJournal::TrimToLimit() {
    // With a limit of 3, a fourth entry pushes out the oldest and raises fDropped by 1, so index
    // plus fDropped stays the same for the entries kept.
    while (fLimit != 0 && fEntries.size() > fLimit) {
        fEntries.pop_front();
        ++fDropped;
    }
}

void CommandJournal::Add(JournalEntry&& je) {
    fEntries.push_back(std::move(je));
    TrimToLimit();
}

int32 CommandJournal::Count(ClassID cls) const {
    // Sees just the entries still kept; after trimming or Clear the result can be lower than
    // ProcessedCount.
    int32 n = 0;
    for (const JournalEntry& e : fEntries)
        if (e.fKind == JournalEntry::kCommand && e.fClass == cls) ++n;
    return n;
}

int32 CommandJournal::ProcessedCount(ClassID cls) const {
    auto it = fProcessedPerClass.find(cls);
    return it == fProcessedPerClass.end() ? 0 : it->second;
}

void CommandJournal::OnCreate(ClassID cls, bool made) {
    if (made) ++fCounters.fCreated;
    else ++fCounters.fCreateFailed;
}

void CommandJournal::OnProcessBegin(ICommand* cmd, ClassID cls, int32 depth) {
    ++fCounters.fProcessed;
    ++fProcessedPerClass[cls];
    JournalEntry je;
    je.fKind = JournalEntry::kCommand;
    je.fClass = cls;
    je.fName = cmd->GetName().GetUTF8String();
    // Copied now because Do may change the list; OnProcessEnd copies it again for comparison.
    if (const UIDList* l = cmd->GetItemList()) {
        je.fDataBase = l->GetDataBase();
        for (int32 i = 0; i < l->Length(); ++i) je.fItems.push_back(l->At(i));
    }
    je.fData = DescribeData(cmd);
    je.fDepth = depth;
    // Taken before Add, while the size is still the new entry's index. With 10 dropped and 5 kept
    // the number is 15; if Add then trims one, fDropped is 11 and the entry sits at index 4, which
    // still makes 15.
    fOpen.push_back(fDropped + static_cast<int64_t>(fEntries.size()));
    Add(std::move(je));
}

void CommandJournal::OnProcessEnd(ICommand* cmd, ErrorCode error) {
    // Counted before the entry is looked up, so a failure counts even when its entry is gone.
    if (error != kSuccess) ++fCounters.fFailed;
    if (fOpen.empty()) return;
    const int64_t number = fOpen.back();
    fOpen.pop_back();
    // The journal may have been cleared while the command ran, or its entry
    // dropped as one of the oldest.
    const int64_t index = number - fDropped;
    if (number < 0 || index < 0 || index >= static_cast<int64_t>(fEntries.size())) return;
    JournalEntry& je = fEntries[static_cast<size_t>(index)];
    if (const UIDList* l = cmd->GetItemList())
        for (int32 i = 0; i < l->Length(); ++i) je.fItemsAfter.push_back(l->At(i));
    je.fError = error;
}

void CommandJournal::OnErrorSet(ErrorCode code, const PMString* s1, int32 depth) {
    JournalEntry je;
    je.fKind = JournalEntry::kErrorSet;
    je.fError = code;
    if (s1) je.fName = s1->GetUTF8String();
    je.fDepth = depth;
    Add(std::move(je));
}

void CommandJournal::OnSequenceBegin(int32 level) {
    ++fCounters.fSequencesBegun;
    JournalEntry je;
    je.fKind = JournalEntry::kSequenceBegin;
    je.fDepth = level;
    Add(std::move(je));
}

void CommandJournal::OnSequenceClose(const std::string& name, int32 level, bool aborted) {
    if (aborted) ++fCounters.fSequencesAborted;
    else ++fCounters.fSequencesEnded;
    JournalEntry je;
    je.fKind = aborted ? JournalEntry::kSequenceAbort : JournalEntry::kSequenceEnd;
    je.fName = name;
    je.fDepth = level;
    Add(std::move(je));
}

void CommandJournal::OnUndo(const std::string& step, ErrorCode error) {
    ++fCounters.fUndos;
    AddStepEntry(JournalEntry::kUndo, step, error);
}

void CommandJournal::OnRedo(const std::string& step, ErrorCode error) {
    ++fCounters.fRedos;
    AddStepEntry(JournalEntry::kRedo, step, error);
}

void CommandJournal::AddStepEntry(JournalEntry::Kind kind, const std::string& step, ErrorCode error) {
    JournalEntry je;
    je.fKind = kind;
    je.fName = step;
    je.fError = error;
    Add(std::move(je));
}

void CommandJournal::OnReset() {
    // Unlike Clear this also empties the totals and restores the default limit. The stack is
    // emptied too, so an end that arrives later finds nothing to pop and returns.
    fEntries.clear();
    fDropped = 0;
    fLimit = kDefaultLimit;
    fOpen.clear();
    fCounters = CommandCounters();
    fProcessedPerClass.clear();
}

}  // namespace host
