// The plug-in's menu actions: the omit-master-pages switch with its check
// mark, with and without documents, and the about box with and without the
// administration plug-in.
#include "PanelTestSupport.h"
#include "object/ObjectUtils.h"
#include "ui/IActionComponent.h"
#include "ui/IActionStateList.h"
#include "ui/IActiveContext.h"
#include "document/ActiveContext.h"
#include "ui/IDialog.h"
#include "ui/AlertRecorder.h"

namespace paneltest {
namespace {

// Chooses the actions by ID, as a menu would, and reads the outcome from the settings, the label
// maps, the undo history and the recorded alerts. Prefs(nullptr) stands for the application's
// setting and Prefs(doc) for a document's own; the active context decides which of them the switch
// changes. StartRecording comes right before a choice, so that Runs and UndoSteps count that
// choice and not the preparation. A second fixture repeats the about actions on a host without the
// administration plug-in.
class MenuActions : public PanelFixture {};

TEST_F(MenuActions, OmitMasterPagesSwitchesTheApplicationSettingWithoutADocument) {
    const bool16 before = Prefs(nullptr)->GetOmitMasterPages();
    // The state is 3 while the setting is on and 1 while it is off, so a start at 3 must read 1
    // after the choice, and the reverse.
    EXPECT_EQ(ui::ActionState(kTWTGOmitMasterPagesActionID), before ? 3 : 1);
    StartRecording();
    ASSERT_TRUE(ui::ChooseAction(kTWTGOmitMasterPagesActionID));
    EXPECT_NE(Prefs(nullptr)->GetOmitMasterPages(), before);
    EXPECT_EQ(ui::ActionState(kTWTGOmitMasterPagesActionID), before ? 1 : 3);
    EXPECT_EQ(Runs(), 0);
    ASSERT_TRUE(ui::ChooseAction(kTWTGOmitMasterPagesActionID));
    EXPECT_EQ(Prefs(nullptr)->GetOmitMasterPages(), before) << "twice restores the setting";
}

TEST_F(MenuActions, OmitMasterPagesChangesTheContextDocumentAndRelabelsIt) {
    IDocument* doc = Open();
    SwitchLabellingOn(doc);
    // The tests assume no start value for the setting: they only require that the count differs
    // after the switch and returns after Undo.
    const size_t labels = MapOf(doc).size();
    const bool16 before = Prefs(doc)->GetOmitMasterPages();
    const bool16 application = Prefs(nullptr)->GetOmitMasterPages();
    StartRecording();
    ASSERT_TRUE(ui::ChooseAction(kTWTGOmitMasterPagesActionID));
    EXPECT_NE(Prefs(doc)->GetOmitMasterPages(), before);
    EXPECT_EQ(Prefs(nullptr)->GetOmitMasterPages(), application);
    EXPECT_EQ(Runs(), 1);
    EXPECT_NE(MapOf(doc).size(), labels) << "the master page's image gains or loses its label";
    // The setting and the relabelling share one step, so the single Undo below has to bring back
    // both.
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(OpenSequences(), 0);
    EXPECT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_EQ(Prefs(doc)->GetOmitMasterPages(), before);
    EXPECT_EQ(MapOf(doc).size(), labels);

    // Context and front differ: the setting and the run go to the context's
    // document; the front one, labelled too, is left as it is.
    IDocument* front = Open("second.json");
    SwitchLabellingOn(front);
    // The whole map is kept, not just its size: labels replaced by new ones would leave the size
    // the same but change the UIDs.
    const LabelMap frontLabels = MapOf(front);
    // The second document stays in front; only the active context is pointed back at the first.
    host::SetActiveContextDocument(doc);
    StartRecording();
    ASSERT_TRUE(ui::ChooseAction(kTWTGOmitMasterPagesActionID));
    EXPECT_NE(Prefs(doc)->GetOmitMasterPages(), before);
    EXPECT_EQ(Prefs(front)->GetOmitMasterPages(), Prefs(nullptr)->GetOmitMasterPages());
    EXPECT_EQ(Runs(), 1);
    // The count taken at the start still serves here, because the Undo above put the first
    // document's map back to it.
    EXPECT_NE(MapOf(doc).size(), labels) << "the document whose setting changed is relabelled";
    EXPECT_EQ(LabelsWritten(front), 0);
    EXPECT_EQ(MapOf(front), frontLabels);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(ui::ActionState(kTWTGOmitMasterPagesActionID), Prefs(doc)->GetOmitMasterPages() ? 3 : 1);

    // With labelling off in the context's document, nothing is relabelled.
    InterfacePtr<ITWTGLabellingUtils> utils(
        static_cast<ITWTGLabellingUtils*>(UtilsBoss::QueryUtils(IID_ITWTGLABELLINGUTILS)));
    ASSERT_TRUE(utils);
    // Switched off before recording starts, so that its own work is not counted.
    ASSERT_EQ(utils->SwitchLabelling(doc, kFalse), kSuccess);
    StartRecording();
    ASSERT_TRUE(ui::ChooseAction(kTWTGOmitMasterPagesActionID));
    EXPECT_EQ(Runs(), 0);
}

TEST_F(MenuActions, BothAboutActionsOpenTheAboutDialogAndAnOtherActionDoesNothing) {
    for (ActionID about : {kTWTGAboutActionID, kTWTGAboutMenuActionID}) {
        bool opened = false;
        // The answer is set up before the choice because the dialog opens and closes within
        // ChooseAction.
        ui::AnswerNextDialog([&](IDialog*) {
            opened = true;
            EXPECT_TRUE(ui::PressOK());
        });
        ASSERT_TRUE(ui::ChooseAction(about));
        EXPECT_TRUE(opened) << about;
        // With the administration plug-in present the dialog takes the place of the alert, so none
        // may be recorded.
        EXPECT_TRUE(host::AlertRecorder::Alerts().empty());
    }
    // Straight to the component, as the host would for an action of another plug-in.
    InterfacePtr<IActionComponent> component(
        static_cast<IActionComponent*>(::CreateObject(kTWTGActionComponentBoss, IID_IACTIONCOMPONENT)));
    ASSERT_TRUE(component);
    StartRecording();
    component->DoAction(host::GetActiveContext(), kTWTGPrefix + 99, PMPoint(), nullptr);
    IActionStateList list;
    // The state put in here must come out unchanged: the component may not enable or check an
    // action it does not know.
    list.AddAction(kTWTGPrefix + 99, kDisabled_Unselected);
    component->UpdateActionStates(host::GetActiveContext(), &list, PMPoint(), nullptr);
    EXPECT_EQ(list.GetNthActionState(0), kDisabled_Unselected);
    // An empty journal shows that DoAction processed no command either.
    EXPECT_TRUE(host::CommandProcessor::Get().Journal().empty());
    EXPECT_EQ(ui::PendingDialogAnswers(), 0);
}

class MenuActionsWithoutAdmin : public PanelFixture {
protected:
    void Configure(host::HostOptions& options) override { options.fWithTWAdmin = false; }
};

TEST_F(MenuActionsWithoutAdmin, TheAboutActionsShowThePlainAlert) {
    for (ActionID about : {kTWTGAboutActionID, kTWTGAboutMenuActionID}) {
        // Cleared for each action, or the second pass would find two alerts where exactly one is
        // expected.
        host::AlertRecorder::Clear();
        ASSERT_TRUE(ui::ChooseAction(about));
        ASSERT_EQ(host::AlertRecorder::Alerts().size(), 1u);
        const host::AlertRecord& alert = host::AlertRecorder::Alerts()[0];
        // The raw message must be the key itself and the shown one its translation, so the alert
        // has to be given the key and do the translating.
        EXPECT_EQ(alert.fRawMessage, kTWTGAboutBoxStringKey);
        EXPECT_TRUE(alert.fTranslatable);
        EXPECT_EQ(alert.fMessage, Translated(kTWTGAboutBoxStringKey));
        EXPECT_EQ(alert.fButton1, "OK");
        EXPECT_EQ(alert.fButton2, "");
    }
}

}  // namespace
}  // namespace paneltest
