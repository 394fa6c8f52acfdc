// The undo history's limit, errors on the redo path, and releases below zero.
#include <gtest/gtest.h>

#include <memory>

#include "CommandTestClasses.h"
#include "HostFixture.h"
#include "commands/CommandProcessor.h"
#include "object/Boss.h"
#include "object/InterfacePtr.h"

using namespace cmdtest;
using host::CommandProcessor;
using host::JournalEntry;

namespace {
// Checks which steps the undo history keeps, what a failing redo reports and how closed sequences
// and surplus releases are handled. The command processor is a singleton and the own-undo log is
// shared as well, so both are reset before each test. The log is reset again afterwards, and the
// undo limit goes back to its default. Each test gets a new database whose values show how far
// undo and redo have gone.
class CommandHistoryTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        P().Reset();
        OwnLog() = OwnUndoLog();
        fDB = std::make_unique<host::DataBase>("history-test");
    }
    void TearDown() override {
        P().SetUndoLimit(host::UndoHistory::kDefaultLimit);
        OwnLog() = OwnUndoLog();
        fDB.reset();
        twtest::HostFixture::TearDown();
    }
    static CommandProcessor& P() { return CommandProcessor::Get(); }
    std::unique_ptr<host::DataBase> fDB;
};

TEST_F(CommandHistoryTest, TheLimitKeepsTheNewestSteps) {
    UID a = NewValue(*fDB, 0);
    P().SetUndoLimit(2);
    for (int32 v : {1, 2, 3}) ASSERT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {a}, v), kSuccess);
    EXPECT_EQ(P().UndoDepth(), 2);
    // With a limit of 2, the steps 1 to 2 and 2 to 3 remain and the step 0 to 1 is dropped. Two
    // undos therefore end at 1, and the third has nothing to take back.
    ASSERT_EQ(P().Undo(), kSuccess);
    ASSERT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(P().Undo(), kFailure) << "the oldest step is gone";
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    // Lowering the limit drops steps at once; redo brings them back within it.
    ASSERT_EQ(P().Redo(), kSuccess);
    ASSERT_EQ(P().Redo(), kSuccess);
    P().SetUndoLimit(1);
    EXPECT_EQ(P().UndoDepth(), 1);
    P().SetUndoLimit(0);
    // One step is left from the limit of 1, and five commands add five more, which gives 6.
    for (int32 v = 0; v < 5; ++v) RunCmd(kCTSetValueCmdBoss, *fDB, {a}, v);
    EXPECT_EQ(P().UndoDepth(), 6) << "0: no limit";
}

TEST_F(CommandHistoryTest, RedoReportsTheErrorItsCommandSets) {
    UID a = NewValue(*fDB, 1);
    ASSERT_EQ(RunCmd(kCTOwnUndoCmdBoss, *fDB, {a}, 8), kSuccess);
    ASSERT_EQ(P().Undo(), kSuccess);
    // The 7 is set after the undo, so the redo alone meets it. It must come back both as the
    // result and in the last journal entry.
    OwnLog().fRedoError = 7;
    EXPECT_EQ(P().Redo(), 7);
    EXPECT_EQ(P().Journal().back().fKind, JournalEntry::kRedo);
    EXPECT_EQ(P().Journal().back().fError, 7);
    EXPECT_EQ(P().GetGlobalErrorCode(), kSuccess) << "the host is idle again";
    // What the redo did is still one step that undo takes back.
    EXPECT_EQ(ValueOf(*fDB, a), 8);
    OwnLog().fRedoError = kSuccess;
    ASSERT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(P().Redo(), kSuccess);
}

TEST_F(CommandHistoryTest, ClosedSequencesStayClosedForTheirHolders) {
    ICommandSequence* first = CmdUtils::BeginCommandSequence();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(CmdUtils::EndCommandSequence(first), kSuccess);
    // A second end of the same sequence must be refused with kFailure, not counted as another
    // close.
    EXPECT_EQ(CmdUtils::EndCommandSequence(first), kFailure);
    // With the first sequence, 1001 are closed in all, so a count below 1000 shows that some were
    // freed along the way.
    for (int32 i = 0; i < 1000; ++i)
        EXPECT_EQ(CmdUtils::EndCommandSequence(CmdUtils::BeginCommandSequence()), kSuccess);
    EXPECT_LT(P().RetiredSequenceCount(), 1000) << "retired sequences are freed in time";
    EXPECT_TRUE(P().IsIdle());
}

TEST_F(CommandHistoryTest, AReleaseBelowZeroStopsDebugAndSanitizerBuilds) {
    if (!host::kReleaseChecks) GTEST_SKIP() << "absorbed in release builds";
    UID a = NewValue(*fDB, 1);
    // The temporary InterfacePtr gives its reference back at the end of this statement, so raw
    // holds none of its own and the Release below is one too many.
    IValue* raw = InterfacePtr<IValue>(fDB.get(), a, IID_IVALUE).get();  // the database keeps the object
    ASSERT_NE(raw, nullptr);
    // The death test runs the statement in a child process, so the test program itself goes on.
    EXPECT_DEATH(raw->Release(), "holds no reference");
}
}  // namespace
