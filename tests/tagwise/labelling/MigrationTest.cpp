// Data-version migration at the start of a labelling run, and the pending
// migration kept in the preferences record across a save.
#include <gtest/gtest.h>

#include "DocumentFixtures.h"
#include "../core/RecordBytes.h"
#include "ObserverTestSupport.h"
#include "labelling/TWTGTagwise.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"

using namespace twtest;

namespace {
// The tests make no label under these UIDs. They are marker values that the migration has to carry
// unchanged from the image to its frame.
constexpr UID kOldLabel = 900;
constexpr UID kOldStory = 901;

// A sequence is counted by its end entry, so a run counts once however many commands it holds, and
// a sequence that was begun but has not ended is not counted. The count reaches back to the last
// ClearJournal().
int32 SequencesNamed(const std::string& name) {
    int32 n = 0;
    for (const host::JournalEntry& e : host::CommandProcessor::Get().Journal())
        if (e.fKind == host::JournalEntry::kSequenceEnd && e.fName == name) ++n;
    return n;
}

// Holds a document with two placed images in link order, the chair first and the lamp second. A
// test puts facts and a map on it, stores an old data version and then calls Migrate(), or
// AddLabels() for the versions that are labelled afresh. Frame() and Image() answer from fImages,
// so that list has to be read again when fDoc is replaced.
class MigrationTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        fDoc = LoadFixture("observer-two-images.json");
        ASSERT_TRUE(fDoc);
        fImages = ImagesOf(fDoc);
        ASSERT_EQ(fImages.size(), 2u);
    }
    void TearDown() override {
        // Faults are armed in the shared command processor and not in the fixture, so one that a
        // test did not use up is dropped here.
        host::CommandProcessor::Get().ClearFaults();
        HostFixture::TearDown();
    }
    // Facts on an item through the label-facts command.
    void PutFacts(UID item, UID label, UID story, const char* comment, int16 relativeTo) {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(::GetDataBase(fDoc), item)));
        ASSERT_TRUE(cmd);
        // The record sits on the command, so the setters below change nothing on the item until
        // the command is processed.
        InterfacePtr<ITWTGLabelInfo> record(cmd, IID_ITWTGLABELINFO);
        record->SetLabelUID(label, story);
        record->SetComment(PMString(comment));
        record->SetMoveLabelRelativeTo(relativeTo);
        record->SetOldBBox(PMRect(1, 2, 3, 4));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    void PutMap(const LabelMap& map) {
        InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(fDoc));
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetDocPrefsCmd(state));
        InterfacePtr<ITWTGDocPrefs> record(cmd, IID_ITWTGDOCPREFS);
        // This sets the whole map, not a single pair, so a caller lists all the pairs it wants to
        // have afterwards.
        record->SetLabelMap(map);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    // A document of version 28 or 29: the chair's facts on its image item
    // and in the map, the lamp's facts on its image item with no pair (its
    // label was hidden), and a pair whose value carries no facts.
    void FactsOnImages(int16 version) {
        PutFacts(fImages[0].fImage, kOldLabel, kOldStory, "oak", 3);
        PutFacts(fImages[1].fImage, kInvalidUID, kInvalidUID, "brass", -1);
        PutMap({KeyValuePair<UID, UID>(kOldLabel, fImages[0].fImage), KeyValuePair<UID, UID>(950, 77777)});
        // The version is streamed straight into the preferences and not set by a command: 28 goes
        // in as the bytes 0x00 0x1C.
        SetDataVersion(fDoc, version);
        ASSERT_EQ(PrefsOf(fDoc)->GetDataVersion(), version);
    }
    int32 Migrate() {
        InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(fDoc));
        // A new labeller for each call, so a second Migrate() can learn that the work is done from
        // the document alone and not from a member left over from the first.
        TWTGTagwise labeller(fDoc);
        return labeller.MigrateDataVersion(PrefsOf(fDoc), state);
    }
    UID Frame(int i) const { return fImages[static_cast<size_t>(i)].fFrame; }
    UID Image(int i) const { return fImages[static_cast<size_t>(i)].fImage; }

    IDocument* fDoc = nullptr;
    std::vector<PlacedImage> fImages;
};
}  // namespace

TEST_F(MigrationTest, Versions28And29MoveTheFactsToTheFramesOnce) {
    for (int16 version : {28, 29}) {
        SCOPED_TRACE(version);
        // Start over for each version, since frames that already carry the facts from the pass for
        // 28 would hide a failed copy in the pass for 29.
        Restart();
        FactsOnImages(version);
        EXPECT_EQ(Migrate(), 0);

        // Pair 900 changes its value from the chair's image to the chair's frame. Pair 950 keeps
        // 77777, and the lamp gets no pair although its facts are moved too.
        const LabelMap expected = {KeyValuePair<UID, UID>(kOldLabel, Frame(0)), KeyValuePair<UID, UID>(950, 77777)};
        EXPECT_EQ(MapOf(fDoc), expected) << "mapped images give way to their frames; a value without facts stays";
        InterfacePtr<ITWTGLabelInfo> chair = FactsOf(fDoc, Frame(0));
        EXPECT_EQ(chair->GetLabelUID(), kOldLabel);
        EXPECT_EQ(chair->GetLabelStoryUID(), kOldStory);
        EXPECT_EQ(chair->GetComment(), PMString("oak"));
        EXPECT_EQ(chair->GetMoveLabelRelativeTo(), 3);
        EXPECT_EQ(chair->GetOldBBox(), PMRect(1, 2, 3, 4));
        // PutFacts() sets no image name, so this is not one of the values the test put on the
        // image.
        EXPECT_EQ(chair->GetImageName(), PMString("chair.png"));
        InterfacePtr<ITWTGLabelInfo> lamp = FactsOf(fDoc, Frame(1));
        EXPECT_EQ(lamp->GetComment(), PMString("brass")) << "an image without a pair is reached through its link";
        EXPECT_EQ(lamp->GetImageName(), PMString("lamp.png"));
        EXPECT_EQ(FactsOf(fDoc, Image(0))->GetComment(), PMString("oak")) << "the image keeps its own copy";
        EXPECT_EQ(PrefsOf(fDoc)->GetDataVersion(), -1);

        // The version is now -1, so a second call finds nothing pending and has to leave the
        // journal empty.
        ClearJournal();
        EXPECT_EQ(Migrate(), 0);
        EXPECT_TRUE(host::CommandProcessor::Get().Journal().empty()) << "migrated once";
    }
}

TEST_F(MigrationTest, APairWhoseFactsCommandCannotBeHadKeepsItsValueAndTheRestGoOn) {
    PutFacts(Image(0), kOldLabel, kOldStory, "oak", -1);
    PutFacts(Image(1), 910, 911, "brass", -1);
    PutMap({KeyValuePair<UID, UID>(kOldLabel, Image(0)), KeyValuePair<UID, UID>(910, Image(1))});
    SetDataVersion(fDoc, 28);
    // Armed after the set-up, because PutFacts() creates commands of this same class and would use
    // the fault up.
    host::CommandProcessor::Get().FailCreate(kTWTGSetPageitemLabelInfoCmdBoss, 1);
    EXPECT_EQ(Migrate(), 0);
    // The fault hits the first pair: 900 still points to the image, while 910 moves on to its
    // frame. The later walk over the links then copies the chair's facts as well, so the frame has
    // them even though the map does not name it.
    const LabelMap expected = {KeyValuePair<UID, UID>(kOldLabel, Image(0)), KeyValuePair<UID, UID>(910, Frame(1))};
    EXPECT_EQ(MapOf(fDoc), expected);
    EXPECT_EQ(FactsOf(fDoc, Frame(1))->GetLabelUID(), UID(910));
    EXPECT_EQ(FactsOf(fDoc, Frame(0))->GetLabelUID(), kOldLabel) << "the skipped image is still reached through its link";
    EXPECT_EQ(PrefsOf(fDoc)->GetDataVersion(), -1);
}

TEST_F(MigrationTest, FailuresOfTheMapAndVersionCommandsEndTheRun) {
    // One row for each point where the run can stop. A command that cannot be created gives status
    // 1, and one that fails in processing passes on its own status, here 7. The rows also fix the
    // order of the steps: facts first, then the map, then the version. In the last row the map has
    // already moved when the version command is missing, and the version stays 28 in all three.
    struct Case {
        const char* name;
        ClassID cls;
        bool failProcess;
        int32 status;
        bool mapMigrated;
        int16 versionAfter;
    };
    const Case cases[] = {
        {"no map command", kTWTGSetDocPrefsCmdBoss, false, 1, false, 28},
        {"the map command fails", kTWTGSetDocPrefsCmdBoss, true, 7, false, 28},
        {"no command to reset the version", kTWTGSetPrefsCmdBoss, false, 1, true, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Has to come before the fault is armed, as PutMap() itself needs the command class that
        // the first two rows make fail.
        FactsOnImages(28);
        if (c.failProcess) host::CommandProcessor::Get().FailNextProcess(c.cls, 7);
        else host::CommandProcessor::Get().FailCreate(c.cls, 1);
        EXPECT_EQ(Migrate(), c.status);
        EXPECT_EQ(FactsOf(fDoc, Frame(0))->GetComment(), PMString("oak")) << "the facts copied so far stay";
        EXPECT_EQ(MapOf(fDoc)[0].Value(), c.mapMigrated ? Frame(0) : Image(0));
        EXPECT_EQ(PrefsOf(fDoc)->GetDataVersion(), c.versionAfter);
        EXPECT_TRUE(host::AlertRecorder::Alerts().empty());
    }
}

TEST_F(MigrationTest, OtherVersionsMigrateNothing) {
    // Once is enough for the whole loop: none of these versions may move anything, so the map
    // still points to the images on each pass.
    FactsOnImages(28);
    for (int16 version : {0, -1, 30, 31}) {
        SCOPED_TRACE(version);
        if (version == -1) {
            InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(fDoc));
            InterfacePtr<ITWTGPrefs>(cmd, IID_ITWTGPREFS)->resetDataVersion();
            EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
        } else {
            SetDataVersion(fDoc, version);
        }
        ASSERT_EQ(PrefsOf(fDoc)->GetDataVersion(), version);
        // Clears what setting the version may have left behind, since the -1 case runs a command
        // of its own.
        ClearJournal();
        EXPECT_EQ(Migrate(), 0);
        EXPECT_TRUE(host::CommandProcessor::Get().Journal().empty());
        EXPECT_EQ(MapOf(fDoc)[0].Value(), Image(0));
    }
}

TEST_F(MigrationTest, EarlyVersionsLoseTheirLabellingAndAreLabelledAfreshOnce) {
    SetLabelling(fDoc, true);
    {
        // A first run gives both images real labels, so that the early versions below have
        // something to remove.
        TWTGTagwise labeller(fDoc);
        ASSERT_EQ(labeller.AddLabels(1), 0);
    }
    const LabelMap before = MapOf(fDoc);
    ASSERT_EQ(before.size(), 2u);
    // 27 is the upper edge of this path; from 28 on the facts are moved and the labels are kept.
    for (int16 version : {1, 12, 27}) {
        SCOPED_TRACE(version);
        // Taken anew on each pass, because the pass before has replaced the labels and the map in
        // `before` no longer names living frames.
        const LabelMap old = MapOf(fDoc);
        SetDataVersion(fDoc, version);
        ClearJournal();
        {
            TWTGTagwise labeller(fDoc);
            EXPECT_EQ(labeller.AddLabels(0), 0);
        }
        EXPECT_EQ(SequencesNamed("Remove Tagwise labels"), 1);
        EXPECT_EQ(SequencesNamed("Add Tagwise labels"), 1);
        IDataBase* db = ::GetDataBase(fDoc);
        for (const auto& pair : old) EXPECT_FALSE(db->IsValidUID(pair.Key())) << "old label frames are removed";
        const LabelMap now = MapOf(fDoc);
        ASSERT_EQ(now.size(), 2u) << "and every image is labelled afresh";
        for (const auto& pair : now) EXPECT_TRUE(db->IsValidUID(pair.Key()));
        EXPECT_EQ(PrefsOf(fDoc)->GetDataVersion(), -1);

        // With the version reset to -1, the next run must keep the labels it finds: no removal,
        // and the same map as before.
        ClearJournal();
        {
            TWTGTagwise labeller(fDoc);
            EXPECT_EQ(labeller.AddLabels(0), 0);
        }
        EXPECT_EQ(SequencesNamed("Remove Tagwise labels"), 0) << "migrated once";
        EXPECT_EQ(MapOf(fDoc), now);
    }
}

TEST_F(MigrationTest, EarlyVersionWithoutItsCommandEndsTheRunUntouched) {
    SetLabelling(fDoc, true);
    {
        TWTGTagwise labeller(fDoc);
        ASSERT_EQ(labeller.AddLabels(1), 0);
    }
    const LabelMap before = MapOf(fDoc);
    SetDataVersion(fDoc, 12);
    // The fault takes away the command that resets the version. SetDataVersion() above uses no
    // command, so the fault is still there when the run begins.
    host::CommandProcessor::Get().FailCreate(kTWTGSetPrefsCmdBoss, 1);
    ClearJournal();
    {
        TWTGTagwise labeller(fDoc);
        EXPECT_EQ(labeller.AddLabels(0), 1);
    }
    // The run ends with status 1 before it removes a label. Version 12 stays stored, so the
    // migration is still due at the next run.
    EXPECT_EQ(MapOf(fDoc), before);
    EXPECT_EQ(SequencesNamed("Add Tagwise labels"), 0);
    EXPECT_EQ(PrefsOf(fDoc)->GetDataVersion(), 12);
    EXPECT_TRUE(host::AlertRecorder::Alerts().empty());
}

// ---------------------------------------------------------------------------
// The pending migration across a save.

namespace {
// A version-4 record as a writer of that version made it.
Bytes Version4Record() {
    // The calls follow the order of the fields in the stream, with the version in front. Moving or
    // dropping one changes what the fields behind it are read as.
    return RecordBytes()
        .I16(4)
        .B16(false).I16(80).Real(9).Real(2).Real(3).B16(true).I16(5).Str("Times").Str("Bold")
        .Real(1).Real(2).Real(3).Real(4).B16(false)
        .B16(true).Real(6)
        .B16(false)
        .B16(true)
        .B16(false)
        .Bytes();
}
// The record of version 28 or 29: the current record without the later groups.
Bytes OldRecord(const Bytes& current, int16 version) {
    // A boolean takes two bytes here, so a group of two takes four: version 28 lacks both groups
    // and loses 8 bytes, version 29 lacks group 30 and loses 4. Any other version would be cut
    // like 29.
    const size_t laterGroups = version == 28 ? 8 : 4;  // groups 29 and 30 are two booleans each
    Bytes b(current.begin(), current.end() - static_cast<long>(laterGroups));
    // The version is stored high byte first. With the high byte fixed at 0, this works for
    // versions up to 255.
    b[0] = 0;
    b[1] = static_cast<unsigned char>(version);
    return b;
}
}  // namespace

TEST_F(MigrationTest, APendingMigrationSurvivesASaveInARecordEveryReaderTakes) {
    const Bytes current = StreamOut(PrefsOf(fDoc), kTWTGPrefsPrstImpl);
    ASSERT_EQ(current[1], 30);
    struct Case {
        int16 version;
        Bytes record;
        bool laterSetting;  // a setting of a later group exists to be changed before the save
    };
    // The order of the rows matters. The version 4 record brings in its own style, such as Times
    // Bold, and the records made from `current` after it put the first settings back, which the
    // last comparison of the test relies on.
    const Case cases[] = {
        {4, Version4Record(), true}, {28, OldRecord(current, 28), true}, {29, OldRecord(current, 29), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        InterfacePtr<ITWTGPrefs> prefs = PrefsOf(fDoc);
        StreamIn(prefs, kTWTGPrefsPrstImpl, c.record);
        ASSERT_EQ(prefs->GetDataVersion(), c.version);
        // Left alone for version 29, whose record already holds this setting: a change would alter
        // the very bytes that are compared with the old record below.
        if (c.laterSetting) prefs->SetShowComment(kFalse);  // of group 29
        const Bytes saved = StreamOut(prefs, kTWTGPrefsPrstImpl);
        ASSERT_GT(saved.size(), c.record.size());
        EXPECT_EQ(Bytes(saved.begin(), saved.begin() + static_cast<long>(c.record.size())), c.record)
            << "a reader of the old version finds the record it wrote, and migrates";

        IDocument* other = twtest::NewDocument();
        InterfacePtr<ITWTGPrefs> read = PrefsOf(other);
        StreamIn(read, kTWTGPrefsPrstImpl, saved);
        EXPECT_EQ(read->GetDataVersion(), c.version) << "the migration is still pending";
        EXPECT_EQ(read->GetShowComment(), c.laterSetting ? kFalse : kTrue) << "and no later setting is lost";
        // Back to the value in `current`, for the next row and for the comparison after the loop.
        prefs->SetShowComment(kTrue);
    }

    InterfacePtr<ITWTGPrefs> prefs = PrefsOf(fDoc);
    prefs->resetDataVersion();
    EXPECT_EQ(StreamOut(prefs, kTWTGPrefsPrstImpl), current) << "once migrated, the plain current record";
}

TEST_F(MigrationTest, ADocumentSavedBeforeItsMigrationIsMigratedAfterOpening) {
    FactsOnImages(28);
    const std::string path = fTemp + "/pending.doc";
    std::string error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(fDoc, path, &error)) << error;
    host::DocumentManager::Get().Close(fDoc);
    fDoc = host::DocumentManager::Get().Open(path, &error);
    ASSERT_TRUE(fDoc) << error;
    // The images belong to the closed document until they are read again from the opened one;
    // Frame(0) below depends on it.
    fImages = ImagesOf(fDoc);
    EXPECT_EQ(PrefsOf(fDoc)->GetDataVersion(), 28);
    EXPECT_EQ(Migrate(), 0);
    EXPECT_EQ(FactsOf(fDoc, Frame(0))->GetComment(), PMString("oak"));
    EXPECT_EQ(MapOf(fDoc)[0].Value(), Frame(0));
}
