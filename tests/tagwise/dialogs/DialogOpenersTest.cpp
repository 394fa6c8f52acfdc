// Opening the dialogs: the about box with the plug-in's text and title, a
// dialog closed by its window, and the cells of a list box's rows.
#include "DialogTestSupport.h"
#include "TWTGID.h"
#include "ui/IWindow.h"

namespace dialogtest {
namespace {
class DialogOpeners : public DialogFixture {};

// The answer is registered before the dialog is invoked because it runs while the dialog is open.
// Text and title are captured by reference, so they can be compared once InvokeAboutDialog has
// returned.
TEST_F(DialogOpeners, TheAboutBoxShowsThePlugInsTextAndTitle) {
    std::string text, title;
    ui::AnswerNextDialog([&](IDialog* d) {
        text = Text(kTWTGAboutTextWidgetID);
        InterfacePtr<IWindow> window(d, UseDefaultIID());
        title = window ? window->GetTitle().GetUTF8String() : "<no window>";
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeAboutDialog();
    EXPECT_EQ(text, "Tagwise 4.7.13\nLabels for placed images.");
    EXPECT_EQ(title, "About Tagwise");
    EXPECT_EQ(ui::EndingOf(ui::LastDialog()), ui::DialogEnd::kOK);
}

// A closed window counts as a refusal, as Cancel does: the caller gets kFalse and the stored
// column list stays empty.
TEST_F(DialogOpeners, TheReportDialogClosedByItsWindowAnswersNoAndStoresNothing) {
    ui::AnswerNextDialog(ui::DialogEnd::kClosed);
    EXPECT_EQ(TWTGUtils::InvokeRapportDialog(), kFalse);
    EXPECT_TRUE(Prefs(nullptr)->getRapportStrings().empty());
}

TEST_F(DialogOpeners, ACellIsFoundOnlyInARowOfTheList) {
    ui::AnswerNextDialog([](IDialog*) {
        IControlView* list = W(kTWTGRapportListWidgetID);
        ASSERT_NE(list, nullptr);
        IControlView* first = TWTGUtils::GetCellWidget(list, 0, kTWTGRapportListElementTextWidgetID);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetWidgetID(), kTWTGRapportListElementTextWidgetID);
        // Fresh preferences list twelve columns, so the rows run from 0 to 11: row 11 is the last
        // one found and row 12 is one past the end. Rows() relies on that null to end its loop.
        EXPECT_NE(TWTGUtils::GetCellWidget(list, 11, kTWTGRapportListElementTextWidgetID), nullptr);
        EXPECT_EQ(TWTGUtils::GetCellWidget(list, 12, kTWTGRapportListElementTextWidgetID), nullptr);
        EXPECT_EQ(TWTGUtils::GetCellWidget(list, -1, kTWTGRapportListElementTextWidgetID), nullptr);
        // Row 0 exists and the move-up button is in the same dialog, but not in the row's cell.
        // The search must stay inside the row, or it would find the button here.
        EXPECT_EQ(TWTGUtils::GetCellWidget(list, 0, kTWTGRapportMoveUpWidgetID), nullptr);
        EXPECT_EQ(TWTGUtils::GetCellWidget(nullptr, 0, kTWTGRapportListElementTextWidgetID), nullptr);
        // A widget that is no list box has no rows.
        EXPECT_EQ(TWTGUtils::GetCellWidget(W(kTWTGRapportMoveUpWidgetID), 0, kTWTGRapportListElementTextWidgetID),
                  nullptr);
        EXPECT_TRUE(ui::PressCancel());
    });
    TWTGUtils::InvokeRapportDialog();
}

}  // namespace
}  // namespace dialogtest
