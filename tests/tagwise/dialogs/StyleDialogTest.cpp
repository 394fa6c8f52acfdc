// The label style dialog: the rows of the label lines with their style
// summaries, the selected line's style, its kinds, fonts, sizes and colours
// with their ranges, text styles, moves and the reset, the label frame's
// settings, OK as one undo step on the dialog's document, Cancel.
#include <fstream>

#include <nlohmann/json.hpp>

#include "DialogTestSupport.h"
#include "ui/Layout.h"
#include "TWTGStringKeys.h"
#include "ids/HostClassIDs.h"
#include "ui/FrontDocument.h"

namespace dialogtest {
namespace {
// The rows as a fresh dialog lists them, used by position in the tests: row 0 is the default
// style, which the other lines fall back on, and rows 1 to 8 are the label lines, from File name
// to Comment.
const std::vector<std::string> kDefaultRows = {"Default style", "File name", "File path",
                                               "Last modified", "Resolution", "Scale",
                                               "Size",          "Substring and barcode", "Comment"};

std::vector<std::string> RowNames() { return Rows(kTWTGStyleLineListWidgetID, kTWTGStyleLineNameWidgetID); }
std::vector<std::string> Summaries() { return Rows(kTWTGStyleLineListWidgetID, kTWTGStyleLineSummaryWidgetID); }
// Reads the list anew on each call, so it shows the dialog as it is at that moment. The row must
// be 0 or more; a row past the end gives "<no row>", which a comparison then reports.
std::string Summary(int32 row) {
    auto s = Summaries();
    return row < static_cast<int32>(s.size()) ? s[static_cast<size_t>(row)] : "<no row>";
}

// The index of an entry of a drop-down, -1 when absent.
int32 EntryOf(WidgetID dropDown, const char* text) {
    // The entries are looked up by their literal text, such as a font family, so the text is
    // marked as not to be translated.
    InterfacePtr<IStringListControlData> l(W(dropDown), UseDefaultIID());
    return l ? l->GetIndex(PMString(text, PMString::kNoTranslate)) : -1;
}

// Returns a copy of the first style with this key, or a default-constructed one when the key is
// absent. The two cases look alike to the caller: an empty font family can mean a line without a
// font or no stored line at all.
TWTGLabelStyle StyleOf(IDocument* doc, const char* key) {
    for (const TWTGLabelStyle& s : DialogFixture::Prefs(doc)->getLabelStyles())
        if (s.getLabelKey() == PMString(key)) return s;
    return TWTGLabelStyle();
}

class StyleDialog : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        fDoc = Open();
        StartRecording();
    }
    IDocument* fDoc = nullptr;
};

TEST_F(StyleDialog, EditsOfALineAndTheFrameGoToTheContextDocumentInOneStep) {
    SwitchLabellingOn(fDoc);
    IDocument* front = Open();  // in front; the dialog works on its context's document
    // Open also makes the second document the active context, so the context is set back to fDoc
    // afterwards. The two documents then differ, which shows which of them the dialog uses.
    host::SetActiveContextDocument(fDoc);
    // Recording is started again because switching the labelling on and opening the second
    // document came after SetUp's start and would otherwise be counted.
    StartRecording();

    ui::AnswerNextDialog([](IDialog*) {
        EXPECT_EQ(RowNames(), kDefaultRows);
        for (int32 row = 1; row < 9; ++row) EXPECT_EQ(Summary(row), "Default style") << row;
        EXPECT_EQ(SelectedRow(kTWTGStyleLineListWidgetID), -1);
        // The style fields act on the selected line, so they are disabled until a row is selected.
        EXPECT_FALSE(Enabled(kTWTGStyleUseDefaultWidgetID));
        EXPECT_FALSE(Enabled(kTWTGStyleFontFamilyWidgetID));
        // The frame as the preferences hold it: a background, no stroke.
        EXPECT_EQ(State(kTWTGStyleUseBGColorWidgetID), ITriStateControlData::kSelected);
        EXPECT_EQ(Text(kTWTGStyleBGColorCyanWidgetID), "37");
        EXPECT_TRUE(Enabled(kTWTGStyleBGColorBlackWidgetID));
        EXPECT_EQ(State(kTWTGStyleUseStrokeWidgetID), ITriStateControlData::kUnselected);
        EXPECT_FALSE(Enabled(kTWTGStyleStrokeWeightWidgetID));

        EXPECT_TRUE(ui::SelectRow(kTWTGStyleLineListWidgetID, 1));
        EXPECT_EQ(State(kTWTGStyleUseDefaultWidgetID), ITriStateControlData::kSelected);
        EXPECT_FALSE(Enabled(kTWTGStyleFontSizeWidgetID));
        // The box was ticked, so the click unticks it and the line stops following the default
        // style. Its own font starts as Arial Regular, 12pt, black.
        EXPECT_TRUE(ui::Click(kTWTGStyleUseDefaultWidgetID));  // the line's own font
        EXPECT_EQ(State(kTWTGStyleUseTextStyleWidgetID), ITriStateControlData::kUnselected);
        EXPECT_TRUE(Enabled(kTWTGStyleFontSizeWidgetID));
        EXPECT_EQ(Summary(1), "Arial + Regular + 12pt + (0%,0%,0%,100%)");

        // A font size is stored whole, with the fraction cut off and not rounded: 12.9 stays 12.
        EXPECT_TRUE(ui::Type(kTWTGStyleFontSizeWidgetID, "12.9"));
        EXPECT_EQ(Summary(1), "Arial + Regular + 12pt + (0%,0%,0%,100%)");
        // Font colours are cut to whole percentages and kept within 0 to 100: 37.5 becomes 37 and
        // 250 becomes 100.
        EXPECT_TRUE(ui::Type(kTWTGStyleColorCyanWidgetID, "37.5"));
        EXPECT_TRUE(ui::Type(kTWTGStyleColorBlackWidgetID, "250"));
        // Choosing a family selects its first face, here Roman. The face must therefore be chosen
        // after the family, or it would be replaced.
        EXPECT_TRUE(ui::Choose(kTWTGStyleFontFamilyWidgetID, EntryOf(kTWTGStyleFontFamilyWidgetID, "Times")));
        EXPECT_EQ(Chosen(kTWTGStyleFontStyleWidgetID), "Roman");
        EXPECT_TRUE(ui::Choose(kTWTGStyleFontStyleWidgetID, EntryOf(kTWTGStyleFontStyleWidgetID, "Bold")));
        EXPECT_EQ(Summary(1), "Times + Bold + 12pt + (37%,0%,0%,100%)");

        EXPECT_TRUE(ui::Click(kTWTGStyleUseBGColorWidgetID));
        EXPECT_FALSE(Enabled(kTWTGStyleBGColorCyanWidgetID));
        EXPECT_TRUE(ui::Click(kTWTGStyleUseStrokeWidgetID));
        EXPECT_TRUE(Enabled(kTWTGStyleStrokeWeightWidgetID));
        // The frame's numbers keep their fractions, unlike the line's: 2.5 and 12.5 are stored as
        // typed.
        EXPECT_TRUE(ui::Type(kTWTGStyleStrokeWeightWidgetID, "2.5"));
        EXPECT_TRUE(ui::Type(kTWTGStyleStrokeColorCyanWidgetID, "12.5"));
        EXPECT_TRUE(ui::Click(kTWTGStyleCenterContentWidgetID));
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeStyleDialog();

    const TWTGLabelStyle line = StyleOf(fDoc, kTWTGFileNameStringKey);
    EXPECT_EQ(line.fKind, kUseOwnFont);
    EXPECT_EQ(line.fSize, 12);
    EXPECT_EQ(line.getFontFamily().GetUTF8String(), "Times");
    EXPECT_EQ(line.getFontStyle().GetUTF8String(), "Bold");
    PMReal c = 0, m = 0, y = 0, k = 0;
    line.getFontColor(c, m, y, k);
    EXPECT_EQ(c, 37);
    EXPECT_EQ(k, 100) << "a colour is kept within 0 to 100";
    auto p = Prefs(fDoc);
    // The stored flags are the reverse of the boxes: the unticked background gives GetNoBGColor
    // kTrue, and the ticked stroke gives GetUseNoStrokeColor kFalse.
    EXPECT_EQ(p->GetNoBGColor(), kTrue);
    EXPECT_EQ(p->GetUseNoStrokeColor(), kFalse);
    EXPECT_EQ(p->GetStrokeWeight(), 2.5);
    p->GetStrokeColor(c, m, y, k);
    EXPECT_EQ(c, 12.5);
    EXPECT_EQ(p->GetCenterContent(), kTrue);
    // Nine keys are the default style and the eight label lines; the default style is stored as a
    // line of the list too.
    EXPECT_EQ(Texts(p->getLabelStrings()).size(), 9u);

    // Both halves on the context's document; only it is relabelled.
    EXPECT_EQ(Processed(kTWTGSetPrefsCmdBoss, fDoc), 2);
    // The other document was in front the whole time. No command may reach it, and its centring
    // stays off.
    EXPECT_EQ(Processed(kTWTGSetPrefsCmdBoss, front), 0);
    EXPECT_EQ(Prefs(front)->GetCenterContent(), kFalse);
    EXPECT_TRUE(Relabelled(fDoc));
    // Two preference commands and the relabelling make one step, so a single Undo takes back the
    // frame's settings and the file name line's font together.
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_EQ(Prefs(fDoc)->GetCenterContent(), kFalse);
    EXPECT_EQ(Prefs(fDoc)->GetUseNoStrokeColor(), kTrue);
    EXPECT_EQ(StyleOf(fDoc, kTWTGFileNameStringKey).getFontFamily().GetUTF8String(), "");
}

// Selecting a line fills the controls from its style, and the controls can show something else
// than what is stored. Filling them must not write back: only a choice by the user may change the
// line.
TEST_F(StyleDialog, SelectingALineShowsItsFontWithoutChangingIt) {
    struct Case {
        const char* family;
        const char* face;
        std::string familyShown, faceShown;
    } cases[] = {
        {"Times", "Bold", "Times", "Roman"},          // the face list starts at the family's first face
        {"Futura", "Book", "Arial", "<none>"},        // not installed: no faces at all
    };
    for (const Case& c : cases) {
        // The stored list is replaced by one holding just the file name line with its own font.
        // The dialog still shows that line in row 1, below the default style.
        Change(fDoc, [&](ITWTGPrefs* p) {
            TWTGLabelStyle line{PMString(kTWTGFileNameStringKey)};
            line.fKind = kUseOwnFont;
            line.setFontFamily(PMString(c.family, PMString::kNoTranslate));
            line.setFontStyle(PMString(c.face, PMString::kNoTranslate));
            K2Vector<TWTGLabelStyle> styles;
            styles.Append(line);
            p->setLabelStyles(styles);
        });
        std::string family, face;
        ui::AnswerNextDialog([&](IDialog*) {
            EXPECT_TRUE(ui::SelectRow(kTWTGStyleLineListWidgetID, 1));
            family = Chosen(kTWTGStyleFontFamilyWidgetID);
            face = Chosen(kTWTGStyleFontStyleWidgetID);
            // OK and not Cancel, because OK stores the lines. With Cancel, a style altered by the
            // selection would be dropped and the checks below would pass regardless.
            EXPECT_TRUE(ui::PressOK());
        });
        TWTGUtils::InvokeStyleDialog();
        EXPECT_EQ(family, c.familyShown) << c.family;
        EXPECT_EQ(face, c.faceShown) << c.family;
        const TWTGLabelStyle stored = StyleOf(fDoc, kTWTGFileNameStringKey);
        // What was shown is not what is stored: Times Bold is shown with the face Roman and stays
        // Bold, and Futura Book is shown as Arial without a face and stays Futura Book.
        EXPECT_EQ(stored.getFontFamily().GetUTF8String(), c.family);
        EXPECT_EQ(stored.getFontStyle().GetUTF8String(), c.face);
    }
}

TEST_F(StyleDialog, SizesAndColoursAreKeptWithinTheirRanges) {
    // Sizes lose their fraction and are kept within 1 to 1296: 9.99 gives 9, while -3.7 and 0 are
    // raised to 1 and 99999 is lowered to 1296. Text that is no number also gives 1.
    const std::pair<const char*, PMReal> sizes[] = {{"9.99", 9}, {"-3.7", 1}, {"0", 1}, {"abc", 1}, {"99999", 1296}};
    for (const auto& c : sizes) {
        ui::AnswerNextDialog([&](IDialog*) {
            EXPECT_TRUE(ui::SelectRow(kTWTGStyleLineListWidgetID, 0));  // the default line: its font is always editable
            EXPECT_TRUE(ui::Type(kTWTGStyleFontSizeWidgetID, c.first));
            // The lower end of the colour range: -20 is stored as 0.
            EXPECT_TRUE(ui::Type(kTWTGStyleColorMagentaWidgetID, "-20"));
            EXPECT_TRUE(ui::PressOK());
        });
        TWTGUtils::InvokeStyleDialog();
        const TWTGLabelStyle line = StyleOf(fDoc, kTWTGDefaultTagwiseStyleStringKey);
        EXPECT_EQ(line.fSize, c.second) << c.first;
        // Magenta starts at -1, a value outside the range, so the 0 checked below must have come
        // from getFontColor and not from the initial value.
        PMReal cy = 0, m = -1, y = 0, k = 0;
        line.getFontColor(cy, m, y, k);
        EXPECT_EQ(m, 0) << c.first;
    }
}

TEST_F(StyleDialog, ALineTakesACharacterOrAParagraphStyle) {
    ui::AnswerNextDialog([](IDialog*) {
        EXPECT_TRUE(ui::SelectRow(kTWTGStyleLineListWidgetID, 2));
        // A line has one kind at a time: ticking the text style box unticks the default style box
        // and leaves the font fields disabled.
        EXPECT_TRUE(ui::Click(kTWTGStyleUseTextStyleWidgetID));
        EXPECT_EQ(State(kTWTGStyleUseDefaultWidgetID), ITriStateControlData::kUnselected);
        EXPECT_TRUE(Enabled(kTWTGStyleTextStyleWidgetID));
        EXPECT_FALSE(Enabled(kTWTGStyleFontFamilyWidgetID));
        // The first entry, the root character style, is given at once.
        EXPECT_EQ(Summary(2), "(A) [No character style]");
        // Character and paragraph styles share this drop-down, and the chosen entry decides the
        // line's kind. The entry is looked up by name, so the test does not depend on its
        // position.
        EXPECT_TRUE(ui::Choose(kTWTGStyleTextStyleWidgetID, EntryOf(kTWTGStyleTextStyleWidgetID, "[Basic Paragraph]")));
        EXPECT_EQ(Summary(2), "Paragraph style: [Basic Paragraph]");
        // A line of its own font ignores the text-style drop-down.
        EXPECT_TRUE(ui::SelectRow(kTWTGStyleLineListWidgetID, 3));
        EXPECT_TRUE(ui::Click(kTWTGStyleUseDefaultWidgetID));
        EXPECT_FALSE(ui::Choose(kTWTGStyleTextStyleWidgetID, 0)) << "disabled for an own-font line";
        // Choose refuses a disabled drop-down, so the change message is sent to the widget
        // directly. This reaches the dialog's handling of it, which must leave a line with its own
        // font alone.
        ui::SendMessage(W(kTWTGStyleTextStyleWidgetID), kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
        EXPECT_EQ(Summary(3).substr(0, 8), "Arial + ");
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeStyleDialog();
    const TWTGLabelStyle line = StyleOf(fDoc, kTWTGFilePathStringKey);
    // The kind tells which of the two names counts. The character style given when the box was
    // ticked is still stored beside the paragraph style, so code reading a line must look at fKind
    // first.
    EXPECT_EQ(line.fKind, kUseParaStyle);
    EXPECT_EQ(line.getParaStyle().GetUTF8String(), "[Basic Paragraph]");
    EXPECT_EQ(line.getCharStyle().GetUTF8String(), "[No character style]");
    EXPECT_EQ(StyleOf(fDoc, kTWTGShowLastModKey).fKind, kUseOwnFont);
}

TEST_F(StyleDialog, MovesKeepTheDefaultLineFirstAndResetRestoresTheLines) {
    ui::AnswerNextDialog([](IDialog*) {
        // Row 0 is pinned, so it cannot go down and row 1 cannot go up past it. Row 8 is the last
        // and cannot go down, and -1 stands for no selection. In each case the order and the
        // selection stay as they were.
        struct Move {
            int32 row;
            WidgetID button;
            int32 selectedAfter;
        } noMoves[] = {{-1, kTWTGStyleMoveDownWidgetID, -1}, {0, kTWTGStyleMoveDownWidgetID, 0},
                       {1, kTWTGStyleMoveUpWidgetID, 1},     {8, kTWTGStyleMoveDownWidgetID, 8},
                       {-1, kTWTGStyleMoveUpWidgetID, -1}};
        for (const Move& m : noMoves) {
            EXPECT_TRUE(ui::SelectRow(kTWTGStyleLineListWidgetID, m.row));
            EXPECT_TRUE(ui::Click(m.button));
            EXPECT_EQ(RowNames(), kDefaultRows) << m.row;
            EXPECT_EQ(SelectedRow(kTWTGStyleLineListWidgetID), m.selectedAfter) << m.row;
        }
        EXPECT_TRUE(ui::SelectRow(kTWTGStyleLineListWidgetID, 1));
        EXPECT_TRUE(ui::Click(kTWTGStyleUseDefaultWidgetID));  // the file name line gets its own font
        EXPECT_TRUE(ui::Click(kTWTGStyleMoveDownWidgetID));
        EXPECT_EQ(RowNames()[1], "File path");
        EXPECT_EQ(RowNames()[2], "File name");
        EXPECT_EQ(SelectedRow(kTWTGStyleLineListWidgetID), 2);
        EXPECT_EQ(Summary(2).substr(0, 8), "Arial + ") << "the style follows its line";
        // Up and down again is a round trip: the line goes from row 2 to row 1 and back, so File
        // path still stands before File name when Reset is pressed.
        EXPECT_TRUE(ui::Click(kTWTGStyleMoveUpWidgetID));
        EXPECT_TRUE(ui::Click(kTWTGStyleMoveDownWidgetID));
        EXPECT_TRUE(ui::SelectRow(kTWTGStyleLineListWidgetID, 8));
        EXPECT_TRUE(ui::Click(kTWTGStyleMoveUpWidgetID));
        EXPECT_EQ(RowNames()[7], "Comment");
        // Reset works against two kinds of change, the moved rows and the file name line's own
        // font. It also clears the selection, which disables the style fields again.
        EXPECT_TRUE(ui::Click(kTWTGStyleResetWidgetID));
        EXPECT_EQ(RowNames(), kDefaultRows);
        EXPECT_EQ(Summary(1), "Default style");
        EXPECT_EQ(SelectedRow(kTWTGStyleLineListWidgetID), -1);
        EXPECT_FALSE(Enabled(kTWTGStyleFontFamilyWidgetID));
        // OK stores the lines as Reset left them, so the checks below find the original order and
        // the file name line back on the default style.
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeStyleDialog();
    auto keys = Texts(Prefs(fDoc)->getLabelStrings());
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys[0], kTWTGDefaultTagwiseStyleStringKey);
    EXPECT_EQ(keys[1], kTWTGFileNameStringKey);
    EXPECT_EQ(StyleOf(fDoc, kTWTGFileNameStringKey).fKind, kUseDefaultStyle);
}

TEST_F(StyleDialog, CancelKeepsEverySettingAndWithoutADocumentTheApplicationsAreUsed) {
    const auto before = Texts(Prefs(fDoc)->getLabelStrings());
    ui::AnswerNextDialog([](IDialog*) {
        // One edit of the lines' order and two of the other settings, so that Cancel is shown to
        // drop both sorts.
        EXPECT_TRUE(ui::SelectRow(kTWTGStyleLineListWidgetID, 1));
        EXPECT_TRUE(ui::Click(kTWTGStyleMoveDownWidgetID));
        EXPECT_TRUE(ui::Click(kTWTGStyleCenterContentWidgetID));
        EXPECT_TRUE(ui::Click(kTWTGStyleUseBGColorWidgetID));
        EXPECT_TRUE(ui::PressCancel());
    });
    TWTGUtils::InvokeStyleDialog();
    EXPECT_EQ(Texts(Prefs(fDoc)->getLabelStrings()), before);
    EXPECT_EQ(Prefs(fDoc)->GetCenterContent(), kFalse);
    EXPECT_EQ(Prefs(fDoc)->GetNoBGColor(), kFalse);
    EXPECT_EQ(UndoSteps(), 0);

    // Both are cleared so that the dialog has neither a context document nor a front one to work
    // on. The fixture's document stays open, which lets the checks below show that it was left
    // alone.
    host::SetActiveContextDocument(nullptr);
    host::SetFrontDocument(nullptr);
    ui::AnswerNextDialog([](IDialog*) {
        EXPECT_TRUE(ui::Click(kTWTGStyleCenterContentWidgetID));
        EXPECT_TRUE(ui::Click(kTWTGStyleUseBGColorWidgetID));
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeStyleDialog();
    // The same edits as in the cancelled dialog now reach the application preferences, read with a
    // null document, while the document keeps its own values and its labels are not rebuilt.
    EXPECT_EQ(Prefs(nullptr)->GetCenterContent(), kTrue);
    EXPECT_EQ(Prefs(nullptr)->GetNoBGColor(), kTrue);
    EXPECT_EQ(Prefs(fDoc)->GetCenterContent(), kFalse);
    EXPECT_FALSE(Relabelled(fDoc));
}

TEST_F(StyleDialog, WithAFrameFieldMissingNoFrameSettingIsStoredButTheLinesAre) {
    // The plug-in's own layout without the stroke weight field.
    std::ifstream in(std::string(TW_SOURCE_DIR) + "/tagwise/resources/Tagwise.json");
    nlohmann::json resources = nlohmann::json::parse(in);
    nlohmann::json layout;
    // The layout is copied out of the plug-in's resources by its resource ID, so the test follows
    // changes to the dialog and differs from it by one field.
    for (const auto& d : resources["dialogs"])
        if (d["resource"] == kTWTGStyleDialogResourceID) layout = d;
    auto& children = layout["children"];
    for (auto it = children.begin(); it != children.end(); ++it)
        if ((*it)["id"] == "0x9A700 + 26") {
            // Erasing invalidates the iterator, so the loop must end here. The ID is compared as
            // the text written in the resource file and has to follow it if that text changes.
            children.erase(it);
            break;
        }
    std::string message;
    // Added under the same resource ID, this layout is the one the dialog now opens with. The test
    // stops if it is refused, since the complete dialog would prove nothing.
    ASSERT_TRUE(ui::AddLayouts(kTWTGPluginID, nlohmann::json{{"dialogs", {layout}}}.dump(), &message)) << message;

    SwitchLabellingOn(fDoc);
    StartRecording();
    ui::AnswerNextDialog([](IDialog*) {
        // Confirms that the field taken out above was the stroke weight before the rest relies on
        // it.
        EXPECT_EQ(W(kTWTGStyleStrokeWeightWidgetID), nullptr);
        EXPECT_TRUE(ui::Click(kTWTGStyleUseBGColorWidgetID));
        EXPECT_TRUE(ui::Click(kTWTGStyleCenterContentWidgetID));
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeStyleDialog();
    // The background box was unticked, but the frame's settings are stored together or not at all,
    // so the background stays on. Centring is stored all the same, because it does not go with the
    // frame's command.
    EXPECT_EQ(Prefs(fDoc)->GetNoBGColor(), kFalse);
    EXPECT_EQ(Prefs(fDoc)->GetCenterContent(), kTrue);
    // One command instead of the two of a complete dialog: the lines' command ran and the frame's
    // did not. The one that ran is enough for the labels to be rebuilt.
    EXPECT_EQ(Processed(kTWTGSetPrefsCmdBoss, fDoc), 1);
    EXPECT_TRUE(Relabelled(fDoc));
}

}  // namespace
}  // namespace dialogtest
