// The panel's buttons and per-label controls: the labelling toggle, smart
// disable with its failures, resetting the settings, the dialogs and the
// report; showing, hiding, locking, unlocking and resetting the selected
// labels. No click leaves a command sequence open.
#include <algorithm>
#include <fstream>

#include "PanelTestSupport.h"
#include "layout/IDocumentLayer.h"
#include "layout/ILayerList.h"
#include "layout/ILockPosition.h"
#include "object/IDataBase.h"
#include "object/UIDList.h"

namespace paneltest {
namespace {

// Clicks the panel's widgets by ID and checks the document, the undo history and the widgets
// afterwards. PanelButtons opens a document and shows the panel before each test; LabelAndSelect
// adds the labels and the selection that the per-label controls need. The counts of runs, steps
// and written labels start at StartRecording, which therefore follows the preparation. KeepLabels
// has to come before a click that empties the label map, since LabelFrames finds the frames
// through that copy.
constexpr const char* kLabelLayer = "Tarnwick Tagwise";

class PanelButtons : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        fDoc = Open();
        fDB = fDoc->GetDocumentDataBase();
        ShowPanel();
    }
    void LabelAndSelect() {
        SwitchLabellingOn(fDoc);
        UIDList frames(fDB);
        // In the map the key is the label and the value is the image's frame; the per-label
        // controls work on selected images, so the values are selected.
        for (const auto& pair : MapOf(fDoc)) frames.Append(pair.Value());
        ASSERT_EQ(frames.Length(), 2);
        host::SelectPageItems(fDoc, frames);
        // Recording starts last, so the run and the undo steps of switching on are left out of the
        // counts.
        StartRecording();
    }
    bool LayerLocked() {
        InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
        // The layer is found by name, then index. A missing layer gives false just as an unlocked
        // one does.
        InterfacePtr<IDocumentLayer> layer(layers ? layers->QueryLayer(layers->GetLayerIndex(
                                                        layers->FindByName(PMString(kLabelLayer))))
                                                  : nullptr);
        return layer && layer->IsLocked();
    }
    // Labels whose frame exists, and of those how many are position-locked.
    int32 LabelFrames(int32* locked = nullptr) {
        int32 n = 0, l = 0;
        for (const auto& pair : fLabels) {
            // The copy still lists labels that have been deleted since, so each is looked up
            // again. With one of two labels deleted and the other locked, the result is 1 and
            // locked is 1.
            if (!fDB->IsValidUID(pair.Key())) continue;
            ++n;
            InterfacePtr<ILockPosition> lock(fDB, pair.Key(), UseDefaultIID());
            if (lock && lock->IsLocked()) ++l;
        }
        if (locked) *locked = l;
        return n;
    }
    // A snapshot, not a live view: labels created by a later run are not counted until this is
    // called again.
    void KeepLabels() { fLabels = MapOf(fDoc); }
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    LabelMap fLabels;
};

TEST_F(PanelButtons, TheToggleSwitchesLabellingOfTheFrontDocumentOnAndOff) {
    StartRecording();
    ASSERT_TRUE(ui::Click(kTWTGLabellingToggleWidgetID));
    EXPECT_TRUE(LabellingOn(fDoc));
    EXPECT_EQ(MapOf(fDoc).size(), 2u);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(OpenSequences(), 0);
    ASSERT_TRUE(ui::Click(kTWTGLabellingToggleWidgetID));
    EXPECT_FALSE(LabellingOn(fDoc));
    EXPECT_EQ(W(kTWTGLabellingToggleWidgetID)->GetRsrcID(), kTWTGLabellingOffIconRsrcID);
    // Smart disable needs labelling to be on, so its button goes grey together with the toggle.
    EXPECT_FALSE(Enabled(kTWTGSmartDisableWidgetID));
}

TEST_F(PanelButtons, SmartDisableKeepsTheLabelFramesUnlockedAsOneNamedStep) {
    SwitchLabellingOn(fDoc);
    KeepLabels();
    // The layer has to start out locked, or finding it unlocked after the click would prove
    // nothing.
    ASSERT_TRUE(LayerLocked());
    StartRecording();
    ASSERT_TRUE(ui::Click(kTWTGSmartDisableWidgetID));
    EXPECT_FALSE(LabellingOn(fDoc));
    EXPECT_TRUE(MapOf(fDoc).empty());
    // Starts at -1 so that the 0 expected below can only have been written by LabelFrames.
    int32 locked = -1;
    EXPECT_EQ(LabelFrames(&locked), 2) << "no label frame is deleted";
    EXPECT_EQ(locked, 0);
    EXPECT_FALSE(LayerLocked());
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(host::CommandProcessor::Get().UndoName(), kTWTGSmartDisableStringKey);
    EXPECT_EQ(OpenSequences(), 0);
    EXPECT_FALSE(Enabled(kTWTGSmartDisableWidgetID)) << "the panel follows the switch";

    EXPECT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_TRUE(LabellingOn(fDoc));
    EXPECT_EQ(MapOf(fDoc).size(), 2u);
    EXPECT_TRUE(LayerLocked());
}

TEST_F(PanelButtons, SmartDisableThatCannotDoItsWorkLeavesNoSequenceOpen) {
    SwitchLabellingOn(fDoc);
    // Two points of failure: first no sequence can be started at all, then the sequence starts but
    // the settings command inside it cannot be created. The second must close the sequence and
    // leave no step behind. Labelling is switched on just once, so the second pass also relies on
    // the first having changed nothing.
    for (bool noSequence : {true, false}) {
        StartRecording();
        if (noSequence)
            host::CommandProcessor::Get().FailNextSequence();
        else
            host::CommandProcessor::Get().FailCreate(kTWTGSetDocPrefsCmdBoss, 1);
        ASSERT_TRUE(ui::Click(kTWTGSmartDisableWidgetID));
        EXPECT_EQ(OpenSequences(), 0) << noSequence;
        EXPECT_TRUE(LabellingOn(fDoc)) << noSequence;
        EXPECT_EQ(MapOf(fDoc).size(), 2u) << noSequence;
        EXPECT_EQ(UndoSteps(), 0) << noSequence;
        // A fault that was not used up must not reach the next pass.
        host::CommandProcessor::Get().ClearFaults();
    }
}

TEST_F(PanelButtons, ResetTakesTheApplicationSettingsAndShowsThem) {
    // The two values differ, so a 61 in the document after the click can only come from the
    // application's settings.
    Change(nullptr, [](ITWTGPrefs* p) { p->SetMaxChars(61); });
    Change(fDoc, [](ITWTGPrefs* p) { p->SetMaxChars(5); });
    SwitchLabellingOn(fDoc);
    // The settings were changed behind the panel's back; taking the document away from the front
    // and bringing it back makes the panel read them again.
    ui::BringToFront(nullptr);
    ui::BringToFront(fDoc);
    ASSERT_EQ(Shown(kTWTGMaxCharsWidgetID), "5");
    StartRecording();
    ASSERT_TRUE(ui::Click(kTWTGResetPrefsWidgetID));
    EXPECT_EQ(Prefs(fDoc)->GetMaxChars(), 61);
    EXPECT_EQ(Shown(kTWTGMaxCharsWidgetID), "61");
    EXPECT_EQ(Runs(), 1);
    // Both labels are written although labelling had just made them, which an unforced run would
    // not do.
    EXPECT_EQ(LabelsWritten(fDoc), 2) << "forced";
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_EQ(Prefs(fDoc)->GetMaxChars(), 5);
}

TEST_F(PanelButtons, HidingAndShowingTheSelectedLabels) {
    LabelAndSelect();
    KeepLabels();
    ASSERT_EQ(State(kTWTGShowLabelWidgetID), 2);
    ASSERT_TRUE(ui::Click(kTWTGShowLabelWidgetID));
    EXPECT_EQ(LabelFrames(), 0);
    EXPECT_TRUE(MapOf(fDoc).empty());
    EXPECT_EQ(Runs(), 0) << "hiding relabels nothing";
    EXPECT_EQ(UndoSteps(), 1);

    StartRecording();
    // The same selection still serves, because it holds the image frames and not the label frames
    // that hiding deleted.
    ASSERT_TRUE(ui::Click(kTWTGShowLabelWidgetID));
    EXPECT_EQ(MapOf(fDoc).size(), 2u);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(UndoSteps(), 1) << "the show and its run are one step";
    EXPECT_EQ(OpenSequences(), 0);
}

TEST_F(PanelButtons, LockingTheSelectedLabelsLocksTheLabelLayerOnlyForTheLabelLayerSetting) {
    LabelAndSelect();
    KeepLabels();
    int32 locked = 0;
    ASSERT_EQ(LabelFrames(&locked), 2);
    ASSERT_EQ(locked, 2);
    ASSERT_EQ(State(kTWTGLockLabelWidgetID), 2);
    // The control starts out locked, so the first click unlocks and the next one locks again.
    ASSERT_TRUE(ui::Click(kTWTGLockLabelWidgetID));  // unlock: the layer before the labels
    LabelFrames(&locked);
    EXPECT_EQ(locked, 0);
    EXPECT_FALSE(LayerLocked());
    EXPECT_EQ(Runs(), 0);
    EXPECT_EQ(UndoSteps(), 1);

    ASSERT_TRUE(ui::Click(kTWTGLockLabelWidgetID));
    LabelFrames(&locked);
    EXPECT_EQ(locked, 2);
    EXPECT_TRUE(LayerLocked());

    // With each image's own layer as the setting, the layer is not touched.
    Change(fDoc, [](ITWTGPrefs* p) { p->setLayerName(PMString(kTWTGImageLayerStringKey, PMString::kTranslateDuringCall)); });
    ASSERT_TRUE(ui::Click(kTWTGLockLabelWidgetID));
    // The layer must be seen unlocked at this point; only then does the check after the next click
    // show that locking the labels left the layer alone.
    ASSERT_FALSE(LayerLocked());
    ASSERT_TRUE(ui::Click(kTWTGLockLabelWidgetID));
    EXPECT_FALSE(LayerLocked());
    EXPECT_EQ(OpenSequences(), 0);
}

TEST_F(PanelButtons, ResetLabelAndTheCommentButtonRelabelWithoutForce) {
    LabelAndSelect();
    ASSERT_TRUE(ui::Click(kTWTGResetLabelWidgetID));
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(UndoSteps(), 1) << "the reset and its run are one step";

    StartRecording();
    // The answer is queued before the click, since the dialog runs inside it; a count of 0
    // afterwards shows that the dialog took it.
    ui::AnswerNextDialog(host::ui::DialogEnd::kCancel);
    ASSERT_TRUE(ui::Click(kTWTGCommentDialogWidgetID));
    EXPECT_EQ(ui::PendingDialogAnswers(), 0) << "the comment dialog opened";
    EXPECT_EQ(Runs(), 1) << "relabelled also after Cancel";
    EXPECT_EQ(LabelsWritten(fDoc), 0) << "current labels are kept: no force";
    // Either no step or a single one is accepted here, as the cancelled dialog and the unforced
    // run may have nothing to record.
    EXPECT_LE(UndoSteps(), 1);
    EXPECT_EQ(OpenSequences(), 0);

    // Without labelled images selected the per-label controls take no click.
    host::SelectNothing();
    // Click returns false for a control that does not accept it, so this tests that the controls
    // are disabled, not what they do.
    for (WidgetID w : {kTWTGResetLabelWidgetID, kTWTGCommentDialogWidgetID, kTWTGShowLabelWidgetID,
                       kTWTGLockLabelWidgetID})
        EXPECT_FALSE(ui::Click(w)) << w;
}

TEST_F(PanelButtons, TheDialogButtonsOpenTheirDialogsAndTheReportIsWritten) {
    StartRecording();
    for (WidgetID button : {kTWTGStyleDialogWidgetID, kTWTGSubStringDialogWidgetID}) {
        ui::AnswerNextDialog(host::ui::DialogEnd::kCancel);
        ASSERT_TRUE(ui::Click(button)) << button;
        EXPECT_EQ(ui::PendingDialogAnswers(), 0) << button;
    }
    EXPECT_EQ(Runs(), 0) << "those dialogs relabel for themselves";
    const std::string report = fTemp + "/panel-report.txt";
    ui::AnswerNextDialog(host::ui::DialogEnd::kOK);
    // Two answers are queued for one click: OK for the report's dialog and the path for the save
    // dialog that follows.
    ui::AnswerNextSave(report);
    ASSERT_TRUE(ui::Click(kTWTGReportWidgetID));
    std::ifstream written(report);
    // This only shows that the file exists and can be opened; its contents are not looked at.
    EXPECT_TRUE(written.good());
    EXPECT_EQ(OpenSequences(), 0);
}

// The outside labelling switch is missing: the toggle does nothing, safely.
class PanelWithoutLabellingSwitch : public PanelFixture {
protected:
    void Configure(host::HostOptions& options) override { options.fSkipPlugIns = {"TarnwickSwitch"}; }
};

TEST_F(PanelWithoutLabellingSwitch, TheToggleChangesNothing) {
    IDocument* doc = Open();
    ShowPanel();
    StartRecording();
    // The click itself is still accepted; the checks below show that it neither switches labelling
    // nor leaves a step or an open sequence.
    ASSERT_TRUE(ui::Click(kTWTGLabellingToggleWidgetID));
    EXPECT_FALSE(LabellingOn(doc));
    EXPECT_EQ(OpenSequences(), 0);
    EXPECT_EQ(UndoSteps(), 0);
}

}  // namespace
}  // namespace paneltest
