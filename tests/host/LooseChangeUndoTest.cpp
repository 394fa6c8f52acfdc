// Changes made outside any command while a step is being recorded (a
// utility that makes an object inside a sequence, say) are undone and
// redone with the step, also where a command of the step changes the same
// object in between, and are rolled back with an aborted sequence.
#include <gtest/gtest.h>

#include <memory>

#include "CommandTestClasses.h"
#include "HostFixture.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "object/InterfacePtr.h"

using namespace cmdtest;
using host::CommandProcessor;

namespace {
class LooseChangeUndoTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        CommandProcessor::Get().Reset();
        fDB = std::make_unique<host::DataBase>("loose-test");
    }
    void TearDown() override {
        fDB.reset();
        twtest::HostFixture::TearDown();
    }
    void SetLoose(UID uid, int32 v) {
        InterfacePtr<IValue> value(fDB.get(), uid, IID_IVALUE);
        ASSERT_TRUE(value);
        value->Set(v);
    }
    CommandProcessor& P() { return CommandProcessor::Get(); }
    std::unique_ptr<host::DataBase> fDB;
};

TEST_F(LooseChangeUndoTest, ChangesOutsideCommandsInASequenceAreUndoneAndRedoneWithIt) {
    const UID a = NewValue(*fDB, 1);
    const UID untouched = NewValue(*fDB, 7);
    ICommandSequence* seq = CmdUtils::BeginCommandSequence();
    ASSERT_TRUE(seq);
    SetLoose(a, 2);
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 9);  // a command of the step changes the same object
    SetLoose(a, 3);
    const UID made = NewValue(*fDB, 4);  // made outside any command
    RunCmd(kCTSetValueCmdBoss, *fDB, {untouched}, 8);
    ASSERT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
    ASSERT_EQ(P().UndoDepth(), 1);

    ASSERT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(ValueOf(*fDB, untouched), 7);
    EXPECT_FALSE(fDB->IsValidUID(made)) << "an object made outside a command goes with the step";
    ASSERT_EQ(P().Redo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 3);
    EXPECT_EQ(ValueOf(*fDB, untouched), 8);
    ASSERT_TRUE(fDB->IsValidUID(made));
    EXPECT_EQ(ValueOf(*fDB, made), 4);
    ASSERT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_FALSE(fDB->IsValidUID(made));
}

TEST_F(LooseChangeUndoTest, AnAbortedSequenceRollsBackOnlyItsOwnChangesOutsideCommands) {
    const UID a = NewValue(*fDB, 1);
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    ASSERT_TRUE(outer);
    SetLoose(a, 5);
    ICommandSequence* inner = CmdUtils::BeginCommandSequence();
    ASSERT_TRUE(inner);
    SetLoose(a, 6);
    const UID made = NewValue(*fDB, 2);
    CmdUtils::AbortCommandSequence(inner);
    EXPECT_EQ(ValueOf(*fDB, a), 5) << "the outer sequence's change stays";
    EXPECT_FALSE(fDB->IsValidUID(made));
    ASSERT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    ASSERT_EQ(P().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
}
}  // namespace
