// Command sequences: one undo step, nesting, names, end and abort.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CommandTestClasses.h"
#include "HostFixture.h"
#include "base/StringTables.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ErrorUtils.h"
#include "object/InterfacePtr.h"

using namespace cmdtest;
using host::CommandProcessor;
using host::JournalEntry;

namespace {
// Groups commands into sequences and checks that the outermost one becomes a single undo step,
// whatever was nested in it, and that an abort puts the objects back as they were when the aborted
// sequence began. Sequences are opened either by Begin with a matching End or Abort, or by a
// SequenceContext whose scope closes it. They stack up inside the shared processor, which SetUp
// therefore resets, and no step reaches the undo stack before the outermost sequence ends.
class CommandSequenceTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        CommandProcessor::Get().Reset();
        OwnLog() = OwnUndoLog();
        fDB = std::make_unique<host::DataBase>("seq-test");
    }
    void TearDown() override {
        fDB.reset();
        twtest::HostFixture::TearDown();
    }
    CommandProcessor& P() { return CommandProcessor::Get(); }
    std::unique_ptr<host::DataBase> fDB;
};

// The object a is changed first by an automatic command, 1 to 2, and then by one with its own
// undo, 2 to 4. Undoing the step has to take these back in reverse order to arrive at 1, and Redo
// has to replay them forwards to arrive at 4.
TEST_F(CommandSequenceTest, ASequenceIsOneUndoStepAndNestedSequencesFoldIntoIt) {
    UID a = NewValue(*fDB, 1);
    UID b = NewValue(*fDB, 1);
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->GetNestingLevel(), 1);
    outer->SetName(PMString("Outer"));
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
    {
        PMString innerName("Inner");
        CmdUtils::SequenceContext inner(&innerName);
        ASSERT_TRUE(inner.IsValid());
        EXPECT_EQ(inner.GetSequence()->GetNestingLevel(), 2);
        EXPECT_EQ(inner.GetSequence()->GetName().GetUTF8String(), "Inner");
        RunCmd(kCTSetValueCmdBoss, *fDB, {b}, 3);
        RunCmd(kCTOwnUndoCmdBoss, *fDB, {a}, 4);
    }
    EXPECT_EQ(P().UndoDepth(), 0);  // still open
    EXPECT_FALSE(P().CanUndo());
    EXPECT_EQ(P().Undo(), kFailure);  // not while a sequence is open
    RunCmd(kCTCreateCmdBoss, *fDB, {}, 9);
    ASSERT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    EXPECT_EQ(P().UndoDepth(), 1);
    EXPECT_EQ(P().UndoName(), "Outer");
    // RunCmd hands back just an error code, so the created object is found as the last UID given
    // out.
    UID made = fDB->PeekNextUID() - 1;
    EXPECT_EQ(ValueOf(*fDB, made), 9);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(ValueOf(*fDB, b), 1);
    EXPECT_FALSE(fDB->IsValidUID(made));
    EXPECT_EQ(OwnLog().fUndos, 1);
    EXPECT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 4);
    EXPECT_EQ(ValueOf(*fDB, b), 3);
    EXPECT_EQ(ValueOf(*fDB, made), 9);
    EXPECT_EQ(OwnLog().fRedos, 1);
}

// Many short sequences inside one step, each changing an object and
// changing it back (a list added to and taken from): the step keeps the
// object's bytes once, not once per sequence, and undo and redo still give
// its states.
TEST_F(CommandSequenceTest, SequencesThatPutAnObjectBackDoNotEachKeepItsBytes) {
    const std::string text(64 * 1024, 'x');
    UID a = NewValue(*fDB, 1, text);
    // The first command runs before the measurement and its step is dropped, so lasting
    // allocations it makes are part of heapBefore and do not count as growth.
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 1);
    P().ClearUndo();
    const size_t heapBefore = mallinfo2().uordblks;
    {
        CmdUtils::SequenceContext outer;
        for (int i = 0; i < 200; ++i) {
            CmdUtils::SequenceContext inner;
            RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
            RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 1);
        }
        // The inner sequences each go 1, 2, 1 and cancel out. This change gives the step a net
        // effect, 1 to 3, for Undo and Redo to show.
        RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 3);
    }
    const size_t heapAfter = mallinfo2().uordblks;
    // 200 copies would be 12.8 MB.
    EXPECT_LT(heapAfter - std::min(heapAfter, heapBefore), 2u * 1024 * 1024);
    ASSERT_EQ(P().UndoDepth(), 1);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 3);
}

// GetName returns the key as it was set, while GetDisplayName looks it up in the string tables.
// The undo step and the journal both use the looked-up form.
TEST_F(CommandSequenceTest, TheStepIsNamedByTheTranslatedNameOfTheOutermostSequence) {
    host::StringTables::Get().Add(u"0x7E7kTestStepKey", u"Test step");
    ICommandSequence* s = CmdUtils::BeginCommandSequence();
    s->SetName(PMString("0x7E7kTestStepKey", PMString::kTranslateLater));
    EXPECT_EQ(s->GetName().GetUTF8String(), "0x7E7kTestStepKey");
    EXPECT_EQ(s->GetDisplayName().GetUTF8String(), "Test step");
    UID a = NewValue(*fDB, 1);
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
    EXPECT_EQ(CmdUtils::EndCommandSequence(s), kSuccess);
    EXPECT_EQ(P().UndoName(), "Test step");
    EXPECT_EQ(P().Journal().back().fName, "Test step");
    // Untranslatable: as given.
    s = CmdUtils::BeginCommandSequence();
    // The table still has an entry for this key; kNoTranslate is what keeps the name as it is.
    s->SetName(PMString("0x7E7kTestStepKey", PMString::kNoTranslate));
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 3);
    EXPECT_EQ(CmdUtils::EndCommandSequence(s), kSuccess);
    EXPECT_EQ(P().UndoName(), "0x7E7kTestStepKey");
}

TEST_F(CommandSequenceTest, AnEmptySequenceLeavesNoUndoStep) {
    UID a = NewValue(*fDB, 1);
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
    {
        CmdUtils::SequenceContext seq;
    }
    EXPECT_EQ(P().UndoDepth(), 1);
    EXPECT_EQ(P().Undo(), kSuccess);
    // A new (empty) sequence does not clear redo either.
    {
        CmdUtils::SequenceContext seq;
    }
    // The undone step can still be redone: redo is dropped when a new step is pushed, not when a
    // sequence opens or closes.
    EXPECT_EQ(P().RedoDepth(), 1);
}

// Covers each kind of work in one abort: automatic and own undo, create, delete, a nested command,
// an inner sequence already ended and one still open. Ending the inner sequence does not protect
// its work, so b goes back from 6 past 5 to 1.
TEST_F(CommandSequenceTest, AbortRollsBackEverythingInsideIt) {
    UID a = NewValue(*fDB, 1, "a");
    UID b = NewValue(*fDB, 1, "b");
    UID gone = NewValue(*fDB, 77, "gone");
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);  // an earlier step stays
    // The create command below is the first to make an object after this, so next is the UID it
    // will get.
    UID next = fDB->PeekNextUID();
    ICommandSequence* s = CmdUtils::BeginCommandSequence();
    s->SetName(PMString("Run"));
    RunCmd(kCTSetValueCmdBoss, *fDB, {a, b}, 5);
    ICommandSequence* inner = CmdUtils::BeginCommandSequence();
    RunCmd(kCTOwnUndoCmdBoss, *fDB, {b}, 6);
    RunCmd(kCTCreateCmdBoss, *fDB, {}, 12);
    EXPECT_EQ(CmdUtils::EndCommandSequence(inner), kSuccess);
    ICommandSequence* open = CmdUtils::BeginCommandSequence();  // still open at the abort
    RunCmd(kCTDeleteCmdBoss, *fDB, {gone}, 0);
    RunCmd(kCTNestedCmdBoss, *fDB, {a}, 10);
    (void)open;
    EXPECT_FALSE(fDB->IsValidUID(gone));
    EXPECT_TRUE(fDB->IsValidUID(next));
    ErrorUtils::PMSetGlobalErrorCode(4);
    CmdUtils::AbortCommandSequence(s);
    // The state at the start of the sequence is 2, from the earlier step, not the 1 that a was
    // created with.
    EXPECT_EQ(ValueOf(*fDB, a), 2);
    EXPECT_EQ(ValueOf(*fDB, b), 1);
    EXPECT_EQ(TextOf(*fDB, b), "b");
    EXPECT_FALSE(fDB->IsValidUID(next));
    ASSERT_TRUE(fDB->IsValidUID(gone));
    EXPECT_EQ(ValueOf(*fDB, gone), 77);
    EXPECT_EQ(TextOf(*fDB, gone), "gone");
    EXPECT_EQ(OwnLog().fUndos, 1);
    EXPECT_EQ(P().OpenSequenceCount(), 0);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    // Nothing of it is on the undo stack; the earlier step still undoes.
    EXPECT_EQ(P().UndoDepth(), 1);
    // The inner sequence that was still open is closed along with s but does not count as an abort
    // of its own.
    EXPECT_EQ(P().GetCounters().fSequencesAborted, 1);
    EXPECT_EQ(P().Journal().back().fKind, JournalEntry::kSequenceAbort);
    EXPECT_EQ(P().Journal().back().fName, "Run");
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    // The aborted sequence is closed.
    EXPECT_EQ(CmdUtils::EndCommandSequence(s), kFailure);
    CmdUtils::AbortCommandSequence(s);  // nothing
}

TEST_F(CommandSequenceTest, AbortingANestedSequenceRollsBackOnlyItsPart) {
    UID a = NewValue(*fDB, 1);
    UID b = NewValue(*fDB, 1);
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
    {
        CmdUtils::SequenceContext inner;
        RunCmd(kCTSetValueCmdBoss, *fDB, {a, b}, 3);
        inner.Abort();
        // Abort leaves the context without a sequence, so the end of its scope closes nothing
        // more; the count of 1 below shows that the outer one is still open.
        EXPECT_FALSE(inner.IsValid());
    }
    EXPECT_EQ(ValueOf(*fDB, a), 2);
    EXPECT_EQ(ValueOf(*fDB, b), 1);
    EXPECT_EQ(P().OpenSequenceCount(), 1);
    RunCmd(kCTSetValueCmdBoss, *fDB, {b}, 4);
    EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    EXPECT_EQ(P().UndoDepth(), 1);
    EXPECT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(ValueOf(*fDB, b), 1);
    // Redo replays what survived, a to 2 and b to 4; the 3 from the aborted part does not come
    // back.
    EXPECT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 2);
    EXPECT_EQ(ValueOf(*fDB, b), 4);
}

// The inner sequence's handle is not even kept. Ending the outer one closes both, and the command
// run in the inner one still ends up in the single step.
TEST_F(CommandSequenceTest, EndingTheOuterSequenceClosesTheInnerOnesStillOpen) {
    UID a = NewValue(*fDB, 1);
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    CmdUtils::BeginCommandSequence();
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
    EXPECT_EQ(P().OpenSequenceCount(), 2);
    EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    EXPECT_EQ(P().OpenSequenceCount(), 0);
    EXPECT_EQ(P().UndoDepth(), 1);
}
}  // namespace
