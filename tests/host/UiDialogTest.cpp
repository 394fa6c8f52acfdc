// Modal dialogs: the order of controller and observer calls, validation,
// the scripted user, list boxes.
#include <gtest/gtest.h>

#include "DocumentFixtures.h"
#include "TestFactories.h"
#include "UiTestSupport.h"
#include "commands/ISubject.h"
#include "commands/SubjectCounts.h"
#include "application/ISession.h"
#include "commands/IBoolData.h"
#include "document/ActiveContext.h"
#include "document/DocumentManager.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "ui/CDialogController.h"
#include "ui/IActiveContext.h"
#include "ui/IApplication.h"
#include "ui/IControlView.h"
#include "ui/IDialog.h"
#include "ui/IDialogMgr.h"
#include "ui/IListBoxController.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/IWindow.h"
#include "ui/SDKListBoxHelper.h"
#include "ui/driver/UIDriver.h"

namespace uitest {
namespace {
namespace ui = host::ui;
using Calls = std::vector<std::string>;

// Each test registers its answer first, because the dialog has already ended by the time Open
// returns. fOpened keeps the last dialog created, so a test can still ask for its ending and its
// state afterwards.
class UiDialogTest : public UiFixture {
protected:
    // Opens a test dialog as the plug-in's openers do; answers its boolean data.
    bool16 Open(int32 resource) {
        InterfacePtr<IApplication> app(gSession, UseDefaultIID());
        InterfacePtr<IDialogMgr> mgr(app ? app->QueryDialogMgr() : nullptr);
        if (!mgr) return kFalse;
        RsrcSpec layoutName(MLocaleSetting::GetLocale(), twtest::kTestPluginID, kViewRsrcType, resource, kTrue);
        IDialog* dialog = mgr->CreateNewDialog(layoutName, IDialog::kMovableModal, kTrue, kTrue);
        if (!dialog) return kFalse;
        // Set only once creation has succeeded; after a failed creation it still holds the dialog
        // before, or null if there was none.
        fOpened = dialog;
        dialog->Open(0);
        dialog->WaitForDialog(kTrue);
        // Read from the panel after the dialog has ended. kFalse can also mean no manager, no
        // dialog or a panel without boolean data, so it does not prove a cancel by itself.
        InterfacePtr<IBoolData> answer(dialog->GetDialogPanel(), UseDefaultIID());
        return answer ? answer->Get() : static_cast<bool16>(kFalse);
    }
    IDialog* fOpened = nullptr;
};

TEST_F(UiDialogTest, OKValidatesAppliesClosesThenTheObserverDoesItsOwnWork) {
    bool closedOnceThePressReturned = false;
    ui::AnswerNextDialog([&](IDialog* d) {
        EXPECT_EQ(DialogCalls(), (Calls{"init", "attach"}));
        EXPECT_TRUE(ui::PressOK());
        // Taken inside the answer, because a look after Open could not tell whether the press or
        // the end of the answer closed the dialog. The flag starts false, so an answer that never
        // runs fails the test too.
        closedOnceThePressReturned = d->IsOpen() == kFalse;
    });
    EXPECT_EQ(Open(kDialogResource), kTrue);  // readable after the close
    // 1538 is 0x602, the widget ID that ApplyDialogFields was given, written in decimal by
    // std::to_string. The "ok" comes after "apply" because OrderObserver records it once the base
    // Update has returned.
    EXPECT_EQ(DialogCalls(), (Calls{"init", "attach", "validate", "apply 1538", "ok", "detach"}));
    EXPECT_TRUE(closedOnceThePressReturned);
    EXPECT_EQ(ui::EndingOf(fOpened), ui::DialogEnd::kOK);
    EXPECT_EQ(fOpened->IsOpen(), kFalse);
    EXPECT_EQ(ui::PendingDialogAnswers(), 0);
    EXPECT_EQ(host::LiveAttachmentCount(), 0);
}

TEST_F(UiDialogTest, AFailedValidationFocusesTheWidgetAndKeepsTheDialogOpen) {
    // One entry for two presses of OK: the first takes it and fails, the second finds the list
    // empty and passes. The typed text plays no part, as OrderController does not look at the
    // field.
    ValidationAnswers() = {kDialogField};
    ui::AnswerNextDialog([&](IDialog* d) {
        EXPECT_TRUE(ui::PressOK());
        EXPECT_EQ(d->IsOpen(), kTrue);
        EXPECT_EQ(ui::FocusOf(d), kDialogField);
        EXPECT_TRUE(ui::Type(kDialogField, "fixed"));
        EXPECT_TRUE(ui::PressOK());
    });
    EXPECT_EQ(Open(kDialogResource), kTrue);
    // The derived observer still hears the first OK (the base returns early).
    EXPECT_EQ(DialogCalls(), (Calls{"init", "attach", "validate", "ok", "validate", "apply 1538", "ok", "detach"}));
}

TEST_F(UiDialogTest, TheBaseValidationAnswerCanBeSetForTests) {
    // ValidationAnswers stays empty here: the widget comes from the base ValidateDialogFields,
    // which OrderController asks first.
    ui::SetBaseValidationResult(kDialogBox);
    ui::AnswerNextDialog([&](IDialog* d) {
        EXPECT_TRUE(ui::PressOK());
        EXPECT_EQ(ui::FocusOf(d), kDialogBox);
        EXPECT_TRUE(ui::PressCancel());
    });
    // The failed OK has already set the boolean to kTrue, since OrderObserver does so whatever
    // validation answered; the cancel sets it back to kFalse.
    EXPECT_EQ(Open(kDialogResource), kFalse);
    EXPECT_EQ(ui::EndingOf(fOpened), ui::DialogEnd::kCancel);
}

TEST_F(UiDialogTest, CancelAndCloseStoreNothing) {
    // No case expects "validate" or "apply", and only the cancel button gives "cancel"; the other
    // three end as kClosed. The registration is a function so that it runs just before its own
    // Open and not while the table is built.
    struct Case {
        const char* what;
        std::function<void()> registerAnswer;
        Calls calls;
        ui::DialogEnd end;
        bool diagnosed;
    } cases[] = {
        {"cancel",
         [] { ui::AnswerNextDialog(ui::DialogEnd::kCancel); },
         {"init", "attach", "cancel", "detach"},
         ui::DialogEnd::kCancel,
         false},
        {"close box",
         [] { ui::AnswerNextDialog(ui::DialogEnd::kClosed); },
         {"init", "attach", "detach"},
         ui::DialogEnd::kClosed,
         false},
        {"answer that leaves it open",
         [] { ui::AnswerNextDialog([](IDialog*) { EXPECT_TRUE(ui::Click(kDialogBox)); }); },
         {"init", "attach", "detach"},
         ui::DialogEnd::kClosed,
         false},
        {"no answer", [] {}, {"init", "attach", "detach"}, ui::DialogEnd::kClosed, true},
    };
    for (const Case& c : cases) {
        // The list outlives the test and SetUp empties it once per test, so without this the
        // second case would also see the first one's calls.
        DialogCalls().clear();
        ui::ClearDiagnostics();
        c.registerAnswer();
        EXPECT_EQ(Open(kDialogResource), kFalse) << c.what;  // the boolean's initial value
        EXPECT_EQ(DialogCalls(), c.calls) << c.what;
        EXPECT_EQ(ui::EndingOf(fOpened), c.end) << c.what;
        EXPECT_EQ(!ui::Diagnostics().empty(), c.diagnosed) << c.what;
    }
}

TEST_F(UiDialogTest, ControllerSeesTheActiveContextAndReadsItsOwnWidgets) {
    IDocument* doc = twtest::NewDocument("Context");
    host::SetActiveContextDocument(doc);
    EXPECT_EQ(host::GetActiveContext()->GetContextDocument(), doc);
    InterfacePtr<IApplication> app(gSession, UseDefaultIID());
    InterfacePtr<IDialogMgr> mgr(app->QueryDialogMgr());
    RsrcSpec layoutName(MLocaleSetting::GetLocale(), twtest::kTestPluginID, kViewRsrcType, kDialogResource);
    IDialog* dialog = mgr->CreateNewDialog(layoutName);
    ASSERT_NE(dialog, nullptr);
    InterfacePtr<IWindow> window(dialog, UseDefaultIID());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetTitle().GetUTF8String(), "kUiTestDialogTitleKey");

    ui::AnswerNextDialog([&](IDialog* d) {
        // The reads below go through CDialogController, so the interface is cast down to it; this
        // holds because OrderController, the controller of this dialog, derives from it.
        auto* controller = static_cast<CDialogController*>(
            InterfacePtr<IDialogController>(d->GetDialogPanel(), UseDefaultIID()).get());
        // A failing ASSERT here leaves only the answer function, not the test. The dialog would
        // then end as kClosed, and the check for kCancel after Open would fail as well.
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(ui::Type(kDialogField, "typed"));
        EXPECT_TRUE(ui::Click(kDialogBox));
        EXPECT_EQ(controller->GetTextControlData(kDialogField).GetUTF8String(), "typed");
        EXPECT_EQ(controller->GetTriStateControlData(kDialogBox), 2);
        // Emptied first so that the count covers just the next two reads. No test widget has the
        // ID 0x7E6FE: each read answers an empty value and adds one diagnostic, which makes 2.
        ui::ClearDiagnostics();
        EXPECT_EQ(controller->GetTextControlData(0x7E6FE).GetUTF8String(), "");
        EXPECT_EQ(controller->GetTextValue(0x7E6FE), 0.0);
        EXPECT_EQ(ui::Diagnostics().size(), 2u);
        EXPECT_TRUE(ui::PressCancel());
    });
    dialog->Open();
    EXPECT_EQ(ui::EndingOf(dialog), ui::DialogEnd::kCancel);

    // A resource number without a layout gives a null dialog, the case that the fixture's Open
    // turns into kFalse.
    RsrcSpec missing(MLocaleSetting::GetLocale(), twtest::kTestPluginID, kViewRsrcType, 99);
    EXPECT_EQ(mgr->CreateNewDialog(missing), nullptr);
}

TEST_F(UiDialogTest, HostDialogsRunOnTheBaseControllerAndObserver) {
    ui::AnswerNextDialog(ui::DialogEnd::kOK);
    // The answer is not checked, as this dialog has no OrderObserver to set the boolean; the
    // ending tells how it went.
    Open(kHostDialogResource);
    EXPECT_EQ(ui::EndingOf(fOpened), ui::DialogEnd::kOK);

    // The administration plug-in's about box, filled as its opener fills it.
    InterfacePtr<IApplication> app(gSession, UseDefaultIID());
    InterfacePtr<IDialogMgr> mgr(app->QueryDialogMgr());
    IDialog* about = mgr->CreateNewDialog(RsrcSpec(MLocaleSetting::GetLocale(), 0x5E560, kViewRsrcType, 254));
    ASSERT_NE(about, nullptr);
    InterfacePtr<IDialogController> controller(about->GetDialogPanel(), UseDefaultIID());
    ASSERT_TRUE(controller);
    // Set before the dialog opens, so the text also has to survive the initialisation that opening
    // brings.
    static_cast<CDialogController*>(controller.get())
        ->SetTextControlData(0x5E560 + 30, PMString("kUiTestAboutKey"), nullptr, kTrue, kTrue);
    std::string shown;
    ui::AnswerNextDialog([&](IDialog*) {
        InterfacePtr<ITextControlData> text(ui::FindWidget(0x5E560 + 30), UseDefaultIID());
        // Translate changes the string it is called on, so it works on a local copy.
        PMString s = text->GetString();
        s.Translate();
        shown = s.GetUTF8String();
        EXPECT_TRUE(ui::PressOK());
    });
    about->Open(0);
    about->WaitForDialog(kFalse);
    EXPECT_EQ(shown, "The test's about text");
    EXPECT_EQ(ui::EndingOf(about), ui::DialogEnd::kOK);
}

TEST_F(UiDialogTest, ListBoxRowsComeFromTheTemplateAndSelectWithNotify) {
    ui::AnswerNextDialog([&](IDialog* d) {
        InterfacePtr<IPMUnknown> panel(d->GetDialogPanel(), IID_IUNKNOWN);
        SDKListBoxHelper helper(panel, twtest::kTestPluginID, kList, 0);
        IControlView* listBox = helper.FindCurrentListBox();
        ASSERT_NE(listBox, nullptr);
        helper.AddElement(PMString("first"), kRowText);
        helper.AddElement(PMString("second"), kRowText);
        // Position 0 puts this row in front, so the order becomes zeroth, first, second.
        helper.AddElement(PMString("zeroth"), kRowText, 0);
        EXPECT_EQ(helper.GetElementCount(), 3);

        // The rows are the children of the row container 0x601.
        InterfacePtr<IPanelControlData> outer(listBox, UseDefaultIID());
        InterfacePtr<IPanelControlData> rows(outer->FindWidget(kListBoxRowContainerWidgetID), UseDefaultIID());
        ASSERT_TRUE(rows);
        // Every row has a widget with the ID kRowText, so the text is looked up inside one row and
        // not in the whole list.
        InterfacePtr<IPanelControlData> row0(rows->GetWidget(0), UseDefaultIID());
        InterfacePtr<ITextControlData> text(row0->FindWidget(kRowText), UseDefaultIID());
        EXPECT_EQ(text->GetString().GetUTF8String(), "zeroth");
        EXPECT_EQ(rows->GetWidget(3), nullptr);

        InterfacePtr<IListBoxController> list(listBox, UseDefaultIID());
        EXPECT_EQ(list->GetSelected(), -1);
        EXPECT_TRUE(ui::SelectRow(kList, 2));
        EXPECT_EQ(list->GetSelected(), 2);
        // The call succeeds for row 3 of 3 as well, but it drops the selection of row 2 instead of
        // keeping it.
        EXPECT_TRUE(ui::SelectRow(kList, 3));  // outside: no row
        EXPECT_EQ(list->GetSelected(), -1);
        // Selects a row again, so that the -1 below shows that emptying the list cleared the
        // selection.
        list->Select(1, kFalse, kFalse);
        helper.EmptyCurrentListBox();
        EXPECT_EQ(helper.GetElementCount(), 0);
        EXPECT_EQ(list->GetSelected(), -1);
        EXPECT_TRUE(ui::PressCancel());
    });
    Open(kListDialogResource);
    EXPECT_EQ(ui::EndingOf(fOpened), ui::DialogEnd::kCancel);
}
}  // namespace
}  // namespace uitest
