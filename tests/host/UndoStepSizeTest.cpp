// An undo step keeps, per object, its state before the step's first change
// and after its last: a step of many commands on the same objects costs no
// more than one of a few, and undo, redo and an aborted inner sequence put
// back exactly what they did before.
#include <gtest/gtest.h>

#include "DocumentFixtures.h"
#include "DocumentTestSupport.h"
#include "SavedDocument.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ICommand.h"
#include "commands/IIntData.h"
#include "ids/HostClassIDs.h"
#include "layout/ILockPosition.h"
#include "layout/IPointListData.h"
#include "object/DataBase.h"
#include "object/InterfacePtr.h"

namespace {

// Runs move and lock commands over the same items and compares two things: the bytes that the undo
// step keeps, and the saved document before and after. Lock and Move build one command each,
// StepOf wraps many of them in one sequence, and Saved gives the bytes that undo and redo must
// reproduce. Each test starts with an empty undo history, so a depth of 1 means the step it has
// just made.
class UndoStepSizeTest : public twtest::CatalogueFixture {
protected:
    void SetUp() override {
        twtest::CatalogueFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the set-up would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        fItems = twtest::ItemsOnPage(fDoc, 0, 0);
        ASSERT_FALSE(fItems.IsEmpty());
        Processor().ClearUndo();
    }
    static host::CommandProcessor& Processor() { return host::CommandProcessor::Get(); }
    ErrorCode Lock(bool locked) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLockPositionCmdBoss));
        InterfacePtr<IIntData>(cmd, UseDefaultIID())->Set(locked ? 1 : 0);
        cmd->SetItemList(fItems);
        return CmdUtils::ProcessCommand(cmd);
    }
    ErrorCode Move(PMReal dx) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kMoveRelativeCmdBoss));
        InterfacePtr<IPointListData>(cmd, UseDefaultIID())->Set(PMPoint(dx, 0));
        cmd->SetItemList(fItems);
        return CmdUtils::ProcessCommand(cmd);
    }
    // Looks at the first item alone, which is enough because Lock gives its command the whole
    // list. An item without the interface reads as unlocked.
    bool Locked() const {
        InterfacePtr<ILockPosition> lock(fDB, fItems.At(0), UseDefaultIID());
        return lock && lock->IsLocked();
    }
    twtest::SavedBytes Saved() const { return twtest::SaveToBytes(fDoc); }
    // One step of `moves` moves and lock changes; the bytes it keeps.
    size_t StepOf(int moves) {
        Processor().ClearUndo();
        {
            // The step is complete once this scope closes, so depth and size are read after the
            // brace.
            CmdUtils::SequenceContext seq;
            for (int i = 0; i < moves; ++i) {
                EXPECT_EQ(Move(1), kSuccess);
                // Even turns lock and odd turns unlock, so an even count of moves ends unlocked.
                EXPECT_EQ(Lock(i % 2 == 0), kSuccess);
            }
        }
        EXPECT_EQ(Processor().UndoDepth(), 1);
        return Processor().UndoStateBytes();
    }
    UIDList fItems{fDB};
};

TEST_F(UndoStepSizeTest, AStepOfManyCommandsOnTheSameObjectsKeepsThemOnce) {
    const size_t few = StepOf(2);
    // Rules out a comparison of 0 with 0 below.
    ASSERT_GT(few, 0u);
    // 200 moves make 400 commands against 4.
    EXPECT_EQ(StepOf(200), few) << "the step's cost follows what it changed, not how many commands changed it";

    // And it still undoes and redoes to the byte.
    Processor().ClearUndo();
    const twtest::SavedBytes before = Saved();
    StepOf(50);
    const twtest::SavedBytes after = Saved();
    ASSERT_NE(before, after);
    ASSERT_EQ(Processor().Undo(), kSuccess);
    EXPECT_TRUE(Saved() == before);
    ASSERT_EQ(Processor().Redo(), kSuccess);
    EXPECT_TRUE(Saved() == after);
    ASSERT_EQ(Processor().Undo(), kSuccess);
    EXPECT_TRUE(Saved() == before);
}

TEST_F(UndoStepSizeTest, AnAbortedInnerSequenceTakesBackOnlyWhatItDid) {
    const twtest::SavedBytes start = Saved();
    twtest::SavedBytes beforeInner, afterOuter;
    {
        CmdUtils::SequenceContext outer;
        ASSERT_EQ(Move(5), kSuccess);
        ASSERT_EQ(Lock(true), kSuccess);
        beforeInner = Saved();
        ICommandSequence* inner = CmdUtils::BeginCommandSequence();
        ASSERT_NE(inner, nullptr);
        ASSERT_EQ(Move(7), kSuccess);
        ASSERT_EQ(Lock(false), kSuccess);
        ASSERT_EQ(Move(7), kSuccess);
        // The inner moves had brought the offset to 5 + 7 + 7 = 19 and cleared the lock. The abort
        // must return to 5 and locked, which is the state in the middle of the outer step, not at
        // its start.
        CmdUtils::AbortCommandSequence(inner);
        EXPECT_TRUE(Saved() == beforeInner) << "the outer sequence's changes stay";
        EXPECT_TRUE(Locked());
        ASSERT_EQ(Move(3), kSuccess);
        afterOuter = Saved();
    }
    // The aborted sequence leaves no step of its own, and redo must land on 5 + 3 = 8.
    ASSERT_EQ(Processor().UndoDepth(), 1);
    ASSERT_EQ(Processor().Undo(), kSuccess);
    EXPECT_TRUE(Saved() == start);
    ASSERT_EQ(Processor().Redo(), kSuccess);
    EXPECT_TRUE(Saved() == afterOuter);
}

}  // namespace
