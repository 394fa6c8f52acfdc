// The document labelling state: its record, its change record, and the
// set-document-preferences command with its own undo and the observer switch.
#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "ITWTGDocPrefs.h"
#include "PrefsTestSupport.h"
#include "RecordBytes.h"
#include "TWTGDocPrefs.h"
#include "TWTGDocPrefsPrst.h"
#include "TestFactories.h"
#include "application/HostSetup.h"
#include "commands/CObserver.h"
#include "ids/HostClassIDs.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"
#include "StreamTestSupport.h"

using namespace twtest;

namespace {
// Stands in for the document observer, which the labelling engine brings.
class TestDocObserver : public CObserver {
public:
    explicit TestDocObserver(IPMUnknown* boss) : CObserver(boss, IID_ITWTGDOCOBSERVER) {}
};
// 0x7E000 + 0x2A1 = 0x7E2A1 lies within the test range, so InstallTestFactories picks the class
// up; an ID above kLastTestImplID (0x7EFFF) would be left out.
constexpr ImplementationID kTestDocObserverImpl = kFirstTestImplID + 0x2A1;
CREATE_PMINTERFACE(TestDocObserver, kTestDocObserverImpl);
host::ClassDeclarer gObserverOnDocuments(
    [] { host::ObjectModel::Get().AddIn(kDocBoss, {{IID_ITWTGDOCOBSERVER, kTestDocObserverImpl}}); });

Bytes Write(TWTGDocPrefsPrst& p) { return WriteRecord(p); }
void Read(TWTGDocPrefsPrst& p, const Bytes& b) { ReadRecord(p, b); }
LabelMap Pairs(std::initializer_list<std::pair<UID, UID>> l) {
    LabelMap m;
    for (auto& p : l) m.push_back(KeyValuePair<UID, UID>(p.first, p.second));
    return m;
}
}  // namespace

// A fresh record writes version 1, two false flags and a count of 0. With three pairs the count is
// 3, then come the keys 10, 20, 30 and the values 11, 21, 31, so each value stands count places
// after its key.
TEST(DocPrefsRecord, StoresTheMapAsAllKeysThenAllValues) {
    TWTGDocPrefsPrst p(nullptr);
    EXPECT_EQ(Write(p), RecordBytes().I16(1).B16(false).B16(false).I32(0).Bytes());
    p.SetEnabled(kTrue);
    p.SetLabelMap(Pairs({{10, 11}, {20, 21}, {30, 31}}));
    Bytes b = Write(p);
    EXPECT_EQ(b, RecordBytes().I16(1).B16(true).B16(false).I32(3).I32(10).I32(20).I32(30).I32(11).I32(21).I32(31).Bytes());
    TWTGDocPrefsPrst q(nullptr);
    Read(q, b);
    EXPECT_TRUE(q.GetEnabled());
    EXPECT_EQ(q.GetLabelMap(), Pairs({{10, 11}, {20, 21}, {30, 31}}));
}

TEST(DocPrefsRecord, OldNegativeAndDamagedRecords) {
    const LabelMap kept = Pairs({{1, 2}});
    struct Case {
        const char* name;
        Bytes bytes;
        bool enabled;
    };
    // The enabled column shows how far reading gets: a negative or cut version leaves the flag at
    // its initial false, while damage in the map comes after the flag was taken. 0x40000000 pairs
    // would need 8 GiB, but one pair's 8 bytes follow; a count of 2 needs four 32-bit numbers, and
    // the last case holds three and a half.
    const Case cases[] = {
        {"version 0 has no map", RecordBytes().I16(0).B16(true).B16(false).Bytes(), true},
        {"negative version", RecordBytes().I16(-1).B16(true).B16(false).I32(0).Bytes(), false},
        {"cut inside the version", Bytes{0}, false},
        {"cut inside the count", RecordBytes().I16(1).B16(true).B16(false).I16(0).Bytes(), true},
        {"count beyond the data", RecordBytes().I16(1).B16(true).B16(false).I32(0x40000000).I32(5).I32(6).Bytes(), true},
        {"negative count", RecordBytes().I16(1).B16(true).B16(false).I32(-3).Bytes(), true},
        {"cut inside the values", RecordBytes().I16(1).B16(true).B16(false).I32(2).I32(5).I32(6).I32(7).I16(0).Bytes(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWTGDocPrefsPrst p(nullptr);
        // Set before reading, so the check can tell a map left alone from one that was emptied or
        // partly filled.
        p.SetLabelMap(kept);
        Read(p, c.bytes);
        EXPECT_EQ(p.GetEnabled(), c.enabled);
        EXPECT_EQ(p.GetLabelMap(), kept);
    }
}

// The order of the checks matters: fetching a value ends its change flag, so GetChangeEnabled is
// asked before GetEnabled. The two flags are separate, as the map's is still up after GetEnabled,
// and IsSmartDisable drops its own flag on the first call.
TEST(DocPrefsChangeRecord, GettersClearTheFlags) {
    TWTGDocPrefs r(nullptr);
    EXPECT_FALSE(r.GetChangeEnabled());
    r.SetEnabled(kTrue);
    r.SetSmartDisable();
    r.SetLabelMap(Pairs({{1, 2}}));
    EXPECT_TRUE(r.GetChangeEnabled());
    EXPECT_TRUE(r.GetEnabled());
    EXPECT_FALSE(r.GetChangeEnabled());
    EXPECT_TRUE(r.GetChangeLabelMap());
    EXPECT_EQ(r.GetLabelMap().size(), 1u);
    EXPECT_FALSE(r.GetChangeLabelMap());
    EXPECT_TRUE(r.IsSmartDisable());
    EXPECT_FALSE(r.IsSmartDisable());
}

namespace {
class SetDocPrefsCmdTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, and fDoc may still
        // be null here.
        if (HasFatalFailure()) return;
        fState.reset(TWTGUtils::QueryDocPrefs(fDoc));
        fObserver = InterfacePtr<IObserver>(fDoc, IID_ITWTGDOCOBSERVER);
    }
    // Both references go before the base TearDown, which shuts the host down and then counts live
    // objects; the fixture's members would otherwise be destroyed after that count.
    void TearDown() override {
        fObserver.reset();
        fState.reset();
        DocumentFixture::TearDown();
    }
    // Puts into the command's record just what the test asks for: enabled is ignored unless
    // setEnabled is true, and a null map leaves the map out of the change.
    ErrorCode Process(bool setEnabled, bool16 enabled, const LabelMap* map) {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetDocPrefsCmd(fState));
        if (!cmd) return kFailure;
        InterfacePtr<ITWTGDocPrefs> rec(cmd, IID_ITWTGDOCPREFS);
        if (setEnabled) rec->SetEnabled(enabled);
        if (map) rec->SetLabelMap(*map);
        return CmdUtils::ProcessCommand(cmd);
    }
    int32 Dirty() const { return DataBaseOf(fState)->DirtyCount(); }
    InterfacePtr<ITWTGDocPrefs> fState;
    InterfacePtr<IObserver> fObserver;
};
}  // namespace

TEST_F(SetDocPrefsCmdTest, SwitchesTheObserverWithTheFlagAlsoOnUndoAndRedo) {
    ASSERT_TRUE(fState);
    ASSERT_TRUE(fObserver);
    EXPECT_FALSE(fState->GetEnabled()) << "a new document has labelling off";
    // Off beforehand, so that finding it on afterwards is the command's doing.
    fObserver->SetEnabled(kFalse);
    LabelMap map = Pairs({{4, 5}});
    ASSERT_EQ(Process(true, kTrue, &map), kSuccess);
    EXPECT_TRUE(fState->GetEnabled());
    EXPECT_EQ(fState->GetLabelMap(), map);
    EXPECT_TRUE(fObserver->IsEnabled());
    ASSERT_EQ(Undo(), kSuccess);
    EXPECT_FALSE(fState->GetEnabled());
    EXPECT_TRUE(fState->GetLabelMap().empty());
    EXPECT_FALSE(fObserver->IsEnabled());
    ASSERT_EQ(Redo(), kSuccess);
    EXPECT_TRUE(fState->GetEnabled());
    EXPECT_EQ(fState->GetLabelMap(), map);
    EXPECT_TRUE(fObserver->IsEnabled());
}

TEST_F(SetDocPrefsCmdTest, AMapAloneLeavesTheObserverAndAnEmptyRecordChangesNothing) {
    fObserver->SetEnabled(kFalse);
    LabelMap map = Pairs({{7, 8}, {9, 10}});
    ASSERT_EQ(Process(false, kFalse, &map), kSuccess);
    EXPECT_EQ(fState->GetLabelMap(), map);
    EXPECT_FALSE(fObserver->IsEnabled());

    int32 dirty = Dirty();
    ASSERT_EQ(Process(false, kFalse, nullptr), kSuccess);
    EXPECT_EQ(Dirty(), dirty);
    // Its undo still writes the map back and sets the observer to the flag.
    fObserver->SetEnabled(kTrue);
    // The stored flag is false, so the observer just switched on by hand must go off again.
    ASSERT_EQ(Undo(), kSuccess);
    EXPECT_GT(Dirty(), dirty);
    EXPECT_EQ(fState->GetLabelMap(), map);
    EXPECT_FALSE(fObserver->IsEnabled());
}

TEST_F(SetDocPrefsCmdTest, SetEnabledWithTheStoredValueMarksNothing) {
    int32 dirty = Dirty();
    fState->SetEnabled(kFalse);
    EXPECT_EQ(Dirty(), dirty);
    // Unlike the flag, the map is not compared with the stored one: writing the same map back
    // still counts as one change.
    fState->SetLabelMap(fState->GetLabelMap());
    EXPECT_EQ(Dirty(), dirty + 1);
}

TEST_F(SetDocPrefsCmdTest, TheStateIsSavedWithTheDocument) {
    LabelMap map = Pairs({{3, 4}});
    ASSERT_EQ(Process(true, kTrue, &map), kSuccess);
    std::string path = fTemp + "/doc.tw", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(fDoc, path, &error)) << error;
    IDocument* reopened = host::DocumentManager::Get().Open(path, &error);
    ASSERT_TRUE(reopened) << error;
    // fState holds the values already, so just the reopened document's own state shows that they
    // went through the file.
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(reopened));
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->GetEnabled());
    EXPECT_EQ(state->GetLabelMap(), map);
}
