// Label facts: their record, the change record, and the set-page-item-label-
// info command, whose undo and redo put back exactly the items Do changed.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "CommandTestSupport.h"
#include "DocumentFixtures.h"
#include "ITWTGLabelInfo.h"
#include "PrefsTestSupport.h"
#include "RecordBytes.h"
#include "StreamTestSupport.h"
#include "TWTGLabelInfo.h"
#include "TWTGLabelInfoCmdData.h"
#include "commands/ErrorUtils.h"
#include "ids/HostClassIDs.h"

using namespace twtest;

// A record with nothing set must write exactly this layout: version 3, label and story UIDs, three
// flags, two boxes, the move vector, comment, reference and image name. Reordering or resizing a
// field breaks this test, as it would break documents already saved.
TEST(LabelInfoRecord, DefaultsRoundTripAndLayout) {
    TWTGLabelInfo a(nullptr);
    Bytes b = WriteRecord(a);
    RecordBytes e;
    e.I16(3).I32(0).I32(0).B16(false).B16(false).B16(false);
    for (int i = 0; i < 8; ++i) e.Real(0);
    e.Real(0).Real(0).Str("").I16(-1).Str("");
    EXPECT_EQ(b, e.Bytes());
    TWTGLabelInfo r(nullptr);
    ReadRecord(r, b);
    EXPECT_EQ(r.GetLabelUID(), kInvalidUID);
    EXPECT_EQ(r.GetMoveLabelRelativeTo(), -1);
    EXPECT_TRUE(r.GetImageName().IsEmpty());
}

// Each version appends to the one before: version 1 ends after the comment, 2 adds the reference
// and 3 the image name. The full tail is written here whatever the version, so the version number,
// not the end of the stream, has to stop the reader.
TEST(LabelInfoRecord, OlderVersionsAndDamage) {
    auto record = [](int version, bool withTail) {
        RecordBytes e;
        e.I16(version).I32(5).I32(6).B16(true).B16(true).B16(true);
        // The eight reals are the two boxes in turn: 1 to 4 the old box, 5 to 8 the old label box.
        for (int i = 0; i < 8; ++i) e.Real(i + 1);
        e.Real(9).Real(10);
        if (withTail) e.Str("note").I16(4).Str("img.tif");
        return e.Bytes();
    };
    {
        TWTGLabelInfo r(nullptr);
        ReadRecord(r, record(1, true));
        EXPECT_EQ(r.GetComment().GetUTF8String(), "note");
        EXPECT_EQ(r.GetMoveLabelRelativeTo(), -1);
        EXPECT_TRUE(r.GetImageName().IsEmpty());
        EXPECT_EQ(r.GetOldLabelBBox(), PMRect(5, 6, 7, 8));
        EXPECT_EQ(r.GetMoveLabelRelativeVector(), PMPoint(9, 10));
    }
    {
        TWTGLabelInfo r(nullptr);
        ReadRecord(r, record(2, true));
        EXPECT_EQ(r.GetMoveLabelRelativeTo(), 4);
        EXPECT_TRUE(r.GetImageName().IsEmpty());
    }
    {
        TWTGLabelInfo r(nullptr);
        ReadRecord(r, record(-1, true));
        EXPECT_EQ(r.GetLabelUID(), kInvalidUID) << "a negative version reads nothing";
    }
    {
        // Cut inside the comment: what came before stands, the rest is kept.
        TWTGLabelInfo r(nullptr);
        r.SetComment(PMString("kept"));
        Bytes b = record(3, true);
        // 26 bytes take off the image name, the reference and the end of the comment. The number
        // depends on the length of this tail, so a change to the tail's fields or texts needs a
        // new one to keep the cut inside the comment.
        b.resize(b.size() - 26);
        ReadRecord(r, b);
        EXPECT_EQ(r.GetLabelUID(), 5u);
        EXPECT_TRUE(r.GetUnlocked());
        EXPECT_EQ(r.GetComment().GetUTF8String(), "kept");
    }
}

// Every fact at its own place, in both directions: facts that all differ
// (the three flags once each way round) give exactly these bytes, and these
// bytes give back exactly these facts.
TEST(LabelInfoRecord, EveryFactKeepsItsPlaceInTheStream) {
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "no label set" : "unlocked set");
        RecordBytes e;
        // The flags are no label, move relative and unlocked, in that order. The two passes give 1
        // 0 0 and 0 0 1, so a swap of any two of them shows in at least one pass.
        e.I16(3).I32(11).I32(12).B16(first).B16(false).B16(!first);
        e.Real(1).Real(2).Real(3).Real(4).Real(5).Real(6).Real(7).Real(8).Real(9).Real(10);
        e.Str("comment").I16(4).Str("img.tif");

        TWTGLabelInfo a(nullptr);
        a.SetLabelUID(11, 12);
        a.SetOldBBox(PMRect(1, 2, 3, 4));
        a.SetNoLabel(first);
        a.SetMoveLabelRelative(kFalse);
        a.SetMoveLabelRelativeVector(PMPoint(9, 10));
        a.SetMoveLabelRelativeTo(4);
        a.SetUnlocked(!first);
        a.SetOldLabelBBox(PMRect(5, 6, 7, 8));
        a.SetComment(PMString("comment"));
        a.SetImageName(PMString("img.tif"));
        EXPECT_EQ(WriteRecord(a), e.Bytes());

        TWTGLabelInfo r(nullptr);
        // Reads the bytes built by hand, not the output of a, so the same swap in writer and
        // reader cannot cancel out.
        ReadRecord(r, e.Bytes());
        EXPECT_EQ(r.GetLabelUID(), 11u);
        EXPECT_EQ(r.GetLabelStoryUID(), 12u);
        EXPECT_EQ(r.GetOldBBox(), PMRect(1, 2, 3, 4));
        EXPECT_EQ(r.GetNoLabel(), first);
        EXPECT_FALSE(r.GetMoveLabelRelative());
        EXPECT_EQ(r.GetMoveLabelRelativeVector(), PMPoint(9, 10));
        EXPECT_EQ(r.GetMoveLabelRelativeTo(), 4);
        EXPECT_EQ(r.GetUnlocked(), !first);
        EXPECT_EQ(r.GetOldLabelBBox(), PMRect(5, 6, 7, 8));
        EXPECT_EQ(r.GetComment().GetUTF8String(), "comment");
        EXPECT_EQ(r.GetImageName().GetUTF8String(), "img.tif");
    }
}

// Label and story UID share one change flag, and reading the story UID already clears it. Code
// that applies a change record must therefore ask for the flag before it reads either UID.
TEST(LabelInfoChangeRecord, EitherUIDGetterClearsTheOneFlag) {
    TWTGLabelInfoCmdData r(nullptr);
    r.SetLabelUID(3, 4);
    EXPECT_TRUE(r.GetChangeLabelUID());
    EXPECT_EQ(r.GetLabelStoryUID(), 4u);
    EXPECT_FALSE(r.GetChangeLabelUID());
    r.SetNoLabel(kTrue);
    EXPECT_TRUE(r.GetChangeNoLabel());
    // Flags are kept per fact: setting no label does not mark the comment as changed.
    EXPECT_FALSE(r.GetChangeComment());
}

namespace {
// Runs the command on frames made straight in the document's database and compares their facts as
// streamed bytes, so one comparison covers every fact.
class SetPageitemLabelInfoCmdTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check fDoc could still be nil below.
        if (HasFatalFailure()) return;
        fHostDB = host::DocumentManager::Get().DataBaseOf(fDoc);
    }
    // No label is the one fact left at its default, false, so that Hide has something to change.
    // The label UIDs are derived from the frame's own UID, so two frames never hold the same
    // facts, and facts restored to the wrong frame would show.
    UID NewFrame() {
        UID uid = fHostDB->NewUID(kSplineItemBoss);
        InterfacePtr<ITWTGLabelInfo> info(fHostDB, uid, IID_ITWTGLABELINFO);
        // Facts that differ from the defaults everywhere.
        info->SetLabelUID(uid + 100, uid + 200);
        info->SetOldBBox(PMRect(1, 2, 3, 4));
        info->SetOldLabelBBox(PMRect(5, 6, 7, 8));
        info->SetMoveLabelRelative(kTrue);
        info->SetMoveLabelRelativeVector(PMPoint(9, 10));
        info->SetMoveLabelRelativeTo(3);
        info->SetUnlocked(kTrue);
        info->SetComment(PMString("c"));
        info->SetImageName(PMString("i"));
        return uid;
    }
    // The object must exist and carry label facts; callers skip the deleted and the fact-less
    // items.
    Bytes Facts(UID uid) { return fHostDB->StreamImplementation(fHostDB->FindBoss(uid), kTWTGLabelInfoImpl); }
    // A command that hides the labels of the items.
    ErrorCode Hide(const std::vector<UID>& items) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetPageitemLabelInfoCmdBoss));
        UIDList list(fHostDB);
        for (UID u : items) list.Append(u);
        cmd->SetItemList(list);
        // The command carries its change record under the same interface ID as an item's own
        // facts. Setting a fact on it also flags that fact, and only flagged facts reach the
        // items.
        InterfacePtr<ITWTGLabelInfo> rec(cmd, IID_ITWTGLABELINFO);
        rec->SetNoLabel(kTrue);
        return CmdUtils::ProcessCommand(cmd);
    }
    // The document's database as the host keeps it (new objects, saved bytes).
    host::DataBase* fHostDB = nullptr;
};
}  // namespace

TEST_F(SetPageitemLabelInfoCmdTest, ChangesTheFlaggedFieldOfEveryItemAndUndoesAll) {
    std::vector<UID> items{NewFrame(), NewFrame(), NewFrame()};
    std::vector<Bytes> before;
    for (UID u : items) before.push_back(Facts(u));
    ASSERT_EQ(Hide(items), kSuccess);
    std::vector<Bytes> after;
    for (UID u : items) {
        InterfacePtr<ITWTGLabelInfo> info(fHostDB, u, IID_ITWTGLABELINFO);
        EXPECT_TRUE(info->GetNoLabel());
        EXPECT_EQ(info->GetComment().GetUTF8String(), "c") << "nothing else changes";
        after.push_back(Facts(u));
    }
    ASSERT_EQ(Undo(), kSuccess);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(Facts(items[i]), before[i]);
    ASSERT_EQ(Redo(), kSuccess);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(Facts(items[i]), after[i]);
}

// Items Do skipped or never reached stay as they are on undo and redo; the
// items it changed come back.
TEST_F(SetPageitemLabelInfoCmdTest, UndoAfterASkippedOrStoppedItemRestoresWhatWasChanged) {
    // UIDs are not handed out twice, so this one stays without an object however many frames the
    // cases below make.
    UID gone = NewFrame();
    fHostDB->DeleteUID(gone);
    UID noFacts = ::GetUID(InterfacePtr<IPMUnknown>(host::InstantiateInterface(fHostDB, fDoc->GetDocWorkSpace().GetUID(), IID_IUNKNOWN)));
    struct Case {
        const char* name;
        std::vector<int> layout;  // 0 a frame, 1 a deleted UID, 2 an object without facts
        std::vector<bool> changed;
        ErrorCode result;  // a skipped reference is no failure; a stop is
    };
    // An invalid reference is skipped and the run goes on, while an object without facts stops it.
    // In the third case the first frame is hidden, the second item stops the command with kFailure
    // and the last frame is never reached, hence true, false, false.
    const Case cases[] = {
        {"first reference invalid", {1, 0}, {false, true}, kSuccess},
        {"first item without facts", {2, 0}, {false, false}, kFailure},
        {"stopped after the first", {0, 2, 0}, {true, false, false}, kFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UID> items;
        for (int k : c.layout) items.push_back(k == 0 ? NewFrame() : k == 1 ? gone : noFacts);
        std::vector<Bytes> before;
        // Items that are not frames get empty bytes as a placeholder, which keeps before, after
        // and items in step by index.
        for (size_t i = 0; i < items.size(); ++i) before.push_back(c.layout[i] == 0 ? Facts(items[i]) : Bytes());
        ASSERT_EQ(Hide(items), c.result);
        std::vector<Bytes> after;
        for (size_t i = 0; i < items.size(); ++i) {
            if (c.layout[i] != 0) {
                after.push_back(Bytes());
                continue;
            }
            after.push_back(Facts(items[i]));
            EXPECT_EQ(after[i] != before[i], c.changed[i]) << "item " << i;
        }
        // This holds for the failed commands too: a frame changed before the stop must come back,
        // so a failure may not discard what undo needs.
        ASSERT_EQ(Undo(), kSuccess);
        for (size_t i = 0; i < items.size(); ++i) {
            if (c.layout[i] == 0) {
                EXPECT_EQ(Facts(items[i]), before[i]) << "undo, item " << i;
            }
        }
        // Redo must stop where Do stopped. The frames are compared with the state after Do, so one
        // that was never reached may not become hidden now.
        ASSERT_EQ(Redo(), kSuccess);
        for (size_t i = 0; i < items.size(); ++i) {
            if (c.layout[i] == 0) {
                EXPECT_EQ(Facts(items[i]), after[i]) << "redo, item " << i;
            }
        }
    }
}

// Each fact set alone on the change record reaches the item, and no other
// fact changes; undo puts it back.
TEST_F(SetPageitemLabelInfoCmdTest, EachFactSetAloneChangesThatFactOnly) {
    // Each setter runs twice, on a plain record to work out the expected bytes and on the
    // command's change record. Both are reached through ITWTGLabelInfo, so the two cannot drift
    // apart.
    const std::pair<const char*, std::function<void(ITWTGLabelInfo*)>> cases[] = {
        {"label and story", [](ITWTGLabelInfo* r) { r->SetLabelUID(7, 8); }},
        {"old box", [](ITWTGLabelInfo* r) { r->SetOldBBox(PMRect(11, 12, 13, 14)); }},
        {"no label", [](ITWTGLabelInfo* r) { r->SetNoLabel(kTrue); }},
        {"move relative", [](ITWTGLabelInfo* r) { r->SetMoveLabelRelative(kFalse); }},
        {"vector", [](ITWTGLabelInfo* r) { r->SetMoveLabelRelativeVector(PMPoint(15, 16)); }},
        {"reference", [](ITWTGLabelInfo* r) { r->SetMoveLabelRelativeTo(5); }},
        {"unlocked", [](ITWTGLabelInfo* r) { r->SetUnlocked(kFalse); }},
        {"old label box", [](ITWTGLabelInfo* r) { r->SetOldLabelBBox(PMRect(17, 18, 19, 20)); }},
        {"comment", [](ITWTGLabelInfo* r) { r->SetComment(PMString("d")); }},
        {"image name", [](ITWTGLabelInfo* r) { r->SetImageName(PMString("j")); }},
    };
    for (const auto& [name, set] : cases) {
        SCOPED_TRACE(name);
        const UID f = NewFrame();
        const Bytes before = Facts(f);
        // The expected facts start as a copy of the frame's own, so after the setter they differ
        // from it in that single fact.
        TWTGLabelInfo expected(nullptr);
        ReadRecord(expected, before);
        set(&expected);
        // A value equal to the one NewFrame sets would let the case pass even if the command did
        // nothing. The reference, for example, goes from 3 to 5.
        ASSERT_NE(WriteRecord(expected), before) << "the case changes its fact";

        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetPageitemLabelInfoCmdBoss));
        cmd->SetItemList(UIDList(fHostDB, f));
        InterfacePtr<ITWTGLabelInfo> rec(cmd, IID_ITWTGLABELINFO);
        set(rec);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
        EXPECT_EQ(Facts(f), WriteRecord(expected));
        ASSERT_EQ(Undo(), kSuccess);
        EXPECT_EQ(Facts(f), before);
    }
}

// A command without items has to report failure, not pass as a change of nothing, even when its
// record holds a flagged fact.
TEST_F(SetPageitemLabelInfoCmdTest, AnEmptyItemListSetsTheGlobalErrorCode) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetPageitemLabelInfoCmdBoss));
    cmd->SetItemList(UIDList(fHostDB));
    InterfacePtr<ITWTGLabelInfo> rec(cmd, IID_ITWTGLABELINFO);
    rec->SetNoLabel(kTrue);
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kFailure);
}

TEST_F(SetPageitemLabelInfoCmdTest, SettersAlwaysMarkTheItemChangedAndFactsAreSaved) {
    UID f = NewFrame();
    InterfacePtr<ITWTGLabelInfo> info(fHostDB, f, IID_ITWTGLABELINFO);
    int32 dirty = fHostDB->DirtyCount();
    // Writes back the value it already has: the setter does not compare, so even this counts as
    // one change.
    info->SetNoLabel(info->GetNoLabel());
    EXPECT_EQ(fHostDB->DirtyCount(), dirty + 1);
    std::string path = fTemp + "/facts.tw", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(fDoc, path, &error)) << error;
    IDocument* reopened = host::DocumentManager::Get().Open(path, &error);
    ASSERT_TRUE(reopened) << error;
    // UIDs are saved with the document, so f names the same frame in the reopened database.
    InterfacePtr<ITWTGLabelInfo> back(reopened->GetDocumentDataBase(), f, IID_ITWTGLABELINFO);
    ASSERT_TRUE(back);
    // These two facts come last in the record and differ from their defaults, empty and -1, so
    // finding them shows that the record was saved and read to its end.
    EXPECT_EQ(back->GetImageName().GetUTF8String(), "i");
    EXPECT_EQ(back->GetMoveLabelRelativeTo(), 3);
}
