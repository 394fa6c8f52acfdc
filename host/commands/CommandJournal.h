#pragma once
// The journal of the command processor and its counters: a listener that
// records every command, sequence, undo, redo and error code (host-internal;
// read through CommandProcessor::Journal and GetCounters). The journal keeps
// the last entries only (kDefaultLimit unless set), so that a long session
// does not grow without end; the counters count everything.
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/UID.h"
#include "commands/CommandListener.h"

class IDataBase;

namespace host {

struct JournalEntry {
    enum Kind {
        kCommand,         // a processed command (fError: its result)
        kSequenceBegin,   // fDepth: nesting level
        kSequenceEnd,     // fName: the sequence's name
        kSequenceAbort,   // fName: the sequence's name
        kUndo,            // fName: the step's name (fError: the result)
        kRedo,
        kErrorSet         // PMSetGlobalErrorCode: fError, fName: its first string
    };
    Kind fKind = kCommand;
    ClassID fClass = kInvalidClass;
    std::string fName;         // command name (UTF-8), sequence or step name
    IDataBase* fDataBase = nullptr;  // item list's database
    std::vector<UID> fItems;   // the item list when processing began
    std::vector<UID> fItemsAfter;  // the item list after Do
    std::string fData;         // the standard data on the command: "int=1 bool=0 uid=5 range=3,3,0 string=x"
    ErrorCode fError = kSuccess;
    int32 fDepth = 0;          // command nesting (1: top-level) or sequence level
};

struct CommandCounters {
    int32 fCreated = 0, fCreateFailed = 0, fProcessed = 0, fFailed = 0;
    int32 fSequencesBegun = 0, fSequencesEnded = 0, fSequencesAborted = 0;
    int32 fUndos = 0, fRedos = 0, fNotifications = 0;
};

class CommandJournal final : public CommandListener {
public:
    // Entries kept when no limit is set.
    static constexpr size_t kDefaultLimit = 10000;

    const std::deque<JournalEntry>& Entries() const { return fEntries; }
    // The number of entries kept: the oldest go first (0: no limit).
    void SetLimit(size_t entries);
    size_t Limit() const { return fLimit; }
    // Entries of commands still being processed are not completed afterwards.
    void Clear();
    // The processed commands of a class in the journal.
    int32 Count(ClassID cls) const;
    const CommandCounters& Counters() const { return fCounters; }
    // Commands processed per class (not cleared with the journal).
    int32 ProcessedCount(ClassID cls) const;

    void OnCreate(ClassID cls, bool made) override;
    void OnProcessBegin(ICommand* cmd, ClassID cls, int32 depth) override;
    void OnProcessEnd(ICommand* cmd, ErrorCode error) override;
    void OnErrorSet(ErrorCode code, const PMString* s1, int32 depth) override;
    void OnSequenceBegin(int32 level) override;
    void OnSequenceClose(const std::string& name, int32 level, bool aborted) override;
    void OnUndo(const std::string& step, ErrorCode error) override;
    void OnRedo(const std::string& step, ErrorCode error) override;
    void OnNotification() override { ++fCounters.fNotifications; }
    void OnReset() override;

private:
    void AddStepEntry(JournalEntry::Kind kind, const std::string& step, ErrorCode error);
    void Add(JournalEntry&& je);
    void TrimToLimit();

    std::deque<JournalEntry> fEntries;
    size_t fLimit = kDefaultLimit;
    // Entries dropped from the front so far: an entry's number is its index plus this.
    int64_t fDropped = 0;
    // The numbers of the entries of the commands being processed, innermost
    // last (-1: cleared meanwhile).
    std::vector<int64_t> fOpen;
    CommandCounters fCounters;
    std::map<ClassID, int32> fProcessedPerClass;
};
}  // namespace host
