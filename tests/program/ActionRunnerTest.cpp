// The labelling job's actions on the sample document, through the host with
// the plug-in loaded: item commands the document observer sees, undo and
// redo, and the one message naming the place of an action that cannot be
// carried out.
#include "SampleJobFixture.h"

#include "DocumentFiles.h"
#include "document/DocumentManager.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "links/ILinksManager.h"
#include "ui/driver/UIDriver.h"

#include <fstream>

namespace {
using ActionRunnerTest = twtest::SampleJobFixture;

// Run answers the error text, so an empty string means that every action was carried out.
TEST_F(ActionRunnerTest, ALabelMovedByHandKeepsItsPlaceWhenTheDocumentChangesAndUndoTakesItBack) {
    ASSERT_TRUE(ActionRunner::IsLabellingOn(fDoc));
    PMRect before = Box("label of chair.png");
    ASSERT_EQ(Run(R"([{"move": "label of chair.png", "by": [0, 60]}, {"move": "lamp.png", "by": [5, 5]}])"), "");
    // Measured after the lamp has moved too, so it shows that a later change to the document does
    // not put the label back.
    PMRect moved = Box("label of chair.png");
    EXPECT_NEAR(moved.Top(), before.Top() + 60, 1e-6);
    EXPECT_NEAR(moved.Left(), before.Left(), 1e-6);
    // Two steps, one for each move; the label was moved first, so it returns only with the second
    // step.
    ASSERT_EQ(Run(R"([{"undo": 2}])"), "");
    EXPECT_NEAR(Box("label of chair.png").Top(), before.Top(), 1e-6);
    // Redo starts with the oldest step taken back, the label's move, so one step is enough to see
    // the label 60 lower again.
    ASSERT_EQ(Run(R"([{"redo": 1}])"), "");
    EXPECT_NEAR(Box("label of chair.png").Top(), before.Top() + 60, 1e-6);
}

TEST_F(ActionRunnerTest, MovingToAPlaceUsesTheSpreadsCoordinatesAndResizingKeepsTheLeftTop) {
    // The second chair is on spread 2, whose pasteboard lies below spread 1's.
    ASSERT_EQ(Run(R"([{"move": "chair.png#2", "to": [500, 120]}, {"resize": "chair.png#2", "size": [50, 40]}])"), "");
    // Box answers pasteboard coordinates while "to" is given in those of the spread, so the result
    // is not compared with 500 and 120 directly.
    PMRect frame = Box("chair.png#2");
    PMRect first = Box("chair.png");
    EXPECT_GT(frame.Top(), first.Top() + 595);  // below the first spread's page
    EXPECT_NEAR(frame.Width(), 50, 1e-6);
    EXPECT_NEAR(frame.Height(), 40, 1e-6);
    // An offset is the same in both coordinate systems, so this move can be checked exactly.
    ASSERT_EQ(Run(R"([{"move": "chair.png#2", "by": [-20, 0]}])"), "");
    EXPECT_NEAR(Box("chair.png#2").Left(), frame.Left() - 20, 1e-6);
}

TEST_F(ActionRunnerTest, DeletingAndBreakingALinkGoThroughTheHostsCommands) {
    InterfacePtr<ILinksManager> links(fDoc, UseDefaultIID());
    // Taken before the actions: the broken link and the deleted image each lower it by one.
    int32 count = links->GetLinkCount();
    ASSERT_EQ(Run(R"([{"breakLink": "lamp.png"}, {"delete": "rug.psd"}])"), "");
    EXPECT_EQ(links->GetLinkCount(), count - 2);
    UID uid = kInvalidUID;
    std::string why;
    EXPECT_FALSE(FindNamedItem(fDoc, "rug.psd", &uid, &why));
    // The image whose link was broken was not deleted, but an image is named by the file it links,
    // so nothing answers to the name any more.
    EXPECT_FALSE(FindNamedItem(fDoc, "lamp.png", &uid, &why));
}

TEST_F(ActionRunnerTest, AnActionThatCannotBeCarriedOutNamesItsPlace) {
    struct Case {
        const char* actions;
        const char* message;
    };
    // Numbers come back in hexadecimal, 12345 as 0x3039, and a script name as its four character
    // codes. Index 9 fails in a list of 9 because the entries run from 0 to 8. An answer belongs
    // to the next action that is not itself an answer: the alert at 0 is followed by a save answer
    // at 1, so the message names /actions/2.
    const Case cases[] = {
        {R"([{"select": "chair.png"}, {"move": "nothing.png", "by": [1, 1]}])",
         "a.json: at /actions/1 (move): no image links a file \"nothing.png\""},
        {R"([{"delete": "chair.png#3"}])", "a.json: at /actions/0 (delete): only 2 image(s) link \"chair.png\""},
        {R"([{"select": "label of swatch.png"}])", "a.json: at /actions/0 (select): the image \"swatch.png\" has no label"},
        {R"([{"click": 12345}])", "a.json: at /actions/0 (click): \"0x3039\": it is not in the panel \"Tagwise\""},
        // Quoted as written, and a name that is near one says which.
        {R"([{"click": "0x9A700 + 999"}])",
         "a.json: at /actions/0 (click): \"0x9A700 + 999\": it is not in the panel \"Tagwise\""},
        {R"([{"click": "Substring and barcod"}])",
         "a.json: at /actions/0 (click): no widget \"Substring and barcod\" in the panel \"Tagwise\"; near: "
         "\"Substring and barcode\""},
        {R"([{"click": "Different comments"}])", "a.json: at /actions/0 (click): \"Different comments\": it is hidden"},
        {R"([{"choose": "kTWTGRelativeToWidgetID", "index": 9}])",
         "a.json: at /actions/0 (choose): \"kTWTGRelativeToWidgetID\": entry 9 is outside the list (9 entries, from 0)"},
        {R"([{"type": "Most characters of the path", "text": "40000"}])",
         "a.json: at /actions/0 (type): \"Most characters of the path\": the field clamps \"40000\" to 32767 "
         "(the field takes 0 to 32767)"},
        {R"([{"type": "Most characters of the path", "text": "many"}])",
         "a.json: at /actions/0 (type): \"Most characters of the path\": the field takes no \"many\""},
        {R"([{"menu": "About Tagwise..."}])",
         "a.json: at /actions/0 (menu): \"About Tagwise...\" names 2 menu actions"},
        {R"([{"menu": 12345}])", "a.json: at /actions/0 (menu): no menu action \"0x3039\""},
        {R"([{"redo": 1}])", "a.json: at /actions/0 (redo): nothing to redo (step 1)"},
        {R"([{"script": "Nope"}])", "a.json: at /actions/0 (script): the script event 0x4E6F7065 failed or has no provider"},
        {R"([{"dialog": [], "end": "ok"}])", "a.json: at /actions/0 (dialog): no dialog opened after it"},
        // Every answer belongs to the action after it, which must use it.
        {R"([{"alert": 2}, {"saveDialog": null}, {"click": "Last modified"}])",
         "a.json: at /actions/0 (alert): no alert was shown in the action after it (/actions/2, click)"},
        {R"([{"dialog": [], "end": "ok"}, {"saveDialog": null}, {"click": "Report..."}, {"saveDialog": "r.txt"}])",
         "a.json: at /actions/3 (saveDialog): no save dialog opened after it: no action follows it, so nothing was "
         "saved to \"r.txt\""},
    };
    // All cases run on the same document, and what a case did before its failing action stays. A
    // new case must therefore leave the names, and the empty redo list, that the other cases count
    // on.
    for (const Case& c : cases) {
        std::string error = Run(c.actions);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix: the error may say more after the expected text.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.actions << "\n  gave: " << error;
        // None is left for a dialog of the job's own.
        EXPECT_EQ(host::ui::PendingDialogAnswers() + host::ui::PendingAlertAnswers() + host::ui::PendingSaveAnswers(), 0)
            << c.actions;
    }
}
}  // namespace

namespace {
// Starts without a document; each test writes a description of its own and opens it.
class NamedItemsTest : public twtest::HostFixture {
protected:
    std::string Write(const std::string& text) {
        std::string path = fTemp + "/named.json";
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before anyone opens the path. A second call replaces the text of the first.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(NamedItemsTest, ItemsNamedInTheDescriptionCanBeMovedAndDeletedByName) {
    std::string error, warning;
    IDocument* doc = OpenDocumentFile(Write(R"({ "layers": [ { "name": "A" }, { "name": "B" } ],
        "spreads": [ { "pages": [ {} ], "items": [
          { "type": "text", "name": "caption", "layer": "A", "bounds": [10, 10, 100, 40], "text": "Hello" },
          { "type": "group", "name": "pair", "items": [
            { "type": "text", "name": "inner", "bounds": [10, 50, 100, 80], "text": "a" },
            { "type": "text", "bounds": [10, 90, 100, 120], "text": "b" } ] },
          { "type": "text", "name": "second on A", "layer": "A", "bounds": [200, 10, 300, 40], "text": "c" } ] } ] })"),
                                     &error, &warning);
    ASSERT_NE(doc, nullptr) << error;
    IDataBase* db = doc->GetDocumentDataBase();
    // Looks the name up anew on each call, so it sees the document as it is then. It returns a
    // value, so it cannot use ASSERT; an item without geometry gives a default rectangle.
    auto box = [&](const std::string& name) {
        UID uid = kInvalidUID;
        std::string why;
        EXPECT_TRUE(FindNamedItem(doc, name, &uid, &why)) << why;
        InterfacePtr<IGeometry> g(db, uid, UseDefaultIID());
        return g ? PasteboardBounds(g) : PMRect();
    };
    EXPECT_NEAR(box("second on A").Left(), 200, 1e-6);
    // Bounds are left, top, right, bottom: 50 for the child less 10 for the caption gives 40, so
    // the group adds no offset of its own.
    EXPECT_NEAR(box("inner").Top() - box("caption").Top(), 40, 1e-6);  // the group child, on its own spread
    std::vector<JobAction> actions;
    // Parsing succeeds although the third action cannot work: "inner" is part of the group "pair",
    // which is deleted only when the actions run.
    ASSERT_TRUE(ParseActions(nlohmann::json::parse(R"({"actions": [{"move": "caption", "by": [5, 0]},
        {"delete": "pair"}, {"move": "inner", "by": [1, 1]}]})"),
                             "a.json", &actions, &error));
    ActionRunner runner(doc, "a.json");
    EXPECT_FALSE(runner.Run(actions, &error));
    EXPECT_EQ(error, "a.json: at /actions/2 (move): the item \"inner\" is not there any more");
    // The failure stops the run but does not take back what came before: the caption stays moved,
    // from 10 to 15.
    EXPECT_NEAR(box("caption").Left(), 15, 1e-6);
}

TEST_F(NamedItemsTest, ANameThatIsNotATextOrIsGivenTwiceNamesItsPlace) {
    std::string error, warning;
    // Names must be unique over the whole description, not just within one list: the first "x" is
    // on the spread, the second inside a group. The message gives the place of the second, and no
    // document is returned.
    EXPECT_EQ(OpenDocumentFile(Write(R"({ "spreads": [ { "pages": [ {} ], "items": [
        { "type": "text", "name": "x", "bounds": [0, 0, 9, 9] },
        { "type": "group", "items": [ { "type": "text", "name": "x", "bounds": [0, 0, 9, 9] } ] } ] } ] })"),
                               &error, &warning),
              nullptr);
    EXPECT_EQ(error, fTemp + "/named.json: at /spreads/0/items/1/items/0/name: a second item named \"x\"");
    EXPECT_EQ(OpenDocumentFile(Write(R"({ "spreads": [ { "pages": [ {} ], "items": [
        { "type": "text", "name": 3, "bounds": [0, 0, 9, 9] } ] } ] })"),
                               &error, &warning),
              nullptr);
    EXPECT_EQ(error, fTemp + "/named.json: at /spreads/0/items/0/name: an item's name is a text that is not empty");
}
}  // namespace

namespace {
// The same set-up as the sample job, but on another document, chosen by the two overrides.
class InlineImageTest : public twtest::SampleJobFixture {
protected:
    std::string Folder() const override { return "tests/fixtures/geometry"; }
    std::string File() const override { return "geometry.json"; }
};

// An image anchored in text: listed, counted and named like any other, its
// label at it where the text shows it.
TEST_F(InlineImageTest, IsListedNamedAndLabelledWhereTheTextShowsIt) {
    IDataBase* db = fDoc->GetDocumentDataBase();
    std::vector<LinkedImage> images = LinkedImages(fDoc);
    EXPECT_EQ(images.size(), 6u);
    // Compared with the number of images and not with 6, so it keeps testing one label per image
    // if the document gains more.
    EXPECT_EQ(LabelFrames(fDoc).size(), images.size()) << "every image, the inline one too, has its label";

    UID frame = kInvalidUID;
    std::string why;
    ASSERT_TRUE(FindNamedItem(fDoc, "120004-inline.png", &frame, &why)) << why;
    // Up from the frame: its anchor, the column, the text frame.
    UID up = frame;
    // Exactly three steps up. If a parent is missing, the UID stays invalid for the remaining
    // steps and the class check below fails.
    for (int i = 0; i < 3; ++i) {
        InterfacePtr<IHierarchy> h(db, up, UseDefaultIID());
        up = h ? h->GetParentUID() : kInvalidUID;
    }
    ASSERT_EQ(db->GetClass(up), kSplineItemBoss);
    // After "Inline image: ", 14 characters of 12 pt Arial at 6 pt each, and the column's inset of 2 pt.
    InterfacePtr<IGeometry> g(db, up, UseDefaultIID());
    ASSERT_TRUE(g);
    // Both rectangles are in pasteboard coordinates, so their differences are distances within the
    // text frame: 2 + 84 = 86 across, and just the inset of 2 down.
    const PMRect text = PasteboardBounds(g), image = Box("120004-inline.png");
    EXPECT_NEAR(image.Left() - text.Left(), 2 + 14 * 6, 1e-6);
    EXPECT_NEAR(image.Top() - text.Top(), 2, 1e-6);
    // Inside its frame's top-left corner, as the position setting says.
    EXPECT_NEAR(Box("label of 120004-inline.png").Left(), image.Left(), 1e-6);
    EXPECT_NEAR(Box("label of 120004-inline.png").Top(), image.Top(), 1e-6);
}
}  // namespace
