// Undo restores every byte after a panel control stores a setting: on a
// labelled document with the panel shown, the saved document after Undo is
// the one before the edit, and after Redo the one after it. One row per
// control.
#include <functional>

#include "PanelTestSupport.h"
#include "UndoIdentity.h"

namespace paneltest {
namespace {

class PanelUndoIdentity : public PanelFixture {
public:
    void SetUp() override {
        PanelFixture::SetUp();
        fDoc = Open();
        SwitchLabellingOn(fDoc);
        ShowPanel();
    }
    IDocument* fDoc = nullptr;
};

struct Control {
    const char* fName;
    std::function<void()> fEdit;
};
// Returns the action without performing it, because the table is built before a panel exists.
std::function<void()> Click(WidgetID id) {
    return [id] { ASSERT_TRUE(ui::Click(id)); };
}
std::function<void()> Type(WidgetID id, const char* text) {
    return [id, text] { ASSERT_TRUE(ui::Type(id, text)); };
}
std::function<void()> Choose(WidgetID id, int32 index) {
    return [id, index] { ASSERT_TRUE(ui::Choose(id, index)); };
}

// Each edit must change what the fixture document stores, or its row fails. Layer index 3 is
// Notes, after the label layer, the image layer and Pictures.
const Control kControls[] = {
    {"show resolution", Click(kTWTGShowResolutionWidgetID)},
    {"show path", Click(kTWTGShowPathWidgetID)},
    {"show link status", Click(kTWTGShowLinkStatusWidgetID)},
    {"show last modified", Click(kTWTGShowLastModWidgetID)},
    {"show file name", Click(kTWTGShowFilenameWidgetID)},
    {"show scale", Click(kTWTGShowScaleWidgetID)},
    {"show size", Click(kTWTGShowSizeWidgetID)},
    {"use substring", Click(kTWTGUseSubStringWidgetID)},
    {"show comment", Click(kTWTGShowCommentWidgetID)},
    {"use margin", Click(kTWTGUseMarginWidgetID)},
    {"use inner margin", Click(kTWTGUseInnerMarginWidgetID)},
    {"maximum characters", Type(kTWTGMaxCharsWidgetID, "12")},
    {"displacement x", Type(kTWTGDisplacementXWidgetID, "5")},
    {"displacement y", Type(kTWTGDisplacementYWidgetID, "-2")},
    {"relative to", Choose(kTWTGRelativeToWidgetID, 4)},
    {"label layer", Choose(kTWTGLayerWidgetID, 3)},
    {"labelling switched off", Click(kTWTGLabellingToggleWidgetID)},
};

TEST_F(PanelUndoIdentity, UndoAndRedoOfAStoredSettingRestoreTheSavedDocumentByteForByte) {
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.fName);
        Restart();
        twtest::ExpectUndoAndRedoRestoreTheBytes(fDoc, c.fEdit);
    }
}

}  // namespace
}  // namespace paneltest
