// Faults by position: the k-th processed command, the k-th created command
// and the k-th sequence fail, whatever their class.
#include <gtest/gtest.h>

#include <memory>

#include "CommandTestClasses.h"
#include "HostFixture.h"
#include "commands/CmdUtils.h"
#include "commands/CommandFaults.h"
#include "commands/CommandProcessor.h"
#include "commands/ErrorUtils.h"
#include "object/InterfacePtr.h"

using namespace cmdtest;
using host::CommandProcessor;

namespace {
class CommandFaultsTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        CommandProcessor::Get().Reset();
        fDB = std::make_unique<host::DataBase>("faults");
        MakeRoot(*fDB);  // document notifications are counted
        fA = NewValue(*fDB, 1);
        fB = NewValue(*fDB, 1);
    }
    void TearDown() override {
        fDB.reset();
        twtest::HostFixture::TearDown();
    }
    // An operation of one sequence and three commands of two classes, the
    // nested one processing a child inside its Do: four processed commands.
    // Returns the status of each top-level command.
    std::vector<ErrorCode> Operation() {
        CmdUtils::SequenceContext seq;
        return {RunCmd(kCTSetValueCmdBoss, *fDB, {fA}, 3), RunCmd(kCTNestedCmdBoss, *fDB, {fB}, 4),
                RunCmd(kCTSetValueCmdBoss, *fDB, {fA}, 5)};
    }
    std::unique_ptr<host::DataBase> fDB;
    UID fA = kInvalidUID, fB = kInvalidUID;
};

TEST_F(CommandFaultsTest, ASweepMakesEachProcessedCommandFailInTurn) {
    Operation();
    const int32 n = host::ProcessedCommandCalls();
    ASSERT_EQ(n, 4);
    ASSERT_EQ(CommandProcessor::Get().Undo(), kSuccess);
    struct Expect {
        std::vector<ErrorCode> status;
        int32 a, b;  // values after the operation
    };
    // The nested command (2nd) sets b to 4, its child (3rd) to 8, and then
    // it sets 12; a failing child makes its parent fail too.
    const Expect expected[] = {
        {{kFailure, kSuccess, kSuccess}, 5, 12},
        {{kSuccess, kFailure, kSuccess}, 5, 1},
        {{kSuccess, kFailure, kSuccess}, 5, 12},
        {{kSuccess, kSuccess, kFailure}, 3, 12},
    };
    for (int32 k = 1; k <= n; ++k) {
        CommandProcessor::Get().ClearFaults();
        host::FailNthProcessedCommand(k);
        std::vector<ErrorCode> status = Operation();
        const Expect& e = expected[k - 1];
        EXPECT_EQ(status, e.status) << "k " << k;
        EXPECT_EQ(ValueOf(*fDB, fA), e.a) << "k " << k;
        EXPECT_EQ(ValueOf(*fDB, fB), e.b) << "k " << k;
        EXPECT_EQ(host::ProcessedCommandCalls(), k == 2 ? 3 : 4) << "a command not run processes no child";
        ASSERT_EQ(CommandProcessor::Get().Undo(), kSuccess);
        EXPECT_EQ(ValueOf(*fDB, fA), 1);
        EXPECT_EQ(ValueOf(*fDB, fB), 1);
    }
}

TEST_F(CommandFaultsTest, AnInjectedFailureThatRunsDoKeepsItsChangesButSendsNoAfterNotification) {
    host::FailNthProcessedCommand(1, 7, true);
    int32 before = CommandProcessor::Get().GetCounters().fNotifications;
    EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {fA}, 9), 7);
    EXPECT_EQ(ValueOf(*fDB, fA), 9);
    EXPECT_EQ(CommandProcessor::Get().GetCounters().fNotifications - before, 1) << "before only";
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess) << "cleared when the top-level command returned";

    host::FailNthProcessedCommand(1);
    before = CommandProcessor::Get().GetCounters().fNotifications;
    EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {fA}, 2), kFailure);
    EXPECT_EQ(ValueOf(*fDB, fA), 9) << "Do not run";
    EXPECT_EQ(CommandProcessor::Get().GetCounters().fNotifications, before) << "no notification at all";
}

TEST_F(CommandFaultsTest, TheKthCreatedCommandAndTheKthSequenceAreNil) {
    host::FailNthCreatedCommand(2);
    InterfacePtr<ICommand> c1(CmdUtils::CreateCommand(kCTSetValueCmdBoss));
    InterfacePtr<ICommand> c2(CmdUtils::CreateCommand(kCTNestedCmdBoss));
    InterfacePtr<ICommand> c3(CmdUtils::CreateCommand(kCTNestedCmdBoss));
    EXPECT_TRUE(c1);
    EXPECT_FALSE(c2);
    EXPECT_TRUE(c3);
    EXPECT_EQ(host::CreateCommandCalls(), 3);

    host::FailNthCommandSequence(2);
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(CmdUtils::BeginCommandSequence(), nullptr);
    ICommandSequence* third = CmdUtils::BeginCommandSequence();
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(CmdUtils::EndCommandSequence(third), kSuccess);
    EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    EXPECT_EQ(host::BeginSequenceCalls(), 3);

    // Clearing the processor's faults clears these and their counters.
    host::FailNthProcessedCommand(1);
    host::FailNthCreatedCommand(1);
    host::FailNthCommandSequence(1);
    CommandProcessor::Get().ClearFaults();
    EXPECT_EQ(host::ProcessedCommandCalls(), 0);
    EXPECT_TRUE(InterfacePtr<ICommand>(CmdUtils::CreateCommand(kCTSetValueCmdBoss)));
    CmdUtils::SequenceContext seq;
    EXPECT_TRUE(seq.IsValid());
    EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {fA}, 6), kSuccess);
}

}  // namespace
