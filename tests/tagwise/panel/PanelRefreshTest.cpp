// The panel shown over the application preferences and over documents: what
// the controls show, which ones are enabled, the layer list, following the
// front document, and that filling the panel stores nothing.
#include "PanelTestSupport.h"
#include "layout/IDocumentLayer.h"
#include "layout/ILayerList.h"
#include "object/UIDList.h"
#include "commands/SubjectCounts.h"

namespace paneltest {
namespace {

// Compares what the panel's widgets show with settings written straight into the preferences of a
// document or of the application. A test stores values through Change, which leaves a panel
// already on screen as it was, and then makes the panel read again by showing it, bringing another
// document to the front or sending the refresh message. Check boxes read 0 for off and 2 for on.
// Where several sources are in play, each gets its own value, so that the number or layer name
// shown tells which one was read.
class PanelRefresh : public PanelFixture {};

TEST_F(PanelRefresh, WithoutADocumentTheApplicationPreferencesShowAndDocumentControlsAreOff) {
    // A null document stands for the application preferences. The values are stored before
    // StartRecording, so that the empty journal expected below speaks of ShowPanel alone.
    Change(nullptr, [](ITWTGPrefs* p) {
        p->SetShowPath(kFalse);
        p->SetMaxChars(77);
        p->SetDisPlacement(PMPoint(3, -4));
        p->SetRelativeTo(5);
    });
    StartRecording();
    ShowPanel();
    EXPECT_EQ(State(kTWTGShowPathWidgetID), 0);
    EXPECT_EQ(State(kTWTGShowFilenameWidgetID), 2);
    EXPECT_EQ(Shown(kTWTGMaxCharsWidgetID), "77");
    EXPECT_EQ(Shown(kTWTGDisplacementXWidgetID), "3");
    EXPECT_EQ(Shown(kTWTGDisplacementYWidgetID), "-4");
    EXPECT_EQ(Chosen(kTWTGRelativeToWidgetID), 5);
    // The toggle's state can be seen only in its icon, so the tests compare the resource ID.
    EXPECT_EQ(W(kTWTGLabellingToggleWidgetID)->GetRsrcID(), kTWTGLabellingOffIconRsrcID);
    for (WidgetID off : {kTWTGLabellingToggleWidgetID, kTWTGSmartDisableWidgetID, kTWTGReportWidgetID,
                         kTWTGResetPrefsWidgetID, kTWTGOptionsGroupWidgetID})
        EXPECT_FALSE(Enabled(off)) << off;
    EXPECT_EQ(Entries(kTWTGLayerWidgetID),
              (std::vector<std::string>{Translated(kTWTGTWLayerStringKey), Translated(kTWTGImageLayerStringKey)}));
    EXPECT_EQ(Chosen(kTWTGLayerWidgetID), 0);
    // Filling the panel sends no message and stores nothing.
    EXPECT_TRUE(host::CommandProcessor::Get().Journal().empty());
    EXPECT_EQ(host::TWAdminRecorder::Touches(), 0);
    // Clicking a disabled control must fail, which shows that the driver respects the enabled
    // state checked above.
    EXPECT_FALSE(ui::Click(kTWTGLabellingToggleWidgetID));
    EXPECT_FALSE(ui::Click(kTWTGReportWidgetID));
}

// An open document is enough for the toggle, the report and the reset. Smart disable and the
// options group also need labelling to be on, and one click on the toggle must enable them without
// a separate refresh.
TEST_F(PanelRefresh, TheLabellingStateOfTheFrontDocumentSetsTheToggleAndItsControls) {
    IDocument* doc = Open();
    ShowPanel();
    EXPECT_EQ(W(kTWTGLabellingToggleWidgetID)->GetRsrcID(), kTWTGLabellingOffIconRsrcID);
    EXPECT_TRUE(Enabled(kTWTGLabellingToggleWidgetID));
    EXPECT_FALSE(Enabled(kTWTGSmartDisableWidgetID));
    EXPECT_FALSE(Enabled(kTWTGOptionsGroupWidgetID));
    EXPECT_TRUE(Enabled(kTWTGReportWidgetID));
    EXPECT_TRUE(Enabled(kTWTGResetPrefsWidgetID));

    ASSERT_TRUE(ui::Click(kTWTGLabellingToggleWidgetID));
    EXPECT_TRUE(LabellingOn(doc));
    EXPECT_EQ(W(kTWTGLabellingToggleWidgetID)->GetRsrcID(), kTWTGLabellingOnIconRsrcID);
    EXPECT_TRUE(Enabled(kTWTGSmartDisableWidgetID));
    EXPECT_TRUE(Enabled(kTWTGOptionsGroupWidgetID));
}

TEST_F(PanelRefresh, ThePanelFollowsTheFrontDocumentAndFallsBackToTheApplication) {
    // 11, 22 and 33 mark the application, the first and the second document. The second was opened
    // last, so it is in front when the panel appears and 33 is expected.
    Change(nullptr, [](ITWTGPrefs* p) { p->SetMaxChars(11); });
    IDocument* first = Open();
    Change(first, [](ITWTGPrefs* p) { p->SetMaxChars(22); });
    IDocument* second = Open("second.json");
    Change(second, [](ITWTGPrefs* p) { p->SetMaxChars(33); });
    SwitchLabellingOn(second);
    ShowPanel();
    EXPECT_EQ(Shown(kTWTGMaxCharsWidgetID), "33");
    // The last entry of the layer list differs between the two fixtures, Art against Notes, so it
    // shows that the list was rebuilt and not just the fields.
    EXPECT_EQ(Entries(kTWTGLayerWidgetID).back(), "Art");
    EXPECT_EQ(W(kTWTGLabellingToggleWidgetID)->GetRsrcID(), kTWTGLabellingOnIconRsrcID);

    ui::BringToFront(first);
    EXPECT_EQ(Shown(kTWTGMaxCharsWidgetID), "22");
    EXPECT_EQ(Entries(kTWTGLayerWidgetID).back(), "Notes");
    EXPECT_EQ(W(kTWTGLabellingToggleWidgetID)->GetRsrcID(), kTWTGLabellingOffIconRsrcID);

    // The front document closes while the panel shows it.
    host::DocumentManager::Get().Close(first);
    // The second document is still open but not in front, so the panel takes the application's 11
    // and not 33. The layer list shrinks to its two fixed entries.
    EXPECT_EQ(Shown(kTWTGMaxCharsWidgetID), "11");
    EXPECT_FALSE(Enabled(kTWTGLabellingToggleWidgetID));
    EXPECT_EQ(Entries(kTWTGLayerWidgetID).size(), 2u);
    // An edit now goes to the application, not to a closed or hidden document.
    ASSERT_TRUE(ui::Type(kTWTGMaxCharsWidgetID, "44"));
    EXPECT_EQ(Prefs(nullptr)->GetMaxChars(), 44);
    EXPECT_EQ(Prefs(second)->GetMaxChars(), 33);

    // A document that opens behind the panel does not take it over.
    IDocument* third = Open("second.json");
    (void)third;
    // With no front document, the next load passes through the JSON loader alone and nothing
    // brings the result forward. The panel must keep the 44 just typed for the application.
    ui::BringToFront(nullptr);
    host::LoadDocumentJson(std::string(TW_SOURCE_DIR) + "/tests/fixtures/panel/second.json", nullptr);
    EXPECT_EQ(Shown(kTWTGMaxCharsWidgetID), "44");
}

TEST_F(PanelRefresh, TheLayerListOffersTheDocumentLayersAndShowsTheSetting) {
    IDocument* doc = Open();
    ShowPanel();
    const std::string label = Translated(kTWTGTWLayerStringKey), image = Translated(kTWTGImageLayerStringKey);
    // Neither the hidden layer 0 nor the label layer itself is offered.
    EXPECT_EQ(Entries(kTWTGLayerWidgetID), (std::vector<std::string>{label, image, "Pictures", "Notes"}));
    // The index counts through the list above: label layer 0, image layer 1, Pictures 2, Notes 3.
    // An empty setting and a name that is not in the list both show entry 0. The name must match
    // in case, so "notes" gives 0 where "Notes" gives 3.
    struct Case {
        std::string setting;
        int32 chosen;
    } cases[] = {{"", 0}, {label, 0}, {image, 1}, {"Notes", 3}, {"Gone", 0}, {"notes", 0}};
    for (const Case& c : cases) {
        Change(doc, [&](ITWTGPrefs* p) { p->setLayerName(PMString(c.setting.c_str(), PMString::kNoTranslate)); });
        // Leaving the document and coming back makes the panel read the setting that Change stored
        // behind it.
        ui::BringToFront(nullptr);
        ui::BringToFront(doc);
        EXPECT_EQ(Chosen(kTWTGLayerWidgetID), c.chosen) << c.setting;
        // Showing entry 0 for an unknown name such as "Gone" must not write that entry back, or
        // merely looking at the panel would lose the user's layer.
        EXPECT_EQ(Prefs(doc)->getLayerName().GetUTF8String(), c.setting) << "the setting is kept";
    }
}

TEST_F(PanelRefresh, FieldsAreEnabledByTheSettingsThatUseThem) {
    IDocument* doc = Open();
    // The inner margin is set apart from the other two in the middle rows, so a field wired to the
    // wrong box shows up there.
    struct Case {
        bool margin, inner, width;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
    ShowPanel();
    for (const Case& c : cases) {
        Change(doc, [&](ITWTGPrefs* p) {
            p->SetUseMargin(c.margin);
            p->SetUseInnerMargin(c.inner);
            p->SetUseMaxLabelWidth(c.width);
        });
        ui::BringToFront(nullptr);
        ui::BringToFront(doc);
        // The one margin box governs four widgets: the margin field and the bleed, slug and page
        // margin boxes.
        for (WidgetID w : {kTWTGMarginWidgetID, kTWTGUseBleedWidgetID, kTWTGUseSlugWidgetID, kTWTGUsePageMarginWidgetID})
            EXPECT_EQ(Enabled(w), c.margin) << w;
        EXPECT_EQ(Enabled(kTWTGInnerMarginWidgetID), c.inner);
        EXPECT_EQ(Enabled(kTWTGMaxLabelWidthWidgetID), c.width);
        for (WidgetID w : {kTWTGUseMarginWidgetID, kTWTGUseInnerMarginWidgetID, kTWTGUseMaxLabelWidthWidgetID})
            EXPECT_TRUE(Enabled(w)) << "the controlling boxes stay enabled";
    }
}

TEST_F(PanelRefresh, TheRefreshMessageRereadsTheControlsAndHidingDetachesEverything) {
    IDocument* doc = Open();
    // Counted with the document open but the panel still hidden, so the difference later belongs
    // to the panel alone.
    const int32 before = host::LiveAttachmentCount();
    ShowPanel();
    EXPECT_GT(host::LiveAttachmentCount(), before + 33);
    Change(doc, [](ITWTGPrefs* p) { p->SetShowSize(kFalse); });
    // The stale 2 proves that the stored change did not reach the panel by itself. Without this
    // check, the 0 after the message would not show that the message did the work.
    EXPECT_EQ(State(kTWTGShowSizeWidgetID), 2) << "a change behind the panel's back shows after a refresh";
    InterfacePtr<ISubject> panel(ui::PanelView(kTWTGPanelWidgetID), UseDefaultIID());
    ASSERT_TRUE(panel);
    panel->Change(kTWTGPanelRefreshMessage, IID_ITWTGPANELREFRESH, nullptr);
    EXPECT_EQ(State(kTWTGShowSizeWidgetID), 0);

    ASSERT_TRUE(ui::HidePanel(kTWTGPanelWidgetID));
    // The count must return exactly to its starting value. An observer left attached after hiding
    // would keep it higher.
    EXPECT_EQ(host::LiveAttachmentCount(), before);
}

// No test line asks for a refresh after the deletions, so the new list and states must come from
// the reaction to the delete command.
TEST_F(PanelRefresh, DeletingLayersRefreshesThePanelThroughTheLabellingEngine) {
    IDocument* doc = Open();
    ShowPanel();
    SwitchLabellingOn(doc);
    ASSERT_TRUE(Enabled(kTWTGSmartDisableWidgetID));
    // A failed ASSERT inside this lambda leaves only the lambda, and the test goes on to the
    // expectations after the call.
    auto deleteLayer = [&](const char* name) {
        InterfacePtr<ILayerList> layers(doc, UseDefaultIID());
        ASSERT_TRUE(layers);
        UIDList items(doc->GetDocumentDataBase());
        items.Append(layers->FindByName(PMString(name)));
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteLayerCmdBoss));
        ASSERT_TRUE(cmd);
        cmd->SetItemList(items);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    };
    deleteLayer("Notes");
    EXPECT_EQ(Entries(kTWTGLayerWidgetID),
              (std::vector<std::string>{Translated(kTWTGTWLayerStringKey), Translated(kTWTGImageLayerStringKey),
                                        "Pictures"}));
    // Deleting the label layer switches labelling off; the panel shows it.
    deleteLayer("Tarnwick Tagwise");
    // With the label layer gone, the document's own state must be off as well, and not just the
    // icon.
    EXPECT_FALSE(LabellingOn(doc));
    EXPECT_EQ(W(kTWTGLabellingToggleWidgetID)->GetRsrcID(), kTWTGLabellingOffIconRsrcID);
    EXPECT_FALSE(Enabled(kTWTGSmartDisableWidgetID));
    EXPECT_FALSE(Enabled(kTWTGOptionsGroupWidgetID));
}

}  // namespace
}  // namespace paneltest
