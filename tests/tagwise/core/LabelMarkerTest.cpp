// The label marker: its record and the set-label-marker command, whose undo
// is the host's restore.
#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "ITWTGLabel.h"
#include "PrefsTestSupport.h"
#include "RecordBytes.h"
#include "StreamTestSupport.h"
#include "TWTGLabel.h"
#include "TWTGLabelPrst.h"
#include "ids/HostClassIDs.h"

using namespace twtest;

// Checks the marker's record, its change flag and the command that copies it to an item. Mark puts
// the marker on the command itself through the same interface the items have, and IsLabel then
// reads the items back. The flag decides whether the command does anything, and reading the marker
// clears it.
TEST(LabelMarkerRecord, VersionThenMarker) {
    TWTGLabelPrst m(nullptr);
    m.setIsLabel(kTrue);
    EXPECT_TRUE(m.isLabelValueChanged());
    EXPECT_TRUE(m.isLabel());
    EXPECT_FALSE(m.isLabelValueChanged());
    EXPECT_EQ(WriteRecord(m), RecordBytes().I16(2).B16(true).Bytes());
    TWTGLabelPrst r(nullptr);
    ReadRecord(r, RecordBytes().I16(2).B16(true).Bytes());
    EXPECT_TRUE(r.isLabel());
    // The false in this record must not be taken, so the true from the read before stays.
    ReadRecord(r, RecordBytes().I16(1).B16(false).Bytes());
    EXPECT_TRUE(r.isLabel()) << "a version-1 record holds no marker";
    // The bytes 0, 2 are version 2, and the single byte left is too short for the marker.
    ReadRecord(r, Bytes{0, 2, 0});
    EXPECT_TRUE(r.isLabel()) << "a cut marker is not taken";
}

namespace {
class SetLabelInfoCmdTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        fDB = host::DocumentManager::Get().DataBaseOf(NewDocument());
    }
    bool16 IsLabel(UID u) {
        InterfacePtr<ITWTGLabel> m(fDB, u, IID_ITWTGLABEL);
        return m->isLabel();
    }
    ErrorCode Mark(const std::vector<UID>& items, bool set) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetLabelInfoCmdBoss));
        UIDList list(fDB);
        for (UID u : items) list.Append(u);
        cmd->SetItemList(list);
        // Skipped when set is false: the command then runs with a record whose flag was never
        // raised, and still succeeds.
        if (set) InterfacePtr<ITWTGLabel>(cmd, IID_ITWTGLABEL)->setIsLabel(kTrue);
        return CmdUtils::ProcessCommand(cmd);
    }
    host::DataBase* fDB = nullptr;
};
}  // namespace

TEST_F(SetLabelInfoCmdTest, MarksTheFirstItemOnlyAndUndoes) {
    UID a = fDB->NewUID(kSplineItemBoss), b = fDB->NewUID(kSplineItemBoss);
    ASSERT_EQ(Mark({a, b}, false), kSuccess);
    EXPECT_FALSE(IsLabel(a)) << "a record without setIsLabel changes nothing";
    ASSERT_EQ(Mark({a, b}, true), kSuccess);
    EXPECT_TRUE(IsLabel(a));
    // Both items were in the list, but the command writes to the first alone.
    EXPECT_FALSE(IsLabel(b));
    ASSERT_EQ(Undo(), kSuccess);
    EXPECT_FALSE(IsLabel(a));
    ASSERT_EQ(Redo(), kSuccess);
    EXPECT_TRUE(IsLabel(a));
}

TEST_F(SetLabelInfoCmdTest, SettingTheSameValueMarksTheItemEachTime) {
    UID a = fDB->NewUID(kSplineItemBoss);
    InterfacePtr<ITWTGLabel> m(fDB, a, IID_ITWTGLABEL);
    int32 dirty = fDB->DirtyCount();
    m->setIsLabel(kFalse);
    m->setIsLabel(kFalse);
    // Two calls count twice, although neither changes the value.
    EXPECT_EQ(fDB->DirtyCount(), dirty + 2);
}
