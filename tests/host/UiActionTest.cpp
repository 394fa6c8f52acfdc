// Menu actions, the document list's messages, alerts and the save dialog's answer.
#include <gtest/gtest.h>

#include "DocumentFixtures.h"
#include "UiTestSupport.h"
#include "document/DocumentManager.h"
#include "ids/HostClassIDs.h"
#include "ids/HostInterfaceIDs.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"
#include "ui/IActionStateList.h"
#include "ui/SDKFileSaveChooser.h"
#include "ui/driver/UIDriver.h"

namespace uitest {
namespace {
namespace ui = host::ui;
using Heards = std::vector<Heard>;

// Drives the parts of the user interface that need no dialog resource: menu actions, the messages
// about the document list, alerts and the save dialog. Where a user would have to respond, the
// test registers the response beforehand and the host uses it when the call comes. What happened
// is then read from recorders, such as the actions done, the messages the panel heard and the
// alerts shown. Recorders that could hold earlier entries are cleared before the step that is
// checked.
class UiActionTest : public UiFixture {};

TEST_F(UiActionTest, StatesComeFromTheComponentAndOnlyEnabledActionsRun) {
    EXPECT_EQ(ui::ActionState(kToggleAction), kEnabledAction);
    ToggleChecked() = true;
    EXPECT_EQ(ui::ActionState(kToggleAction), kEnabledAction | kSelectedAction);
    EXPECT_TRUE(ui::ChooseAction(kToggleAction));
    EXPECT_EQ(ui::ActionState(kFixedAction), kDisabled_Unselected);  // the layout's state, left alone
    EXPECT_FALSE(ui::ChooseAction(kFixedAction));
    // An unknown action answers -1, which sets it apart from a known but disabled one.
    EXPECT_EQ(ui::ActionState(0x7E6FF), -1);
    EXPECT_FALSE(ui::ChooseAction(0x7E6FF));
    // Refused actions leave no entry, so the list holds the one successful choice.
    EXPECT_EQ(ActionsDone(), (std::vector<ActionID>{kToggleAction}));

    // The test's own menu; the loaded plug-in adds menus of its own.
    std::vector<ui::MenuItem> menus;
    for (const ui::MenuItem& m : ui::Menus())
        if (m.fMenu == "Main:Test") menus.push_back(m);
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].fName, "Toggle shown");  // translated
    EXPECT_EQ(menus[0].fMenu, "Main:Test");
    EXPECT_EQ(menus[0].fState, 3);
}

TEST_F(UiActionTest, DocumentListSendsOneMessagePerEvent) {
    // The panel is the listener here, so it is shown before the first document event.
    ASSERT_TRUE(ui::ShowPanel(kPanel));
    auto& dm = host::DocumentManager::Get();
    const Heard added{kDocumentAddedMessage, 0, IID_IDOCUMENTLIST};
    const Heard changed{kDocumentListChangedMessage, 0, IID_IDOCUMENTLIST};
    struct Step {
        const char* what;
        std::function<void()> act;
        // The complete list expected, so an extra message fails the step as much as a missing one.
        Heards heard;
    };
    // Filled by the first two steps through reference captures and used by the later ones, so the
    // steps have to run in the order of the table.
    IDocument* a = nullptr;
    IDocument* b = nullptr;
    Step steps[] = {
        {"new", [&] { a = twtest::NewDocument("A"); }, {added}},
        {"another", [&] { b = twtest::NewDocument("B"); }, {added}},
        {"to front", [&] { ui::BringToFront(a); }, {changed}},
        {"same front again", [&] { ui::BringToFront(a); }, {}},
        {"close the other", [&] { dm.Close(b); }, {changed}},
        {"close the front", [&] { dm.Close(a); }, {changed}},
    };
    for (const Step& s : steps) {
        // Cleared just before acting, so the comparison covers this step alone. Bringing the front
        // document to the front again has to leave the list empty.
        PanelHeard().clear();
        s.act();
        EXPECT_EQ(PanelHeard(), s.heard) << s.what;
    }
    EXPECT_EQ(host::FrontDocument(), nullptr);
}

TEST_F(UiActionTest, AlertsRecordTheRawMessageItsFlagAndTheShownText) {
    host::AlertRecorder::Clear();
    ui::AnswerNextAlert(2);
    EXPECT_EQ(CAlert::ModalAlert(PMString("kUiTestDialogTitleKey"), "OK", "Other", "", 1, 1), 2);
    PMString literal("kUiTestDialogTitleKey");
    // Marks the text as not to be looked up, so the same key is shown as it stands, while the
    // first alert shows its translation.
    literal.SetTranslatable(kFalse);
    EXPECT_EQ(CAlert::ModalAlert(literal, "OK", "", "", 1, 1), 1);  // unanswered: the default button
    const auto& alerts = host::AlertRecorder::Alerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].fRawMessage, "kUiTestDialogTitleKey");
    EXPECT_TRUE(alerts[0].fTranslatable);
    EXPECT_EQ(alerts[0].fMessage, "About the test");
    EXPECT_FALSE(alerts[1].fTranslatable);
    EXPECT_EQ(alerts[1].fMessage, "kUiTestDialogTitleKey");
}

TEST_F(UiActionTest, TheSaveDialogTakesTheRegisteredAnswer) {
    ui::AnswerNextSave(fTemp + "/report.txt");
    // Answers are used up in the order they were registered: the path goes to the first dialog
    // shown, the cancel to the second.
    ui::CancelNextSave();
    SDKFileSaveChooser first, second;
    first.ShowDialog();
    second.ShowDialog();
    EXPECT_TRUE(first.IsChosen());
    EXPECT_EQ(first.GetIDFile().GetPath(), fTemp + "/report.txt");
    EXPECT_FALSE(second.IsChosen());
}
}  // namespace
}  // namespace uitest
