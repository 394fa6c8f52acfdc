// Editing preferences through the panel: number fields with what a user may
// type, the check boxes, the paired boxes and the margin-reference trio, the
// drop-downs; the document the edit goes to, the relabelling, and one undo
// step per edit.
#include <cmath>
#include <functional>

#include "PanelTestSupport.h"

namespace paneltest {
namespace {

// Drives the panel's widgets as a user would and checks what each edit leaves behind: the stored
// setting, the widget's state, the labelling runs, the undo steps and the trace sink's calls.
// Every test starts with a labelled document in front and the panel shown. The counts run from the
// last StartRecording, so a test calls it again just before an edit whose counts it checks.
// Settings written with Change go past the panel, so a test that needs the widgets to follow them
// brings the document to the front anew.
class PanelMessages : public PanelFixture {
protected:
    // Recording starts last, so that opening the document and switching labelling on do not count
    // towards a test's runs or undo steps.
    void SetUp() override {
        PanelFixture::SetUp();
        fDoc = Open();
        SwitchLabellingOn(fDoc);
        ShowPanel();
        StartRecording();
    }
    IDocument* fDoc = nullptr;
};

TEST_F(PanelMessages, NumberFieldsStoreWhatWasTypedClampedToTheirSetting) {
    // The three switches matter because a disabled field refuses typed text. The displacement gets
    // two different values, so an edit of one axis that also wrote the other would show.
    Change(fDoc, [](ITWTGPrefs* p) {
        p->SetDisPlacement(PMPoint(7, 9));
        p->SetUseMargin(kTrue);
        p->SetUseInnerMargin(kTrue);
        p->SetUseMaxLabelWidth(kTrue);
    });
    ui::BringToFront(nullptr);
    ui::BringToFront(fDoc);
    // Each row lists all four settings as they stand after it, not just the one typed, so the rows
    // build on each other and cannot be reordered. Whole-number fields drop the fraction towards
    // zero: 12.9 gives 12 and -2.9 gives -2. Text that is no number gives 0. In the displacement
    // fields 99999 stops at 10000, while "1e9" is expected to give 0.
    struct Case {
        WidgetID field;
        const char* typed;
        double maxChars, x, y, margin;
    } cases[] = {
        {kTWTGMaxCharsWidgetID, "12.9", 12, 7, 9, 0},
        {kTWTGMaxCharsWidgetID, "40000", 32767, 7, 9, 0},  // not narrowed to a negative count
        {kTWTGMaxCharsWidgetID, "99999999999999999999999", 32767, 7, 9, 0},
        {kTWTGMaxCharsWidgetID, "-3.7", 0, 7, 9, 0},
        {kTWTGMaxCharsWidgetID, "abc", 0, 7, 9, 0},
        {kTWTGMaxCharsWidgetID, " ", 0, 7, 9, 0},
        {kTWTGDisplacementXWidgetID, "5.8", 0, 5, 9, 0},
        {kTWTGDisplacementYWidgetID, "-2.9", 0, 5, -2, 0},
        {kTWTGDisplacementXWidgetID, "1e9", 0, 0, -2, 0},
        {kTWTGDisplacementYWidgetID, "99999", 0, 0, 10000, 0},
        {kTWTGMarginWidgetID, "2.5", 0, 0, 10000, 2.5},
        {kTWTGMarginWidgetID, "15mm", 0, 0, 10000, 15 * 72 / 25.4},
        {kTWTGMarginWidgetID, "-4", 0, 0, 10000, 0},
    };
    for (const Case& c : cases) {
        StartRecording();
        ASSERT_TRUE(ui::Type(c.field, c.typed)) << c.typed;
        InterfacePtr<ITWTGPrefs> prefs = Prefs(fDoc);
        EXPECT_EQ(prefs->GetMaxChars(), c.maxChars) << c.typed;
        EXPECT_EQ(prefs->GetDisPlacement().X(), c.x) << c.typed;
        EXPECT_EQ(prefs->GetDisPlacement().Y(), c.y) << c.typed;
        // Compared with a tolerance because 15mm is converted to points, 15 * 72 / 25.4 or about
        // 42.52, which has no exact binary form.
        EXPECT_NEAR(prefs->GetMargin(), c.margin, 1e-9) << c.typed;
        // At most one rather than exactly one, since some rows leave the value as it was: "abc"
        // follows "-3.7", and both end at 0.
        EXPECT_LE(UndoSteps(), 1) << c.typed;
        EXPECT_EQ(OpenSequences(), 0);
        EXPECT_EQ(host::TWAdminRecorder::Touches(), 0) << "number fields do not touch the trace sink";
    }
    // Inner margin and widest label keep the fraction; one changed value is
    // one undo step with its forced relabelling.
    StartRecording();
    ASSERT_TRUE(ui::Type(kTWTGMaxLabelWidthWidgetID, "120.25"));
    EXPECT_DOUBLE_EQ(Prefs(fDoc)->GetMaxLabelWidth(), 120.25);
    EXPECT_EQ(Runs(), 1);
    // The count is that of the labels in the default fixture document, so it changes if that
    // document does.
    EXPECT_EQ(LabelsWritten(fDoc), 2) << "a forced run rebuilds every label";
    EXPECT_EQ(UndoSteps(), 1);
    // A single Undo has to bring back the old width of 100, as the setting and the relabelling
    // share one step.
    EXPECT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_DOUBLE_EQ(Prefs(fDoc)->GetMaxLabelWidth(), 100);
    EXPECT_EQ(host::CommandProcessor::Get().Redo(), kSuccess);
    EXPECT_DOUBLE_EQ(Prefs(fDoc)->GetMaxLabelWidth(), 120.25);
    ASSERT_TRUE(ui::Type(kTWTGInnerMarginWidgetID, "1.5"));
    EXPECT_DOUBLE_EQ(Prefs(fDoc)->GetInnerMargin(), 1.5);
}

TEST_F(PanelMessages, CheckBoxesSwitchTheirSettingInTheFrontDocumentOnly) {
    struct Case {
        WidgetID box;
        // A pointer to the getter lets one loop read the same setting from both the document and
        // the application.
        bool16 (ITWTGPrefs::*get)();
    } cases[] = {
        {kTWTGShowResolutionWidgetID, &ITWTGPrefs::GetShowResolution},
        {kTWTGShowPathWidgetID, &ITWTGPrefs::GetShowPath},
        {kTWTGShowLinkStatusWidgetID, &ITWTGPrefs::GetShowLinkStatus},
        {kTWTGShowLastModWidgetID, &ITWTGPrefs::GetShowLastMod},
        {kTWTGShowFilenameWidgetID, &ITWTGPrefs::GetShowFilename},
        {kTWTGShowScaleWidgetID, &ITWTGPrefs::GetShowScale},
        {kTWTGShowSizeWidgetID, &ITWTGPrefs::GetShowSize},
        {kTWTGUseSubStringWidgetID, &ITWTGPrefs::GetUseSubString},
        {kTWTGShowCommentWidgetID, &ITWTGPrefs::GetShowComment},
    };
    for (const Case& c : cases) {
        // Both values are read before the click, so the table does not depend on which boxes start
        // out checked.
        const bool16 before = (Prefs(fDoc)->*c.get)();
        const bool16 application = (Prefs(nullptr)->*c.get)();
        StartRecording();
        ASSERT_TRUE(ui::Click(c.box)) << c.box;
        EXPECT_NE((Prefs(fDoc)->*c.get)(), before) << c.box;
        // The driver reports 0 for an unchecked box and 2 for a checked one.
        EXPECT_EQ(State(c.box), before ? 0 : 2) << c.box;
        EXPECT_EQ((Prefs(nullptr)->*c.get)(), application) << c.box;
        EXPECT_EQ(Runs(), 1) << c.box;
        EXPECT_EQ(UndoSteps(), 1) << c.box;
        EXPECT_EQ(host::TWAdminRecorder::Touches(), 1) << c.box;
        // Undoing each click also means that the next box starts from the document's original
        // settings.
        EXPECT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
        EXPECT_EQ((Prefs(fDoc)->*c.get)(), before) << c.box;
    }
}

TEST_F(PanelMessages, WithoutADocumentEditsGoToTheApplicationAndNothingIsRelabelled) {
    // The document stays open but is no longer in front, so its own setting can be compared below
    // to show that the edit went elsewhere.
    ui::BringToFront(nullptr);
    StartRecording();
    const bool16 path = Prefs(nullptr)->GetShowPath();
    const bool16 documentPath = Prefs(fDoc)->GetShowPath();
    ASSERT_TRUE(ui::Click(kTWTGShowPathWidgetID));
    ASSERT_TRUE(ui::Type(kTWTGMaxCharsWidgetID, "40"));
    ASSERT_TRUE(ui::Choose(kTWTGRelativeToWidgetID, 6));
    EXPECT_NE(Prefs(nullptr)->GetShowPath(), path);
    EXPECT_EQ(Prefs(nullptr)->GetMaxChars(), 40);
    EXPECT_EQ(Prefs(nullptr)->GetRelativeTo(), 6);
    EXPECT_EQ(Prefs(fDoc)->GetShowPath(), documentPath);
    // Covers all three edits above, as recording has not been restarted between them.
    EXPECT_EQ(Runs(), 0);

    // A document with labelling off stores the edit and relabels nothing.
    IDocument* off = Open("second.json");
    StartRecording();
    // 41 differs from the 40 the application now holds, so a value merely taken over from the
    // application would not pass.
    ASSERT_TRUE(ui::Type(kTWTGMaxCharsWidgetID, "41"));
    EXPECT_EQ(Prefs(off)->GetMaxChars(), 41);
    EXPECT_EQ(Runs(), 0);
}

TEST_F(PanelMessages, PairedBoxesSwitchTheirFieldAndRefreshItFromTheSetting) {
    // Stored while the margin is still off and without telling the panel, so the 6 shown after the
    // click must have been read from the setting.
    Change(fDoc, [](ITWTGPrefs* p) { p->SetMargin(6); });
    StartRecording();
    ASSERT_TRUE(ui::Click(kTWTGUseMarginWidgetID));
    EXPECT_TRUE(Prefs(fDoc)->GetUseMargin());
    EXPECT_EQ(Shown(kTWTGMarginWidgetID), "6");
    for (WidgetID w : {kTWTGMarginWidgetID, kTWTGUseBleedWidgetID, kTWTGUseSlugWidgetID, kTWTGUsePageMarginWidgetID})
        EXPECT_TRUE(Enabled(w)) << w;
    EXPECT_EQ(Runs(), 2) << "the field's own message relabels too";
    // The box and the refilled field each cause a run, yet the user gets one step to undo.
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(OpenSequences(), 0);
    ASSERT_TRUE(ui::Type(kTWTGMarginWidgetID, "8"));
    EXPECT_EQ(Prefs(fDoc)->GetMargin(), 8);

    ASSERT_TRUE(ui::Click(kTWTGUseMarginWidgetID));
    EXPECT_FALSE(Prefs(fDoc)->GetUseMargin());
    for (WidgetID w : {kTWTGMarginWidgetID, kTWTGUseBleedWidgetID, kTWTGUseSlugWidgetID, kTWTGUsePageMarginWidgetID})
        EXPECT_FALSE(Enabled(w)) << w;
    EXPECT_FALSE(ui::Type(kTWTGMarginWidgetID, "9")) << "a disabled field takes no input";

    // The inner margin box only switches its field.
    ASSERT_TRUE(ui::Click(kTWTGUseInnerMarginWidgetID));
    EXPECT_TRUE(Enabled(kTWTGInnerMarginWidgetID));
    // Restarted after the box was checked, so the single run below belongs to the unchecking
    // alone.
    StartRecording();
    ASSERT_TRUE(ui::Click(kTWTGUseInnerMarginWidgetID));
    EXPECT_FALSE(Prefs(fDoc)->GetUseInnerMargin());
    EXPECT_FALSE(Enabled(kTWTGInnerMarginWidgetID));
    EXPECT_EQ(Runs(), 1) << "unchecking writes nothing into its field";
    // The margin itself was switched off above, and the inner margin box must not enable the
    // margin's reference boxes.
    EXPECT_TRUE(Enabled(kTWTGUseBleedWidgetID) == false);
}

TEST_F(PanelMessages, TheMarginReferenceTrioKeepsExactlyOneOn) {
    // The three reference boxes are enabled only while the margin is in use.
    Change(fDoc, [](ITWTGPrefs* p) { p->SetUseMargin(kTrue); });
    ui::BringToFront(nullptr);
    ui::BringToFront(fDoc);
    StartRecording();
    ASSERT_TRUE(ui::Click(kTWTGUseSlugWidgetID));
    InterfacePtr<ITWTGPrefs> prefs = Prefs(fDoc);
    EXPECT_FALSE(prefs->GetUseBleed());
    EXPECT_TRUE(prefs->GetUseSlug());
    EXPECT_FALSE(prefs->GetUsePageMargin());
    EXPECT_EQ(Processed(kTWTGSetPrefsCmdBoss), 1) << "one command sets all three";
    EXPECT_EQ(State(kTWTGUseBleedWidgetID), 0);
    EXPECT_EQ(State(kTWTGUsePageMarginWidgetID), 0);
    EXPECT_EQ(State(kTWTGUseSlugWidgetID), 2);
    EXPECT_EQ(host::TWAdminRecorder::Touches(), 1) << "the boxes deselected send no message";

    // Unchecking the chosen one leaves it chosen and stores nothing.
    StartRecording();
    // The click would clear the box, so the panel has to set it again; otherwise none of the three
    // would be on.
    ASSERT_TRUE(ui::Click(kTWTGUseSlugWidgetID));
    EXPECT_EQ(State(kTWTGUseSlugWidgetID), 2);
    EXPECT_TRUE(Prefs(fDoc)->GetUseSlug());
    EXPECT_EQ(Processed(kTWTGSetPrefsCmdBoss), 0);
    EXPECT_EQ(Runs(), 0);
}

TEST_F(PanelMessages, DropDownsStoreTheChoiceAndNothingChosenIsHandled) {
    ASSERT_TRUE(ui::Choose(kTWTGRelativeToWidgetID, 4));
    EXPECT_EQ(Prefs(fDoc)->GetRelativeTo(), 4);
    EXPECT_EQ(Runs(), 1);

    StartRecording();
    // This drop-down stores the name of the chosen entry, not its index: entry 3 is stored as
    // "Notes".
    ASSERT_TRUE(ui::Choose(kTWTGLayerWidgetID, 3));
    EXPECT_EQ(Prefs(fDoc)->getLayerName().GetUTF8String(), "Notes");
    EXPECT_EQ(UndoSteps(), 1);
    ASSERT_TRUE(ui::Choose(kTWTGLayerWidgetID, 1));
    EXPECT_EQ(Prefs(fDoc)->getLayerName().GetUTF8String(), Translated(kTWTGImageLayerStringKey));
    // Nothing chosen: the label layer, stored as the empty name.
    ASSERT_TRUE(ui::Choose(kTWTGLayerWidgetID, 99));
    EXPECT_EQ(Prefs(fDoc)->getLayerName().GetUTF8String(), "");
    // Unlike the layer, the position keeps the index itself, so nothing chosen is stored as -1.
    ASSERT_TRUE(ui::Choose(kTWTGRelativeToWidgetID, -1));
    EXPECT_EQ(Prefs(fDoc)->GetRelativeTo(), -1);
    EXPECT_EQ(OpenSequences(), 0);
    EXPECT_EQ(host::TWAdminRecorder::Touches(), 0);
}

TEST_F(PanelMessages, AnEditWhoseCommandFailsStoresNothingAndRelabelsNothing) {
    const struct {
        const char* what;
        std::function<bool()> edit;
    } cases[] = {
        {"check box", [] { return ui::Click(kTWTGShowPathWidgetID); }},
        {"paired box", [] { return ui::Click(kTWTGUseMarginWidgetID); }},
        {"number field", [] { return ui::Type(kTWTGMaxCharsWidgetID, "12"); }},
        {"position", [] { return ui::Choose(kTWTGRelativeToWidgetID, 4); }},
        {"layer", [] { return ui::Choose(kTWTGLayerWidgetID, 3); }},
        {"reset", [] { return ui::Click(kTWTGResetPrefsWidgetID); }},
    };
    // Gives the application a count unlike the document's, so a reset that took the application's
    // values despite the failure would show in the comparison.
    Change(nullptr, [](ITWTGPrefs* p) { p->SetMaxChars(61); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool16 path = Prefs(fDoc)->GetShowPath(), margin = Prefs(fDoc)->GetUseMargin();
        const int32 maxChars = Prefs(fDoc)->GetMaxChars(), position = Prefs(fDoc)->GetRelativeTo();
        const PMString layer = Prefs(fDoc)->getLayerName();
        StartRecording();
        // Armed after the old values are read and just before the edit, so that the edit's own
        // command is the one to fail.
        host::CommandProcessor::Get().FailNextProcess(kTWTGSetPrefsCmdBoss, kFailure, false);
        // True only says that the widget took the input; the failed command shows in the settings
        // below.
        ASSERT_TRUE(c.edit());
        EXPECT_EQ(Prefs(fDoc)->GetShowPath(), path);
        EXPECT_EQ(Prefs(fDoc)->GetUseMargin(), margin);
        EXPECT_EQ(Prefs(fDoc)->GetMaxChars(), maxChars);
        EXPECT_EQ(Prefs(fDoc)->GetRelativeTo(), position);
        EXPECT_EQ(Prefs(fDoc)->getLayerName(), layer);
        EXPECT_EQ(Runs(), 0) << "relabelled after the edit failed";
        EXPECT_EQ(OpenSequences(), 0);
        // Keeps a fault that was not used up from reaching the next row. If an assertion leaves
        // the loop early, TearDown clears it instead.
        host::CommandProcessor::Get().ClearFaults();
    }
}

TEST_F(PanelMessages, MessagesFromUnknownWidgetsTouchTheTraceSinkAndChangeNothing) {
    // The raw path: a widget the observer does not handle (the layer
    // drop-down's subject sending check-box messages).
    InterfacePtr<IObserver> observer(ui::PanelView(kTWTGPanelWidgetID), IID_ITWTGPANELOBSERVER);
    InterfacePtr<ISubject> unknown(W(kTWTGLayerWidgetID), UseDefaultIID());
    ASSERT_TRUE(observer && unknown);
    observer->Update(kTrueStateMessage, unknown, IID_ITRISTATECONTROLDATA, nullptr);
    observer->Update(kFalseStateMessage, unknown, IID_ITRISTATECONTROLDATA, nullptr);
    observer->Update(kTextChangeStateMessage, unknown, IID_ITEXTCONTROLDATA, nullptr);
    // Three messages but two touches: the check-box messages reach the trace sink before the
    // widget is found to be unknown, and the text message does not.
    EXPECT_EQ(host::TWAdminRecorder::Touches(), 2);
    EXPECT_TRUE(host::CommandProcessor::Get().Journal().empty());
    // A sender without a view reaches no handler and no trace-sink call.
    observer->Update(kTrueStateMessage, nullptr, IID_ITRISTATECONTROLDATA, nullptr);
    // Still 2 because the count carries on from the messages above.
    EXPECT_EQ(host::TWAdminRecorder::Touches(), 2);
}

}  // namespace
}  // namespace paneltest
