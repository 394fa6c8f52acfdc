// The command machinery: creating and processing commands, automatic and
// own undo, nested commands, the journal, the global error code and fault injection.
#include <gtest/gtest.h>

#include <memory>

#include "CommandTestClasses.h"
#include "HostFixture.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ErrorUtils.h"
#include "commands/IIntData.h"
#include "commands/ISubject.h"
#include "ids/HostClassIDs.h"
#include "object/Boss.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "streams/BufferStream.h"

using namespace cmdtest;
using host::CommandProcessor;
using host::JournalEntry;

namespace {
// Runs commands through the processor and compares object values, stack depths, counters and
// journal entries with exact numbers. The processor is one shared instance reached through Get, so
// SetUp resets it, and the tests can then state absolute counts. A typical path gives an object a
// known value, runs a command on its UID, then undoes and redoes it while reading the object back
// through ValueOf and TextOf.
class CommandProcessorTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        CommandProcessor::Get().Reset();
        // This log lives outside the fixture; a fresh one is assigned so that its counts and
        // restore switch do not carry over from another test.
        OwnLog() = OwnUndoLog();
        fDB = std::make_unique<host::DataBase>("cmd-test");
    }
    void TearDown() override {
        fDB.reset();
        twtest::HostFixture::TearDown();
    }
    CommandProcessor& P() { return CommandProcessor::Get(); }
    std::unique_ptr<host::DataBase> fDB;
};

// Nil is the answer both for an unregistered class and for a registered one without ICommand, and
// each counts in fCreateFailed. A new command already has an empty item list, a name and regular
// undo, so these can be read before anything is set.
TEST_F(CommandProcessorTest, CreateCommandGivesTheCommandOrNilForAnUnknownClass) {
    EXPECT_EQ(CmdUtils::CreateCommand(kCTUnregisteredCmdBoss), nullptr);
    EXPECT_EQ(CmdUtils::CreateCommand(kCTValueBoss), nullptr);  // no ICommand
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCTSetValueCmdBoss));
    ASSERT_TRUE(cmd);
    EXPECT_EQ(::GetClass(cmd), kCTSetValueCmdBoss);
    ASSERT_NE(cmd->GetItemList(), nullptr);
    EXPECT_TRUE(cmd->GetItemList()->IsEmpty());
    EXPECT_EQ(cmd->GetUndoability(), ICommand::kRegularUndo);
    EXPECT_EQ(cmd->GetName().GetUTF8String(), "Set Value");
    EXPECT_EQ(cmd->GetCommandState(), ICommand::kNotDone);
    UIDList l(fDB.get(), 7);
    cmd->SetItemList(l);
    ASSERT_NE(cmd->GetItemList(), nullptr);
    EXPECT_EQ(*cmd->GetItemList(), l);
    cmd->SetName(PMString("Renamed"));
    EXPECT_EQ(cmd->GetName().GetUTF8String(), "Renamed");
    EXPECT_EQ(CmdUtils::ProcessCommand(nullptr), kFailure);
    EXPECT_EQ(P().GetCounters().fCreated, 1);
    EXPECT_EQ(P().GetCounters().fCreateFailed, 2);
}

// One command changes two objects, so a single Undo has to bring back both, a from 7 to 1 and b
// from 7 to 2. The later rounds check that a used step still works for another Undo and Redo.
TEST_F(CommandProcessorTest, AutomaticUndoRestoresWhatTheCommandMarkedDirty) {
    UID a = NewValue(*fDB, 1, "one");
    UID b = NewValue(*fDB, 2);
    EXPECT_FALSE(P().CanUndo());
    ASSERT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {a, b}, 7), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 7);
    EXPECT_EQ(ValueOf(*fDB, b), 7);
    ASSERT_TRUE(P().CanUndo());
    EXPECT_EQ(P().UndoName(), "Set Value");
    // Cleared here so that the check after Undo proves that undoing itself marks the database
    // modified.
    fDB->SetModified(kFalse);
    ASSERT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(TextOf(*fDB, a), "one");
    EXPECT_EQ(ValueOf(*fDB, b), 2);
    EXPECT_TRUE(fDB->IsModified());
    EXPECT_FALSE(P().CanUndo());
    ASSERT_TRUE(P().CanRedo());
    ASSERT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 7);
    EXPECT_EQ(ValueOf(*fDB, b), 7);
    // Alternately, again.
    ASSERT_EQ(P().Undo(), kSuccess);
    ASSERT_EQ(P().Redo(), kSuccess);
    ASSERT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    // The fourth call fails and is not counted: fUndos stays at the three that worked.
    EXPECT_EQ(P().Undo(), kFailure);  // nothing more
    EXPECT_EQ(P().GetCounters().fUndos, 3);
    EXPECT_EQ(P().GetCounters().fRedos, 2);
}

// The value goes 1, 2, 3, 4 in three steps. Two undos give 2 and leave two steps to redo; one redo
// gives 3.
TEST_F(CommandProcessorTest, StepsUndoInReverseOrderAndANewStepClearsRedo) {
    UID a = NewValue(*fDB, 1);
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 3);
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 4);
    EXPECT_EQ(P().UndoDepth(), 3);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 2);
    EXPECT_EQ(P().RedoDepth(), 2);
    EXPECT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 3);
    // Setting 9 drops the step that led from 3 to 4. The undo stack now holds the steps to 2, 3
    // and 9, so three undos read 3, 2 and 1.
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 9);
    EXPECT_EQ(P().RedoDepth(), 0);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 3);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
}

// The before-state has to be the object as it stands when the command runs. With the state from
// its creation, Undo would give 1 and lose the 50.
TEST_F(CommandProcessorTest, ChangesOutsideCommandsAreTheBeforeStateOfTheNextCommand) {
    UID a = NewValue(*fDB, 1);
    {
        InterfacePtr<IValue> v(fDB.get(), a, IID_IVALUE);
        v->Set(50);  // no command: committed at once, not undoable
    }
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 60);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 50);
}

// The setter reports the change before it makes it, so a state captured at the moment of the
// report would still hold 1. Undo giving 50 shows that the finished change was recorded.
TEST_F(CommandProcessorTest, ASetterThatMarksDirtyBeforeItChangesIsCommittedAfterTheChange) {
    UID a = NewValue(*fDB, 1);
    {
        InterfacePtr<IValue> v(fDB.get(), a, IID_IVALUE);
        v->SetDirtyFirst(50);  // outside any command
    }
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 60);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 50);
    EXPECT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 60);
    // Inside a command the order does not matter either.
    {
        InterfacePtr<IValue> v(fDB.get(), a, IID_IVALUE);
        // Set outside a command as well: undoing the delete has to rebuild a with 70, not with the
        // 60 left by the Redo.
        v->SetDirtyFirst(70);
    }
    UID b = NewValue(*fDB, 3);
    InterfacePtr<ICommand> del(MakeCmd(kCTDeleteCmdBoss, *fDB, {a, b}, 0));
    EXPECT_EQ(CmdUtils::ProcessCommand(del), kSuccess);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 70);
    EXPECT_EQ(ValueOf(*fDB, b), 3);
}

// No setter runs here; the bytes go straight into the implementation, and a then holds b's number
// and text. An Undo that gave 1 and "x" would mean that the restore went unrecorded.
TEST_F(CommandProcessorTest, RestoringAnImplementationDirectlyCountsAsAChange) {
    UID a = NewValue(*fDB, 1, "x");
    UID b = NewValue(*fDB, 2, "y");
    host::Boss* ba = fDB->FindBoss(a);
    host::Boss* bb = fDB->FindBoss(b);
    // Outside a command (as a loader does): the restored bytes become the before-state.
    fDB->RestoreImplementation(ba, kCTValuePrstImpl, fDB->StreamImplementation(bb, kCTValuePrstImpl));
    EXPECT_EQ(ValueOf(*fDB, a), 2);
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 9);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 2);
    EXPECT_EQ(TextOf(*fDB, a), "y");
}

// Objects that were read rather than created need a before-state too. The same UID addresses the
// object in both databases, so a is used unchanged on the copy.
TEST_F(CommandProcessorTest, ObjectsReadFromAStreamHaveTheirReadStateAsBeforeState) {
    UID a = NewValue(*fDB, 42, "saved");
    host::BufferStream* w = host::BufferStream::NewWriter();
    ASSERT_EQ(fDB->Write(w), kSuccess);
    std::vector<uchar> bytes = w->Bytes();
    w->Release();
    host::DataBase copy("copy");
    host::BufferStream* r = host::BufferStream::NewReader(bytes);
    std::string err;
    ASSERT_EQ(copy.Read(r, &err), kSuccess) << err;
    r->Release();
    ASSERT_EQ(ValueOf(copy, a), 42);
    RunCmd(kCTSetValueCmdBoss, copy, {a}, 1);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(copy, a), 42);
    EXPECT_EQ(TextOf(copy, a), "saved");
}

// Undo and Redo remove and rebuild an object under its old UID, so keep and made serve as keys
// throughout. There are two steps, create and then delete, and the test walks them back and forth.
TEST_F(CommandProcessorTest, CreatedAndDeletedObjectsAreUndoneAndRedone) {
    UID keep = NewValue(*fDB, 5, "keep");
    InterfacePtr<ICommand> create(MakeCmd(kCTCreateCmdBoss, *fDB, {}, 11));
    ASSERT_EQ(CmdUtils::ProcessCommand(create), kSuccess);
    // The command was given no items; it puts the new UID into its list while it runs, and the
    // caller learns it from there.
    ASSERT_EQ(create->GetItemList()->Length(), 1);
    UID made = create->GetItemList()->At(0);
    EXPECT_EQ(ValueOf(*fDB, made), 11);
    EXPECT_EQ(fDB->GetClass(made), kCTValueBoss);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_FALSE(fDB->IsValidUID(made));
    EXPECT_EQ(P().Redo(), kSuccess);
    ASSERT_TRUE(fDB->IsValidUID(made));
    EXPECT_EQ(ValueOf(*fDB, made), 11);
    EXPECT_EQ(TextOf(*fDB, made), "made");

    ASSERT_EQ(RunCmd(kCTDeleteCmdBoss, *fDB, {keep, made}, 0), kSuccess);
    EXPECT_FALSE(fDB->IsValidUID(keep));
    EXPECT_FALSE(fDB->IsValidUID(made));
    EXPECT_EQ(P().Undo(), kSuccess);
    ASSERT_TRUE(fDB->IsValidUID(keep));
    EXPECT_EQ(ValueOf(*fDB, keep), 5);
    EXPECT_EQ(TextOf(*fDB, keep), "keep");
    EXPECT_EQ(ValueOf(*fDB, made), 11);
    EXPECT_EQ(P().Redo(), kSuccess);
    EXPECT_FALSE(fDB->IsValidUID(keep));
    // Undo all the way: the created object is gone, the kept one is back.
    EXPECT_EQ(P().Undo(), kSuccess);
    // The undo before this took back the redone delete; this one takes back the create, so made
    // goes while keep stays.
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_FALSE(fDB->IsValidUID(made));
    EXPECT_EQ(ValueOf(*fDB, keep), 5);
}

// With the value 100 the create command makes a kCTSelfDirtyBoss, where 11 gave a kCTValueBoss.
// Its early change report must not turn it into an object that was merely changed: Undo has to
// remove it altogether.
TEST_F(CommandProcessorTest, AnObjectThatMarksItselfDirtyWhileBuiltIsUndoneAsCreated) {
    InterfacePtr<ICommand> create(MakeCmd(kCTCreateCmdBoss, *fDB, {}, 100));
    ASSERT_EQ(CmdUtils::ProcessCommand(create), kSuccess);
    UID made = create->GetItemList()->At(0);
    EXPECT_EQ(fDB->GetClass(made), kCTSelfDirtyBoss);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_FALSE(fDB->IsValidUID(made));
    EXPECT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, made), 100);
    EXPECT_EQ(TextOf(*fDB, made), "made");
}

// For these commands the processor calls the command's own Undo and Redo. OwnLog counts the calls,
// and fRestore decides whether that Undo writes the old value back.
TEST_F(CommandProcessorTest, OwnUndoCommandsAreUndoneByTheirOwnUndoAndRedoOnly) {
    UID a = NewValue(*fDB, 1);
    ASSERT_EQ(RunCmd(kCTOwnUndoCmdBoss, *fDB, {a}, 8), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 8);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(OwnLog().fUndos, 1);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(OwnLog().fRedos, 1);
    EXPECT_EQ(ValueOf(*fDB, a), 8);
    // The host does not restore for it: an Undo that does nothing leaves the value.
    OwnLog().fRestore = false;
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(OwnLog().fUndos, 2);
    EXPECT_EQ(ValueOf(*fDB, a), 8);
    // What its Undo wrote outside is the before-state of the next command.
    OwnLog().fRestore = true;
    EXPECT_EQ(P().Redo(), kSuccess);
    // This starts from the 8 written by the command's own Redo, so undoing it must give 8.
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 20);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 8);
}

// The outer command processes a child on the same object and, given 10, leaves 30. Both belong to
// one step, so a single Undo goes to 1 without stopping at what the child wrote.
TEST_F(CommandProcessorTest, CommandsProcessedInsideADoAreUndoneAndRedoneExactly) {
    UID a = NewValue(*fDB, 1);
    ASSERT_EQ(RunCmd(kCTNestedCmdBoss, *fDB, {a}, 10), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 30);
    EXPECT_EQ(P().UndoDepth(), 1);  // one step
    EXPECT_EQ(P().UndoName(), "Set Value");  // the outer has no name: the first named one's
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 30);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
}

// Setting 3 adds no step, so the stack still holds the step from 1 to 2. Undoing that step writes
// its recorded 1 over the 3.
TEST_F(CommandProcessorTest, UndoabilityZeroKeepsTheCommandOutOfUndo) {
    UID a = NewValue(*fDB, 1);
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
    RunCmd(kCTNoUndoCmdBoss, *fDB, {a}, 3);
    EXPECT_EQ(P().UndoDepth(), 1);
    EXPECT_EQ(ValueOf(*fDB, a), 3);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    // A step with only such commands is not pushed.
    {
        CmdUtils::SequenceContext seq;
        RunCmd(kCTNoUndoCmdBoss, *fDB, {a}, 4);
    }
    EXPECT_EQ(P().UndoDepth(), 0);
}

// A negative value makes the set command fail with 5. The global code is already back at kSuccess
// when RunCmd returns, so a caller has to take the error from the result.
TEST_F(CommandProcessorTest, GlobalErrorCodeLastsUntilTheTopLevelCommandReturns) {
    UID a = NewValue(*fDB, 1);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {a}, -1), 5);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    EXPECT_EQ(P().GetCounters().fFailed, 1);
    // Set by a test at idle: stays until the next top-level command returns.
    ErrorUtils::PMSetGlobalErrorCode(3);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 3);
    // The 3 left from before does not become this command's result, and the command's return
    // clears it.
    EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2), kSuccess);  // it still runs
    EXPECT_EQ(ValueOf(*fDB, a), 2);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

// While a sequence is open, a command's return does not clear the code. The 5 outlives a
// successful command and the end of the inner sequence, and goes when the outer one ends.
TEST_F(CommandProcessorTest, GlobalErrorCodeLastsUntilTheOutermostSequenceEnds) {
    UID a = NewValue(*fDB, 1);
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    ASSERT_TRUE(outer);
    ICommandSequence* inner = CmdUtils::BeginCommandSequence();
    ASSERT_TRUE(inner);
    EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {a}, -1), 5);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 5);
    // A later command of the sequence succeeds on its own; the code stays.
    EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 4), kSuccess);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 5);
    EXPECT_EQ(CmdUtils::EndCommandSequence(inner), kSuccess);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 5);
    // The result tells whether the sequence could be closed, not whether its commands worked: it
    // is kSuccess although the code is 5.
    EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    // Ending keeps the work, error or not.
    EXPECT_EQ(ValueOf(*fDB, a), 4);
    // Aborting the outermost also clears it.
    ICommandSequence* s = CmdUtils::BeginCommandSequence();
    ErrorUtils::PMSetGlobalErrorCode(7);
    CmdUtils::AbortCommandSequence(s);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

// The child gets twice the outer value, here -10, and fails with 5. The outer command returns that
// 5 although its own work runs to the end and leaves three times the value, -15.
TEST_F(CommandProcessorTest, ANestedCommandsErrorIsTheOuterCommandsResult) {
    UID a = NewValue(*fDB, 1);
    EXPECT_EQ(RunCmd(kCTNestedCmdBoss, *fDB, {a}, -5), 5);
    EXPECT_EQ(ValueOf(*fDB, a), -15);  // the outer Do went on
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    // An error set before a command, inside a sequence, is not that command's error.
    ICommandSequence* s = CmdUtils::BeginCommandSequence();
    ErrorUtils::PMSetGlobalErrorCode(9);
    // A command answers for errors raised while it runs. The 9 was there on entry, so the result
    // is kSuccess, and it remains because the sequence is still open.
    EXPECT_EQ(RunCmd(kCTNestedCmdBoss, *fDB, {a}, 2), kSuccess);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 9);
    EXPECT_EQ(CmdUtils::EndCommandSequence(s), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 6);
}

// Creation and processing faults are set per command class. With a count, FailCreate fails that
// many creations, so the third one works; without a count it lasts until ClearFaults.
TEST_F(CommandProcessorTest, FaultInjectionReachesTheFailurePaths) {
    UID a = NewValue(*fDB, 1);
    P().FailCreate(kCTSetValueCmdBoss, 2);
    EXPECT_EQ(CmdUtils::CreateCommand(kCTSetValueCmdBoss), nullptr);
    EXPECT_EQ(CmdUtils::CreateCommand(kCTSetValueCmdBoss), nullptr);
    InterfacePtr<ICommand> third(CmdUtils::CreateCommand(kCTSetValueCmdBoss));
    EXPECT_TRUE(third);
    P().FailCreate(kCTOwnUndoCmdBoss);  // until cleared
    EXPECT_EQ(CmdUtils::CreateCommand(kCTOwnUndoCmdBoss), nullptr);
    EXPECT_EQ(CmdUtils::CreateCommand(kCTOwnUndoCmdBoss), nullptr);
    P().ClearFaults();
    InterfacePtr<ICommand> own(CmdUtils::CreateCommand(kCTOwnUndoCmdBoss));
    EXPECT_TRUE(own);

    // The next command of the class fails without running its Do.
    P().FailNextProcess(kCTSetValueCmdBoss, 12);
    {
        InterfacePtr<ICommand> cmd(MakeCmd(kCTSetValueCmdBoss, *fDB, {a}, 2));
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd), 12);
        EXPECT_EQ(cmd->GetCommandError(), 12);
    }
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    // Only the next one.
    EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 2);
    // Running its Do and then failing: the change is made and undoable.
    P().FailNextProcess(kCTSetValueCmdBoss, 13, true);
    // A failed command can leave both a changed object and an undo step behind, so an error result
    // does not mean that nothing happened.
    EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 3), 13);
    EXPECT_EQ(ValueOf(*fDB, a), 3);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 2);

    // Sequences that cannot be had.
    P().FailNextSequence();
    // One Begin uses up the fault, so it is set again for the SequenceContext below, which then
    // finds no sequence and is invalid.
    EXPECT_EQ(CmdUtils::BeginCommandSequence(), nullptr);
    {
        P().FailNextSequence();
        CmdUtils::SequenceContext ctx;
        EXPECT_FALSE(ctx.IsValid());
    }
    ICommandSequence* s = CmdUtils::BeginCommandSequence();
    EXPECT_TRUE(s);
    EXPECT_EQ(CmdUtils::EndCommandSequence(s), kSuccess);
    EXPECT_EQ(CmdUtils::EndCommandSequence(s), kFailure);  // not open any more
    EXPECT_EQ(CmdUtils::EndCommandSequence(nullptr), kFailure);
}

// Four entries are expected: begin, two commands, end. Items are noted before and after Do, and
// the create command shows the difference: none before, the new UID after.
TEST_F(CommandProcessorTest, TheJournalRecordsCommandsAndSequences) {
    UID a = NewValue(*fDB, 1);
    UID b = NewValue(*fDB, 1);
    P().ClearJournal();
    ICommandSequence* s = CmdUtils::BeginCommandSequence();
    // The name arrives after Begin, so it is looked for in the end entry, j[3], and as the name of
    // the undo step.
    s->SetName(PMString("My Step"));
    RunCmd(kCTSetValueCmdBoss, *fDB, {a, b}, 4);
    InterfacePtr<ICommand> create(MakeCmd(kCTCreateCmdBoss, *fDB, {}, 1));
    EXPECT_EQ(CmdUtils::ProcessCommand(create), kSuccess);
    EXPECT_EQ(CmdUtils::EndCommandSequence(s), kSuccess);
    const auto& j = P().Journal();
    ASSERT_EQ(j.size(), 4u);
    EXPECT_EQ(j[0].fKind, JournalEntry::kSequenceBegin);
    EXPECT_EQ(j[0].fDepth, 1);
    EXPECT_EQ(j[1].fKind, JournalEntry::kCommand);
    EXPECT_EQ(j[1].fClass, kCTSetValueCmdBoss);
    EXPECT_EQ(j[1].fName, "Set Value");
    EXPECT_EQ(j[1].fDataBase, fDB.get());
    EXPECT_EQ(j[1].fItems, (std::vector<UID>{a, b}));
    EXPECT_EQ(j[1].fData, "int=4");
    EXPECT_EQ(j[1].fDepth, 1);
    EXPECT_EQ(j[2].fClass, kCTCreateCmdBoss);
    EXPECT_TRUE(j[2].fItems.empty());
    EXPECT_EQ(j[2].fItemsAfter.size(), 1u);
    EXPECT_EQ(j[3].fKind, JournalEntry::kSequenceEnd);
    EXPECT_EQ(j[3].fName, "My Step");
    EXPECT_EQ(P().JournalCount(kCTSetValueCmdBoss), 1);
    EXPECT_EQ(P().ProcessedCount(kCTCreateCmdBoss), 1);
    EXPECT_EQ(P().UndoName(), "My Step");
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(P().Journal().back().fKind, JournalEntry::kUndo);
    EXPECT_EQ(P().Journal().back().fName, "My Step");
}

// The journal is a window on the latest entries, while the counters cover the whole run. With a
// limit of 2, the values 1 to 4 leave int=3 and int=4, but fProcessed is 4.
TEST_F(CommandProcessorTest, TheJournalKeepsOnlyTheLastEntriesWhileTheCountersCountAll) {
    UID a = NewValue(*fDB, 1);
    P().SetJournalLimit(2);
    for (int32 v = 1; v <= 4; ++v) RunCmd(kCTSetValueCmdBoss, *fDB, {a}, v);
    ASSERT_EQ(P().Journal().size(), 2u);
    EXPECT_EQ(P().Journal()[0].fData, "int=3");
    EXPECT_EQ(P().Journal()[1].fData, "int=4");
    EXPECT_EQ(P().GetCounters().fProcessed, 4);
    EXPECT_EQ(P().ProcessedCount(kCTSetValueCmdBoss), 4);

    // A nested command whose own entry is dropped while its child runs:
    // its end completes nothing else.
    P().SetJournalLimit(1);
    InterfacePtr<ICommand> outer(MakeCmd(kCTNestedCmdBoss, *fDB, {a}, 6));
    EXPECT_EQ(CmdUtils::ProcessCommand(outer), kSuccess);
    ASSERT_EQ(P().Journal().size(), 1u);
    // With room for one entry, the child's entry pushes out the outer command's. When the outer
    // one finishes, its after-items must not land in the entry that took its place. The child was
    // given 2 x 6 = 12.
    EXPECT_EQ(P().Journal()[0].fClass, kCTSetValueCmdBoss);
    EXPECT_EQ(P().Journal()[0].fData, "int=12");
    EXPECT_EQ(P().Journal()[0].fItemsAfter, (std::vector<UID>{a}));

    // Raising the limit keeps what is there; 0 keeps everything.
    P().SetJournalLimit(0);
    for (int32 v = 0; v < 3; ++v) RunCmd(kCTSetValueCmdBoss, *fDB, {a}, v);
    // One entry was left under the limit of 1 and three are added, which makes 4.
    EXPECT_EQ(P().Journal().size(), 4u);
    P().Reset();
    EXPECT_EQ(P().JournalLimit(), host::CommandJournal::kDefaultLimit);
}

// The observer notes the probed object's value at each call, which proves the timing: it reads 1
// before Do and 5 after it.
TEST_F(CommandProcessorTest, DocumentSubjectIsNotifiedBeforeAndAfterDoButNotOnUndo) {
    UID root = MakeRoot(*fDB);
    UID a = NewValue(*fDB, 1);
    InterfacePtr<IPMUnknown> obs(::CreateObject(kCTObserverBoss, IID_IUNKNOWN));
    ASSERT_TRUE(obs);
    ObserverRecord& rec = RecordOf(obs, 0);
    rec.fProbe = UIDRef(fDB.get(), a);
    InterfacePtr<ISubject> subject(fDB.get(), root, IID_ISUBJECT);
    ASSERT_TRUE(subject);
    ASSERT_TRUE(subject->AttachObserver(obs, IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITESTOBSERVER));
    InterfacePtr<ICommand> cmd(MakeCmd(kCTSetValueCmdBoss, *fDB, {a}, 5));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    ASSERT_EQ(rec.fSeen.size(), 2u);
    EXPECT_EQ(rec.fSeen[0].fChange, kBeforeDoMessage);
    EXPECT_EQ(rec.fSeen[0].fProtocol, IID_IDOCUMENT_COMMAND_PROTOCOL);
    EXPECT_EQ(rec.fSeen[0].fValueAtCall, 1);
    EXPECT_EQ(rec.fSeen[0].fSenderClass, kCTSetValueCmdBoss);
    EXPECT_EQ(rec.fSeen[1].fChange, kAfterDoMessage);
    EXPECT_EQ(rec.fSeen[1].fValueAtCall, 5);
    // The sender is the command, queryable for ICommand.
    InterfacePtr<ICommand> sender(static_cast<IPMUnknown*>(rec.fSeen[1].fChangedBy), IID_ICOMMAND);
    EXPECT_EQ(sender.get(), cmd.get());
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(P().Redo(), kSuccess);
    // Still two entries: an observer cannot follow Undo and Redo through these messages.
    EXPECT_EQ(rec.fSeen.size(), 2u);
    // A failing command gets the before notification only.
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, -1);
    ASSERT_EQ(rec.fSeen.size(), 3u);
    EXPECT_EQ(rec.fSeen[2].fChange, kBeforeDoMessage);
    // A command on a database without a subject at its root sends nothing.
    host::DataBase plain("plain");
    UID p = NewValue(plain, 1);
    // The subject is looked for in the command's own database, so the observer attached in fDB
    // hears nothing of plain.
    RunCmd(kCTSetValueCmdBoss, plain, {p}, 2);
    EXPECT_EQ(rec.fSeen.size(), 3u);
    subject->DetachObserver(obs, IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITESTOBSERVER);
}

// Steps refer to objects of a database, so they must leave the stack with it. Of three steps, the
// two on other go, one automatic and one with its own undo; the step on fDB still works.
TEST_F(CommandProcessorTest, ADataBaseThatGoesTakesItsUndoStepsWithIt) {
    auto other = std::make_unique<host::DataBase>("other");
    UID a = NewValue(*fDB, 1);
    UID o = NewValue(*other, 1);
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
    RunCmd(kCTSetValueCmdBoss, *other, {o}, 2);
    RunCmd(kCTOwnUndoCmdBoss, *other, {o}, 3);
    EXPECT_EQ(P().UndoDepth(), 3);
    other.reset();
    EXPECT_EQ(P().UndoDepth(), 1);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
}
}  // namespace
