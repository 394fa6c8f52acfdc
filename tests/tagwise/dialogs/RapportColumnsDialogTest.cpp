// The report columns dialog as the report command opens it: boxes and the
// column list from the application preferences, checking, unchecking and
// moving columns, OK and Cancel, and a list that cannot be stored.
#include "DialogTestSupport.h"
#include "TWTGStringKeys.h"
#include "ui/SDKFileSaveChooser.h"
#include "ui/SaveChooserDriver.h"

namespace dialogtest {
namespace {
// The texts as the list shows them, in the order used when no column list is stored. Tests address
// rows by position here: Page is row 0 and Comment is row 11.
const std::vector<std::string> kAllColumns = {"Page",          "Master page",   "File name", "File path",
                                              "Link status",   "Last modified", "Size",      "Scale",
                                              "Actual ppi",    "Effective ppi", "Substring", "Comment"};
// One box per column, in the order of kAllColumns. Clicking each of them once from fresh
// preferences therefore empties the list.
const WidgetID kBoxes[] = {kTWTGRapportPageWidgetID,        kTWTGRapportMasterWidgetID,
                           kTWTGRapportFileNameWidgetID,    kTWTGRapportFilePathWidgetID,
                           kTWTGRapportLinkStatusWidgetID,  kTWTGRapportLastModWidgetID,
                           kTWTGRapportSizeWidgetID,        kTWTGRapportScaleWidgetID,
                           kTWTGRapportActualPPIWidgetID,   kTWTGRapportEffectivePPIWidgetID,
                           kTWTGRapportSubStringWidgetID,   kTWTGRapportCommentWidgetID};

class RapportColumnsDialog : public DialogFixture {
protected:
    // Recording starts after the document is open, so the command and undo counts checked later
    // concern what the dialog does.
    void SetUp() override {
        DialogFixture::SetUp();
        fDoc = Open();
        StartRecording();
    }
    // Reads the open dialog, so it belongs inside an answer. A test that needs the rows afterwards
    // copies them into a local first.
    static std::vector<std::string> Listed() { return Rows(kTWTGRapportListWidgetID, kTWTGRapportListElementTextWidgetID); }
    // Answers string keys, not shown texts: compare it with the string key constants and not with
    // kAllColumns. The null document stands for the application preferences.
    static std::vector<std::string> StoredColumns() { return Texts(Prefs(nullptr)->getRapportStrings()); }
    IDocument* fDoc = nullptr;
};

TEST_F(RapportColumnsDialog, FreshPreferencesShowEveryColumnAndOKStoresTheEditedChoiceInOneStep) {
    ui::AnswerNextDialog([](IDialog*) {
        for (WidgetID box : kBoxes) EXPECT_EQ(State(box), ITriStateControlData::kSelected);
        EXPECT_EQ(Listed(), kAllColumns);
        EXPECT_EQ(SelectedRow(kTWTGRapportListWidgetID), -1);
        EXPECT_TRUE(ui::Click(kTWTGRapportPageWidgetID));  // unchecked: leaves the list
        EXPECT_TRUE(ui::Click(kTWTGRapportSizeWidgetID));
        EXPECT_TRUE(ui::Click(kTWTGRapportPageWidgetID));  // checked again: at the end
        // The clicks have left Master page, File name, File path and so on, with Page at the end.
        // Row 1 is thus File name; moving it up puts it before Master page, and the selection goes
        // with it to row 0.
        EXPECT_TRUE(ui::SelectRow(kTWTGRapportListWidgetID, 1));
        EXPECT_TRUE(ui::Click(kTWTGRapportMoveUpWidgetID));
        EXPECT_EQ(SelectedRow(kTWTGRapportListWidgetID), 0);
        // A box left mixed counts as off.
        InterfacePtr<ITriStateControlData> scale(W(kTWTGRapportScaleWidgetID), UseDefaultIID());
        // The box is set directly instead of by a click, and the list keeps its Scale row. So the
        // stored list below still holds the scale key while the scale flag is stored as off.
        scale->SetUnknown(kTrue, kFalse);
        EXPECT_TRUE(ui::PressOK());
        EXPECT_FALSE(ui::PressOK()) << "the dialog has closed";
    });
    EXPECT_EQ(TWTGUtils::InvokeRapportDialog(), kTrue);

    // Eleven keys are left of twelve: Size is gone, File name stands before Master page, and Page
    // is last because it was checked again.
    EXPECT_EQ(StoredColumns(), (std::vector<std::string>{
                                   kTWTGRapportFileNameStringKey, kTWTGRapportMasterStringKey,
                                   kTWTGRapportFilePathStringKey, kTWTGRapportLinkStatusStringKey,
                                   kTWTGRapportLastModStringKey, kTWTGRapportScaleStringKey,
                                   kTWTGRapportActualPPIStringKey, kTWTGRapportEffectivePPIStringKey,
                                   kTWTGRapportSubStringStringKey, kTWTGRapportCommentStringKey,
                                   kTWTGRapportPageStringKey}));
    auto app = Prefs(nullptr);
    EXPECT_EQ(app->getUseRapportSize(), kFalse);
    // Two clicks bring the page box back to checked, so its flag stays on although its place in
    // the list has changed.
    EXPECT_EQ(app->getUseRapportPage(), kTrue);
    EXPECT_EQ(app->getUseRapportScale(), kFalse);
    // Only the application preferences change, in one undo step.
    EXPECT_EQ(Processed(kTWTGSetPrefsCmdBoss, fDoc), 0);
    EXPECT_TRUE(Prefs(fDoc)->getRapportStrings().empty());
    // The list and the flags are stored by separate commands, yet they form one undo step. A
    // single Undo must therefore bring back both: the empty list and the size flag.
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_TRUE(Prefs(nullptr)->getRapportStrings().empty());
    EXPECT_EQ(Prefs(nullptr)->getUseRapportSize(), kTrue);
}

// The flags build the list when no list is stored. Otherwise the stored list gives columns and
// order, and among the flags set here just the comment flag still counts: it appends Comment
// unless listed already. In the second case File path is listed with its flag off, and Size is not
// listed with its flag on.
TEST_F(RapportColumnsDialog, TheListComesFromTheStoredColumnsOrElseTheFlags) {
    struct Case {
        const char* what;
        std::vector<const char*> stored;
        bool comment, size;
        std::vector<std::string> listed;
    } cases[] = {
        {"nothing stored, only file name and comment on", {}, true, false, {"File name", "Comment"}},
        {"stored list, comment added", {kTWTGRapportFilePathStringKey, kTWTGRapportPageStringKey}, true, true,
         {"File path", "Page", "Comment"}},
        {"stored list, comment off", {kTWTGRapportFilePathStringKey, kTWTGRapportPageStringKey}, false, true,
         {"File path", "Page"}},
        {"comment listed already", {kTWTGRapportCommentStringKey, kTWTGRapportPageStringKey}, true, true,
         {"Comment", "Page"}},
    };
    for (const Case& c : cases) {
        // Each case writes the list and all twelve flags, so nothing of the case before can show
        // through.
        Change(nullptr, [&](ITWTGPrefs* p) {
            K2Vector<PMString> keys;
            for (const char* k : c.stored) keys.Append(PMString(k));
            p->setRapportString(keys);
            // With nothing stored the page flag is off and the file name flag on; with a stored
            // list it is the other way round. That is how the first case gets its File name row.
            p->setUseRapportPage(c.stored.empty() ? kFalse : kTrue);
            p->setUseRapportMasterPage(kFalse);
            p->setUseRapportFilePath(kFalse);
            p->setUseRapportLinkStatus(kFalse);
            p->setUseRapportLastModified(kFalse);
            p->setUseRapportScale(kFalse);
            p->setUseRapportActualPPI(kFalse);
            p->setUseRapportEffectivePPI(kFalse);
            p->setUseRapportSubString(kFalse);
            p->setUseRapportSize(c.size ? kTrue : kFalse);
            p->setUseRapportFileName(c.stored.empty() ? kTrue : kFalse);
            p->setUseRapportComment(c.comment ? kTrue : kFalse);
        });
        std::vector<std::string> listed;
        ui::AnswerNextDialog([&](IDialog*) {
            listed = Listed();
            EXPECT_TRUE(ui::PressCancel());
        });
        // Cancel answers kFalse and keeps the preferences as the case set them, so the dialog can
        // be looked at without changing them.
        EXPECT_EQ(TWTGUtils::InvokeRapportDialog(), kFalse) << c.what;
        EXPECT_EQ(listed, c.listed) << c.what;
    }
}

TEST_F(RapportColumnsDialog, MovesAtTheEdgesAndWithoutASelectionChangeNothing) {
    ui::AnswerNextDialog([](IDialog*) {
        const std::vector<std::string> before = Listed();
        // The dialog opens with no row selected, so SelectedRow is -1 and neither button has a row
        // to move.
        EXPECT_TRUE(ui::Click(kTWTGRapportMoveDownWidgetID));  // no selection
        EXPECT_TRUE(ui::Click(kTWTGRapportMoveUpWidgetID));
        EXPECT_TRUE(ui::SelectRow(kTWTGRapportListWidgetID, 0));
        EXPECT_TRUE(ui::Click(kTWTGRapportMoveUpWidgetID));
        // Row 11 is the last of the twelve, so there is no row below to swap with.
        EXPECT_TRUE(ui::SelectRow(kTWTGRapportListWidgetID, 11));
        EXPECT_TRUE(ui::Click(kTWTGRapportMoveDownWidgetID));
        EXPECT_EQ(Listed(), before);
        EXPECT_EQ(SelectedRow(kTWTGRapportListWidgetID), 11);
        // Every box off: an empty list, where no selection must not move entry -1.
        for (WidgetID box : kBoxes) EXPECT_TRUE(ui::Click(box));
        EXPECT_TRUE(Listed().empty());
        EXPECT_TRUE(ui::Click(kTWTGRapportMoveDownWidgetID));
        EXPECT_TRUE(ui::Click(kTWTGRapportMoveUpWidgetID));
        EXPECT_TRUE(Listed().empty());
        EXPECT_TRUE(ui::PressOK());
    });
    // An empty choice is a valid one: OK still answers kTrue and stores an empty list.
    EXPECT_EQ(TWTGUtils::InvokeRapportDialog(), kTrue);
    EXPECT_TRUE(StoredColumns().empty());
    // The next opening builds the list from the flags again: all off.
    ui::AnswerNextDialog([](IDialog*) {
        // An empty stored list does not by itself mean no columns: fresh preferences hold one too
        // and show all twelve. The rows stay away here because OK has also stored every flag as
        // off.
        EXPECT_TRUE(Listed().empty());
        EXPECT_TRUE(ui::PressCancel());
    });
    TWTGUtils::InvokeRapportDialog();
}

TEST_F(RapportColumnsDialog, CancelAfterEditsStoresNothingAndTheReportStops) {
    ui::AnswerNextDialog([](IDialog*) {
        // The unchecked page box and the moved row live in the dialog until OK. After Cancel the
        // page flag is still on, the stored list is empty and there is no undo step.
        EXPECT_TRUE(ui::Click(kTWTGRapportPageWidgetID));
        EXPECT_TRUE(ui::SelectRow(kTWTGRapportListWidgetID, 3));
        EXPECT_TRUE(ui::Click(kTWTGRapportMoveDownWidgetID));
        EXPECT_TRUE(ui::PressCancel());
    });
    TWTGUtils::generateRapport();
    // The report asks for its columns before it asks for a file. No save chooser shown means that
    // the cancelled dialog ended the report at once.
    EXPECT_TRUE(host::SaveChooserDriver::Shown().empty());
    EXPECT_TRUE(StoredColumns().empty());
    EXPECT_EQ(Prefs(nullptr)->getUseRapportPage(), kTrue);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(RapportColumnsDialog, ColumnsThatCannotBeStoredStopTheReportAndStoreNoFlag) {
    // The flags' command goes through, the list's command fails.
    ui::AnswerNextDialog([](IDialog*) {
        EXPECT_TRUE(ui::Click(kTWTGRapportSizeWidgetID));
        // The fault is armed inside the answer, right before OK, so the count covers OK's own
        // commands: the first stores the flags, the second the list.
        host::FailNthProcessedCommand(2);
        // The press itself succeeds because the dialog accepts it. The failure shows in what is
        // stored and in the report stopping.
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::generateRapport();
    EXPECT_TRUE(host::SaveChooserDriver::Shown().empty());
    // The flags' command had already run with Size off. The flag still reads on, so the failed
    // second command has taken the first one back with it.
    EXPECT_EQ(Prefs(nullptr)->getUseRapportSize(), kTrue);
    EXPECT_TRUE(StoredColumns().empty());

    // No command at all.
    host::CommandProcessor::Get().FailCreate(kTWTGSetPrefsCmdBoss);
    ui::AnswerNextDialog(ui::DialogEnd::kOK);
    // The dialog ended with OK, yet the answer is kFalse: the result tells whether the columns
    // were stored, not which button was pressed.
    EXPECT_EQ(TWTGUtils::InvokeRapportDialog(), kFalse);
    // The fault sits on the shared command processor and would otherwise stay set for commands
    // that follow.
    host::CommandProcessor::Get().ClearFaults();
}

}  // namespace
}  // namespace dialogtest
