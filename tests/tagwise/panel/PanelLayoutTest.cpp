// The panel's code over a layout that lacks widgets and gives its count
// field no range: the refresh stops at the first missing widget, and a typed
// count is still kept within what the setting holds.
#include "PanelTestSupport.h"
#include "ui/Layout.h"

namespace paneltest {
namespace {

// Registers a cut-down panel layout under this ID, shows it with the plug-in's own observers and
// checks what the refresh fills and what typed counts become. The value must match the widget
// entry in the layout text, or ShowPanel would not find the panel. The layout has to be added
// before the panel is shown.
constexpr WidgetID kSparsePanel = 0x7E7A0;

class SparsePanel : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        std::string message;
        ASSERT_TRUE(ui::AddLayouts(kTWTGPluginID, R"({ "panels": [ {
            "widget": "0x7E7A0", "class": "0x5E2A0 + 44", "size": [207, 383],
            "observers": ["0x5E2A0 + 8", "0x5E2A0 + 9"],
            "children": [
              { "kind": "checkbox", "id": "0x5E2A0 + 28" },
              { "kind": "checkbox", "id": "0x5E2A0 + 2" },
              { "kind": "checkbox", "id": "0x5E2A0 + 23" },
              { "kind": "numberfield", "id": "0x5E2A0 + 5" },
              { "kind": "iconbutton", "id": "0x5E2A0 + 30" },
              { "kind": "dropdown", "id": "0x9A700 + 48" } ] } ] })",
                                   &message))
            << message;
        fDoc = Open();
        Change(fDoc, [](ITWTGPrefs* p) {
            // All three settings are switched on, so an unchecked box in the tests means that the
            // refresh never reached it, not that its setting is off.
            p->SetShowFilename(kTrue);
            p->SetShowPath(kTrue);
            p->SetShowLinkStatus(kTrue);
        });
        ASSERT_TRUE(ui::ShowPanel(kSparsePanel));
    }
    IDocument* fDoc = nullptr;
};

TEST_F(SparsePanel, TheRefreshFillsTheWidgetsBeforeTheMissingOneOnly) {
    EXPECT_EQ(State(kTWTGShowFilenameWidgetID), 2);
    EXPECT_EQ(State(kTWTGShowPathWidgetID), 2);
    EXPECT_EQ(State(kTWTGShowLinkStatusWidgetID), 0) << "after the missing substring box";
    EXPECT_EQ(Shown(kTWTGMaxCharsWidgetID), "");
    EXPECT_EQ(W(kTWTGLabellingToggleWidgetID)->GetRsrcID(), 0) << "the document controls are not refreshed";
    EXPECT_TRUE(Entries(kTWTGLayerWidgetID).empty());
    // An incomplete refresh does not stop the boxes from working: the click still reaches the
    // observer and is stored.
    ASSERT_TRUE(ui::Click(kTWTGShowPathWidgetID));
    EXPECT_FALSE(Prefs(fDoc)->GetShowPath());
    EXPECT_EQ(OpenSequences(), 0);
}

TEST_F(SparsePanel, ACountBeyondTheSettingIsClampedBeforeItIsStored) {
    // Stored values run from 0 to 32767, the largest int16. Fractions are cut off, so 12.9 gives
    // 12, and negative input gives 0. Without the clamp, 40000 narrowed to 16 bits would become
    // -25536.
    struct Case {
        const char* typed;
        int16 stored;
    } cases[] = {{"40000", 32767}, {"12.9", 12}, {"-3.7", 0}, {"-40000", 0}, {"32767.5", 32767}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ui::Type(kTWTGMaxCharsWidgetID, c.typed)) << c.typed;
        EXPECT_EQ(Prefs(fDoc)->GetMaxChars(), c.stored) << c.typed;
    }
}

}  // namespace
}  // namespace paneltest
