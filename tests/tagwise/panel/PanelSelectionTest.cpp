// The per-label controls following the selection: the shown and locked
// states, the comment shown short with its tip whole, differing comments,
// a selection without labelled images, and the migration run.
#include "ITWTGLabelInfo.h"
#include "PanelTestSupport.h"
#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/IDataBase.h"
#include "object/UIDList.h"

namespace paneltest {
namespace {

// Drives the per-label controls by selecting page items of a document with two labelled images.
// SetUp shows the panel, switches labelling on and collects the items from the document's label
// map; the helpers then address them by index 0 or 1. SetComment changes a label through a command
// and does not touch the selection, so a test follows it with Select or a selection notice before
// it looks at the panel. Box states are 0 for off, 1 for mixed and 2 for on.
class PanelSelection : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        fDoc = Open();
        fDB = fDoc->GetDocumentDataBase();
        ShowPanel();
        SwitchLabellingOn(fDoc);
        // Sorting by UID gives the indices a fixed meaning that does not depend on the order of
        // the map.
        for (const auto& pair : MapOf(fDoc)) fFrames.push_back(pair.Value());
        std::sort(fFrames.begin(), fFrames.end());
        ASSERT_EQ(fFrames.size(), 2u);
    }
    void SetComment(int i, const std::string& comment) {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(fDB, fFrames[i])));
        // The command carries the new label data itself, so the record must be filled before the
        // command is processed.
        InterfacePtr<ITWTGLabelInfo> record(cmd, UseDefaultIID());
        ASSERT_TRUE(record);
        record->SetComment(PMString(comment.c_str(), PMString::kNoTranslate));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    void Select(std::initializer_list<int> which) {
        UIDList items(fDB);
        for (int i : which) items.Append(fFrames[i]);
        host::SelectPageItems(fDoc, items);
    }
    // A missing tip returns a marker text, so it cannot pass for a tip that is shown but empty.
    // The text must also be untranslatable, because a user's comment is not a string key.
    std::string Tip() {
        ui::Tip tip = ui::Hover(kTWTGPanelCommentWidgetID);
        EXPECT_FALSE(tip.fText.IsTranslatable());
        return tip.fShown ? tip.fDisplayed : "<no tip>";
    }
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    std::vector<UID> fFrames;
};

// Up to 12 characters show unchanged. "thirteen char" has 13, so its first 12 are kept and three
// dots follow. The carriage return and the line feed each become a space, which puts two spaces
// between "ab" and "cd", while the tip keeps the original break.
TEST_F(PanelSelection, TheCommentShowsShortAndItsTipShowsItWhole) {
    struct Case {
        std::string comment, shown;
    } cases[] = {
        {"", ""},
        {"twelve chars", "twelve chars"},
        {"thirteen char", "thirteen cha..."},
        {"ab\r\ncd", "ab  cd"},
    };
    for (const Case& c : cases) {
        SetComment(0, c.comment);
        SetComment(1, "");  // an empty comment does not count as a different one
        Select({0, 1});
        EXPECT_EQ(Shown(kTWTGPanelCommentWidgetID), c.shown) << c.comment;
        EXPECT_EQ(Tip(), c.comment) << c.comment;
        EXPECT_TRUE(Visible(kTWTGPanelCommentWidgetID));
        EXPECT_TRUE(Enabled(kTWTGPanelCommentWidgetID));
        EXPECT_FALSE(Visible(kTWTGMixedCommentWidgetID));
        for (WidgetID w : {kTWTGShowLabelWidgetID, kTWTGLockLabelWidgetID, kTWTGResetLabelWidgetID,
                           kTWTGLabelCaptionWidgetID, kTWTGCommentDialogWidgetID})
            EXPECT_TRUE(Enabled(w)) << w;
    }
}

// At first "x" beside an empty comment counts as one comment and is shown. Once the second label
// holds "y" the sign replaces the field, whose hidden text stays "x".
TEST_F(PanelSelection, DifferentCommentsShowTheSignAndKeepTheLastCommentText) {
    SetComment(0, "x");
    SetComment(1, "");
    Select({0, 1});
    SetComment(1, "y");
    // The selected items stay the same, so this notice is what tells the panel to read their
    // comments again.
    host::NotifySelectionAttributeChanged();
    EXPECT_FALSE(Visible(kTWTGPanelCommentWidgetID));
    EXPECT_FALSE(Enabled(kTWTGPanelCommentWidgetID));
    EXPECT_TRUE(Visible(kTWTGMixedCommentWidgetID));
    EXPECT_EQ(Shown(kTWTGPanelCommentWidgetID), "x");
}

TEST_F(PanelSelection, WithoutLabelledImagesTheControlsAreOffAndTheTipShowsNoStaleComment) {
    SetComment(0, "old comment");
    Select({0});
    ASSERT_EQ(Tip(), "old comment");
    for (int what = 0; what < 3; ++what) {
        // Each round first selects a labelled image again, so there is a comment to clear
        // whichever way the selection is emptied.
        Select({0});
        if (what == 0) host::SelectNothing();
        if (what == 1) host::SelectPageItems(fDoc, UIDList(fDB));  // a selection with no labelled image
        if (what == 2) host::SelectNonLayout(fDoc);                // nothing the suite serves
        for (WidgetID w : {kTWTGShowLabelWidgetID, kTWTGLockLabelWidgetID, kTWTGResetLabelWidgetID,
                           kTWTGLabelCaptionWidgetID, kTWTGCommentDialogWidgetID, kTWTGPanelCommentWidgetID})
            EXPECT_FALSE(Enabled(w)) << what << " " << w;
        EXPECT_EQ(State(kTWTGShowLabelWidgetID), 0) << what;
        EXPECT_EQ(State(kTWTGLockLabelWidgetID), 0) << what;
        EXPECT_EQ(Shown(kTWTGPanelCommentWidgetID), Translated(kTWTGCommentLabelStringKey)) << what;
        EXPECT_TRUE(Visible(kTWTGPanelCommentWidgetID));
        EXPECT_FALSE(Visible(kTWTGMixedCommentWidgetID));
        // The tip must appear with empty text; the marker for a missing tip would fail here.
        EXPECT_EQ(Tip(), "") << what;
    }
}

TEST_F(PanelSelection, TheBoxesShowTheMixedStateOfTheSelectedLabels) {
    Select({0});
    ASSERT_TRUE(ui::Click(kTWTGShowLabelWidgetID));  // hides the first label
    ASSERT_EQ(State(kTWTGShowLabelWidgetID), 0);
    Select({0, 1});
    // One label hidden and one shown give the mixed value 1. The lock box is mixed too, since the
    // hidden label counts as unlocked and the other is locked.
    EXPECT_EQ(State(kTWTGShowLabelWidgetID), 1);
    EXPECT_EQ(State(kTWTGLockLabelWidgetID), 1) << "an image without a label frame counts as unlocked";
    Select({1});
    EXPECT_EQ(State(kTWTGShowLabelWidgetID), 2);
    EXPECT_EQ(State(kTWTGLockLabelWidgetID), 2);
}

TEST_F(PanelSelection, AnOlderDocumentIsMigratedOnEverySelectionChange) {
    // Only the version field of the preferences record: every setting kept.
    struct Case {
        int16 version;
        int32 runs;
    } cases[] = {{20, 1}, {30, 0}, {0, 0}};
    InterfacePtr<ITWTGPrefs> prefs = Prefs(fDoc);
    for (const Case& c : cases) {
        // The version is written as two bytes, high byte first: 20 becomes 0x00 0x14. The ASSERT
        // below confirms that the record reads back as intended before the runs are counted.
        static_cast<host::DataBase*>(fDB)->RestoreImplementation(
            host::Boss::Of(prefs), kTWTGPrefsPrstImpl,
            {static_cast<unsigned char>((c.version >> 8) & 0xFF), static_cast<unsigned char>(c.version & 0xFF)});
        ASSERT_EQ(prefs->GetDataVersion(), c.version);
        StartRecording();
        // Clearing the selection is a selection change as well. Recording starts just before it,
        // so Runs counts only what this change sets off: one run for version 20, none for 30 or 0.
        host::SelectNothing();
        EXPECT_EQ(Runs(), c.runs) << c.version;
    }
}

// Larger and smaller proposals both end at 207 by 383. A deviation of 0.000000005 is taken as
// proposed, while one of 0.00000002 is set back to the fixed size, so the tolerance lies between
// the two.
TEST_F(PanelSelection, ThePanelKeepsItsOneSize) {
    EXPECT_EQ(ui::PanelView(kTWTGPanelWidgetID)->GetFrameDimensions().X(), 207);
    struct Case {
        PMPoint proposed, taken;
    } cases[] = {
        {PMPoint(300, 500), PMPoint(207, 383)},
        {PMPoint(100, 100), PMPoint(207, 383)},
        {PMPoint(207.000000005, 382.999999995), PMPoint(207.000000005, 382.999999995)},
        {PMPoint(206.99999998, 383.00000002), PMPoint(207, 383)},
    };
    for (const Case& c : cases) {
        PMPoint taken = ui::ResizePanel(kTWTGPanelWidgetID, c.proposed);
        EXPECT_EQ(taken.X(), c.taken.X());
        EXPECT_EQ(taken.Y(), c.taken.Y());
    }
}

}  // namespace
}  // namespace paneltest
