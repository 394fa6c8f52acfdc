// The document observer through the host: layout commands processed on a
// labelled document relabel what they changed; commands on label frames,
// an unlocked label layer and labelling off hold it back; deleting the
// layer that holds the labels resets them and switches labelling off; the
// palette panel is told to re-read its controls after layer commands.
#include <gtest/gtest.h>

#include "ObserverTestSupport.h"
#include "ITWTGLabel.h"
#include "TWTGStringKeys.h"
#include "commands/IBoolData.h"
#include "ids/HostClassIDs.h"
#include "labelling/TWTGTagwise.h"
#include "layout/IDocumentLayer.h"
#include "layout/ILayerList.h"
#include "layout/IPointListData.h"
#include "commands/CommandFaults.h"
#include "object/ObjectFaults.h"

using namespace twtest;

namespace {
const char* const kLabelLayer = "Tarnwick Tagwise";
// The message sent straight to the document's subject in the test of label frames, to ask for a
// relabelling without processing a command.
constexpr ClassID kTWTGDocPrefsUpdateMessage = kTWTGPrefix + 1;
// Not in the list below: this class refreshes the panel and leaves the labels alone.
constexpr ClassID kLayerPanelCmdClass = 0x0309;
// The observer's list, each a class of host command after which it relabels.
constexpr ClassID kRelabelClasses[] = {0x2C28, 0x2C06, 0x2C13, 0x2C26, 0x2C03, 0x0F03, 0x7313, 0x2C02, 0x2C2A,
                                       0x2C2B, 0x2C29, 0x7319, 0x2C24, 0x8C10, 0x0308, 0x8C0F, 0x0F05};

class DocObserverTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        fDoc = LoadFixture("observer-two-images.json");
        ASSERT_TRUE(fDoc);
        fDB = ::GetDataBase(fDoc);
        fImages = ImagesOf(fDoc);
        // The tests address the images as 0 and 1 without further checks.
        ASSERT_EQ(fImages.size(), 2u);
    }
    void TearDown() override {
        // Command faults are cleared before the base class tears down, so that one which never
        // fired cannot hit later commands.
        host::CommandProcessor::Get().ClearFaults();
        HostFixture::TearDown();
    }
    // Labelling on, every image labelled once.
    void Labelled(const char* layerSetting = "") {
        // The layer name is set before the first labelling run, so the labels go to that layer
        // from the start. An empty argument leaves the setting as it is.
        if (*layerSetting) {
            InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(fDoc));
            InterfacePtr<ITWTGPrefs>(cmd, IID_ITWTGPREFS)->setLayerName(PMString(layerSetting));
            ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
        }
        SetLabelling(fDoc, true);
        {
            // The labeller lives in a block of its own and is gone before the results are checked
            // and the tests issue their commands.
            TWTGTagwise labeller(fDoc);
            ASSERT_EQ(labeller.AddLabels(1), 0);
        }
        ASSERT_EQ(MapOf(fDoc).size(), 2u);
        ASSERT_TRUE(ObserverOf(fDoc)->IsEnabled());
        // The preparation's own run is wiped from the journal, so LabellingRuns() counts from the
        // test's first command.
        ClearJournal();
    }
    UID Frame(int i) const { return fImages[static_cast<size_t>(i)].fFrame; }
    // Read afresh on each call. A rebuilt label has a new UID, so the tests compare UIDs to see
    // whether a label was left alone; kInvalidUID means that the image has none.
    UID LabelOf(int i) { return FactsOf(fDoc, Frame(i))->GetLabelUID(); }
    UID Layer(const char* name) {
        InterfacePtr<ILayerList> layers(fDoc, IID_ILAYERLIST);
        return layers ? layers->FindByName(PMString(name)) : kInvalidUID;
    }
    // Processes a command of the class on the items, with a point when the
    // command takes one and a boolean for those that take it.
    ErrorCode Process(ClassID cls, const UIDList& items, PMPoint point = PMPoint(10, 5), bool flag = false) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        if (!cmd) return kFailure;
        // Point and boolean are set only where the command carries the interface, which lets one
        // helper serve moving, resizing, showing and locking. The flag defaults to false, so it
        // must be passed as true to show or lock a layer.
        if (InterfacePtr<IPointListData> p{cmd, IID_IPOINTLISTDATA}) p->Set(point);
        if (InterfacePtr<IBoolData> b{cmd, IID_IBOOLDATA}) b->Set(flag ? kTrue : kFalse);
        cmd->SetItemList(items);
        return CmdUtils::ProcessCommand(cmd);
    }
    UIDList Items(std::initializer_list<UID> uids) {
        UIDList l(fDB);
        for (UID u : uids) l.Append(u);
        return l;
    }
    void LockLayer(const char* name, bool lock) {
        ASSERT_EQ(Process(kLockLayerCmdBoss, Items({Layer(name)}), PMPoint(), lock), kSuccess);
    }

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    std::vector<PlacedImage> fImages;
};
}  // namespace

TEST_F(DocObserverTest, EveryListedCommandRelabelsAndOthersDoNot) {
    Labelled();
    const UID chair = LabelOf(0), lamp = LabelOf(1);
    for (ClassID cls : kRelabelClasses) {
        SCOPED_TRACE(cls);
        // These three really change the layout, so labels would be rebuilt and the comparisons
        // below would fail. The next test covers them.
        if (cls == kMoveRelativeCmdBoss || cls == kResizeItemsCmdBoss || cls == kShowLayerCmdBoss) continue;
        ClearJournal();
        ASSERT_EQ(Process(cls, Items({Frame(1)})), kSuccess);
        // Exactly one run for each command: the run takes place, yet finds nothing to rebuild, so
        // both UIDs stay.
        EXPECT_EQ(LabellingRuns(), 1);
        EXPECT_EQ(LabelOf(0), chair) << "nothing changed, nothing rebuilt";
        EXPECT_EQ(LabelOf(1), lamp);
    }
    // Commands outside the list relabel nothing, even when they move an image.
    ClearJournal();
    ASSERT_EQ(Process(kMoveAbsoluteCmdBoss, Items({Frame(0)}), PMPoint(100, 100)), kSuccess);
    ASSERT_EQ(Process(kTWTGSetPrefsCmdBoss, Items({Frame(0)})), kSuccess);
    EXPECT_EQ(LabellingRuns(), 0);
    // The image has moved but its label is still the old one, since no run followed.
    EXPECT_EQ(LabelOf(0), chair);
}

TEST_F(DocObserverTest, MovingResizingAndHidingRelabelOnlyWhatTheyTouched) {
    Labelled();
    const UID chair = LabelOf(0), lamp = LabelOf(1);

    ASSERT_EQ(Process(kMoveRelativeCmdBoss, Items({Frame(0)}), PMPoint(12, 8)), kSuccess);
    EXPECT_EQ(LabellingRuns(), 1);
    EXPECT_NE(LabelOf(0), chair) << "the moved image's label is rebuilt";
    // The old label is deleted, not left behind next to its replacement.
    EXPECT_FALSE(fDB->IsValidUID(chair));
    EXPECT_EQ(LabelOf(1), lamp);

    // The rebuilt label is the new reference for image 0; the resize of image 1 must leave it
    // alone.
    const UID moved = LabelOf(0);
    ClearJournal();
    ASSERT_EQ(Process(kResizeItemsCmdBoss, Items({Frame(1)}), PMPoint(90, -1)), kSuccess);
    EXPECT_EQ(LabellingRuns(), 1);
    EXPECT_EQ(LabelOf(0), moved);
    EXPECT_NE(LabelOf(1), lamp);

    // Hiding the pictures' layer takes their labels away.
    ClearJournal();
    // The false flag hides the layer. Both images lie on it, so the map ends empty, and showing
    // the layer brings back two entries.
    ASSERT_EQ(Process(kShowLayerCmdBoss, Items({Layer("Pictures")}), PMPoint(), false), kSuccess);
    EXPECT_EQ(LabellingRuns(), 1);
    EXPECT_TRUE(MapOf(fDoc).empty());
    EXPECT_EQ(LabelOf(0), kInvalidUID);
    ASSERT_EQ(Process(kShowLayerCmdBoss, Items({Layer("Pictures")}), PMPoint(), true), kSuccess);
    EXPECT_EQ(MapOf(fDoc).size(), 2u) << "and showing it again brings them back";
}

TEST_F(DocObserverTest, UndoTakesBackTheEditWithItsRelabelling) {
    Labelled();
    const UID chair = LabelOf(0);
    auto& cp = host::CommandProcessor::Get();
    // Taken after the preparation, so the difference counts just the move and what it set off.
    const int32 depth = cp.UndoDepth();
    ASSERT_EQ(Process(kMoveRelativeCmdBoss, Items({Frame(0)}), PMPoint(30, 0)), kSuccess);
    ASSERT_NE(LabelOf(0), chair);
    EXPECT_EQ(cp.UndoDepth(), depth + 1) << "the edit and its relabelling are one step";
    ASSERT_EQ(cp.Undo(), kSuccess);
    // Undo brings back the very same label, with its old UID, and the map entry that points to it.
    EXPECT_EQ(LabelOf(0), chair);
    EXPECT_TRUE(fDB->IsValidUID(chair));
    EXPECT_EQ(MapOf(fDoc)[0].Key(), chair);
    ASSERT_EQ(cp.Redo(), kSuccess);
    EXPECT_NE(LabelOf(0), chair);
}

TEST_F(DocObserverTest, CommandsOnOrAroundLabelFramesRelabelNothing) {
    Labelled();
    const UID label = LabelOf(0);
    InterfacePtr<IHierarchy> frame(fDB, label, IID_IHIERARCHY);
    ASSERT_TRUE(frame);
    // The cases below use the first child, so the frame must have one.
    ASSERT_GT(frame->GetChildCount(), 0);
    struct Case {
        const char* name;
        UID item;
    };
    const Case cases[] = {
        {"the label frame", label},
        {"an item inside it", frame->GetChildUID(0)},
        {"an item that holds it", frame->GetParentUID()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearJournal();
        // Image 1 alone would cause a run with this class. One item in the list that is a label
        // frame, lies inside one or holds one is enough to suppress it.
        ASSERT_EQ(Process(0x2C28, Items({Frame(1), c.item})), kSuccess);
        EXPECT_EQ(LabellingRuns(), 0);
    }
    // The labelling-state protocol's request relabels in the same way.
    InterfacePtr<ISubject> subject(fDoc, IID_ISUBJECT);
    for (bool onLabel : {true, false}) {
        SCOPED_TRACE(onLabel);
        ClearJournal();
        // The command is created and given items but never processed. It only carries the item
        // list to the observer, so any run comes from the message itself.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(0x2C28));
        cmd->SetItemList(Items({onLabel ? label : Frame(1)}));
        subject->Change(kTWTGDocPrefsUpdateMessage, IID_ITWTGDOCPREFS, static_cast<IPMUnknown*>(cmd.get()));
        EXPECT_EQ(LabellingRuns(), onLabel ? 0 : 1);
    }
}

TEST_F(DocObserverTest, AnUnlockedLabelLayerOrLabellingOffHoldsItBack) {
    Labelled();
    // After Labelled() the label layer is locked. Unlocking it stops the relabelling, and locking
    // it again is all it takes to resume.
    LockLayer(kLabelLayer, false);
    ClearJournal();
    ASSERT_EQ(Process(0x2C28, Items({Frame(0)})), kSuccess);
    EXPECT_EQ(LabellingRuns(), 0) << "the user works on labels";
    LockLayer(kLabelLayer, true);
    ClearJournal();
    ASSERT_EQ(Process(0x2C28, Items({Frame(0)})), kSuccess);
    EXPECT_EQ(LabellingRuns(), 1);

    SetLabelling(fDoc, false);
    EXPECT_FALSE(ObserverOf(fDoc)->IsEnabled());
    StandInPanel panel;
    ClearJournal();
    ASSERT_EQ(Process(0x2C28, Items({Frame(0)})), kSuccess);
    // With labelling off even the loss of the label layer goes unanswered: the map keeps its two
    // entries although their layer is gone, and the panel is not told.
    ASSERT_EQ(Process(kDeleteLayerCmdBoss, Items({Layer(kLabelLayer)})), kSuccess);
    EXPECT_EQ(LabellingRuns(), 0);
    EXPECT_EQ(panel.Refreshes(), 0);
    EXPECT_EQ(MapOf(fDoc).size(), 2u) << "no reset while labelling is off";
}

TEST_F(DocObserverTest, LabelsOnAnotherLayerRelabelWhateverTheLabelLayersLock) {
    Labelled("Notes");
    // With the labels on "Notes" the label layer is not created at all, so there is no lock to
    // hold the observer back.
    ASSERT_EQ(Layer(kLabelLayer), kInvalidUID);
    ClearJournal();
    ASSERT_EQ(Process(0x2C28, Items({Frame(0)})), kSuccess);
    EXPECT_EQ(LabellingRuns(), 1);
}

TEST_F(DocObserverTest, DeletingTheLayerThatHoldsTheLabelsResetsThemAndSwitchesLabellingOff) {
    PMString translated(kTWTGTWLayerStringKey);
    translated.Translate();
    // Kept in a named string because the cases below store a pointer to its characters.
    const std::string labelLayerEntry = translated.GetUTF8String();
    struct Case {
        const char* setting;
        const char* deleted;
        bool holdsLabels;
    };
    // An empty setting and the translated entry both stand for the label layer. What counts is
    // whether the deleted layer is the one the labels are on: in the last case they are on the
    // label layer, so deleting "Notes" changes nothing for them.
    const Case cases[] = {
        {"", kLabelLayer, true},
        {labelLayerEntry.c_str(), kLabelLayer, true},
        {"Notes", "Notes", true},
        {"", "Notes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " / " + c.deleted);
        // Each case deletes a layer and may switch labelling off, so each begins with a fresh
        // start.
        Restart();
        Labelled(c.setting);
        StandInPanel panel;
        ASSERT_EQ(Process(kDeleteLayerCmdBoss, Items({Layer(c.deleted)})), kSuccess);
        EXPECT_EQ(Layer(c.deleted), kInvalidUID) << "the deletion goes ahead";
        EXPECT_EQ(panel.Refreshes(), 1);
        if (c.holdsLabels) {
            EXPECT_TRUE(MapOf(fDoc).empty());
            EXPECT_EQ(LabelOf(0), kInvalidUID);
            EXPECT_EQ(FactsOf(fDoc, Frame(0))->GetLabelStoryUID(), kInvalidUID);
            EXPECT_FALSE(LabellingOn(fDoc));
            EXPECT_FALSE(ObserverOf(fDoc)->IsEnabled());
        } else {
            EXPECT_EQ(MapOf(fDoc).size(), 2u);
            EXPECT_TRUE(LabellingOn(fDoc));
            EXPECT_TRUE(ObserverOf(fDoc)->IsEnabled());
        }
        // The reset is not a labelling run; a run here would rebuild labels right after their
        // layer was deleted.
        EXPECT_EQ(LabellingRuns(), 0);
    }
}

TEST_F(DocObserverTest, ASwitchOffThatDoesNotCompleteKeepsTheObserverOn) {
    // Where the labelling-state command comes among the commands processed
    // for the label layer's deletion.
    Labelled();
    // A trial deletion without faults, to learn the position at which the switch-off has to fail
    // later.
    ASSERT_EQ(Process(kDeleteLayerCmdBoss, Items({Layer(kLabelLayer)})), kSuccess);
    int32 switchOff = 0;
    int32 n = 0;
    for (const host::JournalEntry& e : host::CommandProcessor::Get().Journal()) {
        // Only commands are counted, starting at 1, because the fault is armed by the number of a
        // processed command. With a command, an entry of another kind and then the switch-off, the
        // position is 2.
        if (e.fKind != host::JournalEntry::kCommand) continue;
        ++n;
        if (e.fClass == kTWTGSetDocPrefsCmdBoss) switchOff = n;
    }
    // Zero would mean that the switch-off was never processed, and there would be nothing to make
    // fail.
    ASSERT_GT(switchOff, 0);

    for (bool recordMissing : {true, false}) {
        SCOPED_TRACE(recordMissing ? "no change record" : "the command fails");
        Restart();
        Labelled();
        StandInPanel panel;
        // The fault is armed only after Labelled(), which processes commands of its own; armed
        // earlier, the count would be used up there and no longer match the trial.
        if (recordMissing) host::HideInterfaceOnClass(kTWTGSetDocPrefsCmdBoss, IID_ITWTGDOCPREFS);
        else host::FailNthProcessedCommand(switchOff);
        // The deletion itself still succeeds; only the switch-off that it sets off is stopped.
        ASSERT_EQ(Process(kDeleteLayerCmdBoss, Items({Layer(kLabelLayer)})), kSuccess);
        // The hidden interface is put back before the state is read and the labels are rebuilt.
        host::ClearObjectFaults();
        EXPECT_EQ(Layer(kLabelLayer), kInvalidUID);
        EXPECT_TRUE(LabellingOn(fDoc));
        EXPECT_TRUE(ObserverOf(fDoc)->IsEnabled()) << "labelling on means relabelling on";
        EXPECT_EQ(panel.Refreshes(), 1) << "once, after the deletion";
        // The labels went with their layer. The next run (from the panel,
        // say) rebuilds them on a new label layer, and from then on edits
        // relabel again.
        {
            TWTGTagwise labeller(fDoc);
            EXPECT_EQ(labeller.AddLabels(0), 0);
        }
        EXPECT_EQ(MapOf(fDoc).size(), 2u);
        EXPECT_TRUE(fDB->IsValidUID(LabelOf(0)));
        ClearJournal();
        ASSERT_EQ(Process(0x2C28, Items({Frame(0)})), kSuccess);
        EXPECT_EQ(LabellingRuns(), 1);
    }
}

TEST_F(DocObserverTest, TheOtherLayerCommandOnlyRefreshesThePanel) {
    Labelled();
    StandInPanel panel;
    ASSERT_EQ(Process(kLayerPanelCmdClass, Items({Layer("Pictures")})), kSuccess);
    EXPECT_EQ(panel.Refreshes(), 1);
    EXPECT_EQ(LabellingRuns(), 0);
    panel.Close();
    ASSERT_EQ(Process(kLayerPanelCmdClass, Items({Layer("Pictures")})), kSuccess);
    // The count stays at the 1 from before Close(), so the second command did not reach the panel.
    EXPECT_EQ(panel.Refreshes(), 1) << "a closed panel is not found";
}
