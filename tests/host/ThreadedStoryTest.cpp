// One story flowing through several text frames: built from a JSON
// description, reached from each frame, kept while one of its frames is
// deleted, saved and reopened; its lines laid out frame by frame, each
// frame to its own column, the rest overset, its inline graphics with their
// lines.
#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "ids/HostClassIDs.h"
#include "layout/ICollectionUtils.h"
#include "layout/IHierarchy.h"
#include "layout/ITextFrame.h"
#include "layout/LayoutBuilder.h"
#include "text/IFrameList.h"
#include "text/ITextModel.h"
#include "object/DataBase.h"
#include "text/ITextAccess.h"
#include "layout/TransformUtils.h"
#include "text/IComposedText.h"
#include "text/InlineGraphics.h"
#include "text/StoryImpl.h"
#include "text/TextComposer.h"
#include "text/WideString.h"

namespace {
using host::layout::StoryOf;

// Three text frames of story "main" (two on the first spread, one on the
// second, the second giving the text), one frame of its own, one image frame.
const char* kThreeFrameStory = R"({
  "spreads": [
    { "pages": [ {} ], "items": [
      { "type": "text", "bounds": [0, 0, 100, 50], "story": "main" },
      { "type": "text", "bounds": [0, 60, 100, 110], "story": "main", "text": "one\ntwo \uFFFC" },
      { "type": "text", "bounds": [0, 120, 100, 170], "text": "alone" },
      { "type": "frame", "bounds": [200, 0, 260, 60] } ] },
    { "pages": [ {} ], "items": [
      { "type": "text", "bounds": [0, 0, 100, 50], "story": "main" } ] } ] })";

// Builds the description above and sorts its items by role: the three frames of the shared story,
// a frame with a story of its own, and an image frame that tests anchor in the shared story. The
// helpers read through fDB, so a test that reopens the document must point fDB at the new one
// first.
class ThreadedStoryTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        std::string error;
        fDoc = host::LoadDocumentJson(twtest::WriteFile(fTemp, "thread.json", kThreeFrameStory), &error);
        ASSERT_NE(fDoc, nullptr) << error;
        fDB = fDoc->GetDocumentDataBase();
        UIDList first = twtest::ItemsOnPage(fDoc, 0, 0), second = twtest::ItemsOnPage(fDoc, 1, 0);
        // The items are picked by index below, so their number is checked before any of them is
        // read.
        ASSERT_EQ(first.Length(), 4);
        ASSERT_EQ(second.Length(), 1);
        // The order matters: tests compare this vector with the story's frame list, which runs
        // from the first spread to the second.
        fFrames = {first.At(0), first.At(1), second.At(0)};
        fAlone = first.At(2);
        fGraphic = first.At(3);
    }
    // The answer is empty when the story or its frame list is missing, so a deleted story gives a
    // mismatch and not a crash.
    std::vector<UID> FramesOf(UID story) {
        std::vector<UID> out;
        InterfacePtr<ITextModel> model(fDB, story, UseDefaultIID());
        InterfacePtr<IFrameList> frames(model ? model->QueryFrameList() : nullptr);
        for (int32 i = 0; frames && i < frames->GetFrameCount(); ++i) out.push_back(frames->GetNthFrameUID(i));
        return out;
    }
    // Leaves out the final paragraph end, which every story has: "alone" has a length of 6, of
    // which 5 characters are copied.
    std::string TextOf(UID story) {
        InterfacePtr<ITextAccess> access(fDB, story, UseDefaultIID());
        InterfacePtr<ITextModel> model(fDB, story, UseDefaultIID());
        WideString w;
        if (access && model) access->CopyText(0, model->TotalLength() - 1, &w);
        return w.GetSystemString().GetUTF8String();
    }
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    std::vector<UID> fFrames;
    UID fAlone = kInvalidUID, fGraphic = kInvalidUID;
};

TEST_F(ThreadedStoryTest, EveryFrameOfTheThreadShowsTheOneStoryInOrder) {
    UID story = StoryOf(fDB, fFrames[0]);
    ASSERT_NE(story, kInvalidUID);
    EXPECT_EQ(StoryOf(fDB, fFrames[1]), story);
    EXPECT_EQ(StoryOf(fDB, fFrames[2]), story);
    EXPECT_NE(StoryOf(fDB, fAlone), story);
    EXPECT_EQ(FramesOf(story), fFrames);
    // The line feed of the JSON text has become a paragraph end, \r, and the three bytes are
    // U+FFFC in UTF-8. The text was given with the second frame, yet it is the whole thread's.
    EXPECT_EQ(TextOf(story), "one\rtwo \xEF\xBF\xBC");
    EXPECT_EQ(TextOf(StoryOf(fDB, fAlone)), "alone");
    // A walk over the frames meets the story once per frame, through each frame's column.
    int32 met = 0;
    for (UID f : fFrames) {
        InterfacePtr<IHierarchy> h(fDB, f, UseDefaultIID());
        UIDList below(fDB);
        h->GetDescendents(&below, IID_ITEXTFRAME);
        for (int32 i = 0; i < below.Length(); ++i) {
            InterfacePtr<ITextFrame> tf(fDB, below.At(i), UseDefaultIID());
            if (tf && tf->GetTextModelUID() == story) ++met;
        }
    }
    EXPECT_EQ(met, 3);
    // The stories the frames were made with are gone; no story object is left over.
    int32 stories = 0;
    // Goes through every object in the database and not through the frames, since a story left
    // over would be reached from no frame. The two expected are the thread's and the lone frame's.
    for (UID u : static_cast<host::DataBase*>(fDB)->AllUIDs())
        if (fDB->GetClass(u) == kTextStoryBoss) ++stories;
    EXPECT_EQ(stories, 2);
}

// A walk over the page items meets this story three times, once through each frame, so a graphic
// anchored in it could be listed three times.
TEST_F(ThreadedStoryTest, AnInlineGraphicOfAThreadedStoryIsCollectedOnce) {
    UID story = StoryOf(fDB, fFrames[0]);
    // Index 8 is the U+FFFC character: "one" and its paragraph end take 0 to 3, "two" and its
    // blank 4 to 7.
    ASSERT_EQ(host::text::MakeInline(UIDRef(fDB, story), 8, fGraphic), kSuccess);
    InterfacePtr<ICollectionUtils> collect(QueryUtils<ICollectionUtils>());
    InterfacePtr<IPMUnknown> items(fDoc, IID_IDOCUMENTPAGEITEMS);
    UIDList all = collect->GetCollection(items, kPageItemObjectClass, kTrue);
    // Counts occurrences and does not stop at the first, because a duplicate is what the test
    // looks for.
    auto count = [&](UID u) {
        int32 n = 0;
        for (int32 i = 0; i < all.Length(); ++i) n += all.At(i) == u;
        return n;
    };
    EXPECT_EQ(count(fGraphic), 1);
    EXPECT_EQ(count(fFrames[2]), 1);
}

TEST_F(ThreadedStoryTest, DeletingAFrameKeepsTheStoryUntilItsLastFrameGoes) {
    UID story = StoryOf(fDB, fFrames[0]);
    UID inl = kInvalidUID;
    ASSERT_EQ(host::text::MakeInline(UIDRef(fDB, story), 8, fGraphic, &inl), kSuccess);
    // All the items go into one delete command, so a single undo brings back everything that one
    // call removed.
    auto remove = [&](std::vector<UID> items) {
        InterfacePtr<ICommand> del(CmdUtils::CreateCommand(kDeleteCmdBoss));
        UIDList l(fDB);
        for (UID u : items) l.Append(u);
        del->SetItemList(l);
        return CmdUtils::ProcessCommand(del);
    };
    // Asks for the hierarchy anew at each call, since the graphic may have been deleted or moved
    // in between; a graphic that is gone gives kInvalidUID.
    auto layerOfGraphic = [&] {
        InterfacePtr<IHierarchy> h(fDB, fGraphic, UseDefaultIID());
        return h ? h->GetLayerUID() : kInvalidUID;
    };
    InterfacePtr<IHierarchy> second(fDB, fFrames[1], UseDefaultIID());
    const UID layer = layerOfGraphic();
    // The graphic starts on the layer that the second frame is on too. Without this, finding it on
    // the same layer after the first frame is deleted would say nothing about the new first frame.
    ASSERT_EQ(layer, second->GetLayerUID());
    ASSERT_EQ(remove({fFrames[0]}), kSuccess);
    EXPECT_TRUE(InterfacePtr<ITextModel>(fDB, story, UseDefaultIID()));
    EXPECT_EQ(FramesOf(story), (std::vector<UID>{fFrames[1], fFrames[2]}));
    EXPECT_TRUE(fDB->IsValidUID(fGraphic)) << "anchored in a story that stays";
    EXPECT_EQ(layerOfGraphic(), layer) << "still on the layer of the thread's (new) first frame";
    ASSERT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    // The comparison includes the order, so the restored frame must be back at the head of the
    // thread and not at its end.
    EXPECT_EQ(FramesOf(story), fFrames);
    EXPECT_EQ(layerOfGraphic(), layer);

    // The frames are given in another order than the thread's, so the story has to go whichever of
    // them is deleted last. The graphic and the object that anchors it go with it.
    ASSERT_EQ(remove({fFrames[1], fFrames[2], fFrames[0]}), kSuccess);
    EXPECT_FALSE(InterfacePtr<ITextModel>(fDB, story, UseDefaultIID()));
    EXPECT_FALSE(fDB->IsValidUID(fGraphic)) << "went with the story";
    EXPECT_FALSE(fDB->IsValidUID(inl));
    ASSERT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_EQ(FramesOf(story), fFrames);
    EXPECT_TRUE(fDB->IsValidUID(fGraphic));
}

// The UIDs taken before saving are used again on the reopened document, so the file has to keep
// them as well as the thread's order and text.
TEST_F(ThreadedStoryTest, TheThreadSurvivesSaveAndReopen) {
    UID story = StoryOf(fDB, fFrames[0]);
    std::string path = fTemp + "/thread.twd", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(fDoc, path, &error)) << error;
    host::DocumentManager::Get().Close(fDoc);
    IDocument* again = host::DocumentManager::Get().Open(path, &error);
    ASSERT_NE(again, nullptr) << error;
    // The old database belonged to the document just closed; the helpers below read through fDB
    // and need the new one.
    fDB = again->GetDocumentDataBase();
    for (UID f : fFrames) EXPECT_EQ(StoryOf(fDB, f), story);
    EXPECT_EQ(FramesOf(story), fFrames);
    EXPECT_EQ(TextOf(story), "one\rtwo \xEF\xBF\xBC");
}

// Kept apart from the fixture above because no document should come of these descriptions, so
// there is none to set up.
class ThreadedStoryJsonTest : public twtest::HostFixture {};

// Each description must give no document and an error that starts from the JSON path of the faulty
// member. For a text given twice that is the second one, items/1, and the message names the story.
TEST_F(ThreadedStoryJsonTest, RefusesAStoryWithTwoTextsOrNoName) {
    struct Case {
        const char* items;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"type": "text", "bounds": [0, 0, 9, 9], "story": "s", "text": "a"},
             {"type": "text", "bounds": [0, 20, 9, 29], "story": "s", "text": "b"}])",
         "at /spreads/0/items/1/text: story \"s\" has its text given twice"},
        {R"([{"type": "text", "bounds": [0, 0, 9, 9], "story": ""}])", "at /spreads/0/items/0/story: the story name is empty"},
        {R"([{"type": "text", "bounds": [0, 0, 9, 9], "story": 3}])", "at /spreads/0/items/0/story:"},
        {R"([{"type": "frame", "bounds": [0, 0, 9, 9], "story": "s"}])", "at /spreads/0/items/0"},
    };
    for (const Case& c : cases) {
        std::string error;
        nlohmann::json d = nlohmann::json::parse(std::string(R"({"spreads": [{"pages": [{}], "items": )") + c.items + "}]}");
        EXPECT_EQ(host::BuildDocumentJson(d, "d.json", "", &error), nullptr) << c.items;
        // A substring is enough, so the last two cases fix only where the error is and leave its
        // wording open.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Three frames of one story: A (a 96 x 46 column) and B (156 x 46) on the
// first spread, C (96 x 46) on the second. Arial 12 pt: a word "wNNN" is 24
// wide, a blank 6, a line 14.4 high, so A and C take three words a line and
// B five, three lines each. Three 12-point inline frames: after w015 (B),
// after w026 (C) and after w033 (past C: overset).
class ThreadedFlowTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        std::string text;
        for (int i = 0; i < 36; ++i) {
            // Three digits for every number keep each word at four glyphs, 24 points wide; the
            // line breaks the tests expect rest on that.
            char word[8];
            std::snprintf(word, sizeof word, "w%03d", i);
            text += std::string(i ? " " : "") + word;
            // An anchor stands between blanks like a word of its own and adds 12 points and a
            // blank to its line.
            if (i == 15 || i == 26 || i == 33) text += " \uFFFC";
        }
        const std::string inlineFrame = R"({ "type": "frame", "bounds": [0, 0, 12, 12] })";
        const std::string json = R"({ "spreads": [
          { "pages": [ {} ], "items": [
            { "type": "text", "bounds": [0, 0, 100, 50], "story": "s", "text": ")" + text + R"(",
              "inlines": [ )" + inlineFrame + "," + inlineFrame + "," + inlineFrame + R"( ] },
            { "type": "text", "bounds": [0, 60, 160, 110], "story": "s" },
            { "type": "text", "bounds": [200, 0, 240, 20], "text": "one two three four five six" } ] },
          { "pages": [ {} ], "items": [
            { "type": "text", "bounds": [0, 0, 100, 50], "story": "s" } ] } ] })";
        std::string error;
        fDoc = host::LoadDocumentJson(twtest::WriteFile(fTemp, "flow.json", json), &error);
        ASSERT_NE(fDoc, nullptr) << error;
        fDB = fDoc->GetDocumentDataBase();
        UIDList first = twtest::ItemsOnPage(fDoc, 0, 0), second = twtest::ItemsOnPage(fDoc, 1, 0);
        ASSERT_EQ(first.Length(), 3);
        ASSERT_EQ(second.Length(), 1);
        fFrames = {first.At(0), first.At(1), second.At(0)};
        fAlone = first.At(2);
        fStory = StoryOf(fDB, fFrames[0]);
        host::text::StoryImpl* story = host::text::StoryOf(fDB, fStory);
        ASSERT_NE(story, nullptr);
        // The tests rely on text order here: 0 is the anchor shown in B, 1 the one shown in C and
        // 2 the overset one.
        for (const OwnedItemData& d : story->OwnedItems()) fInlines.push_back(d.fUID);
        ASSERT_EQ(fInlines.size(), 3u);
    }
    // The range of text is kept by the column, an object below the frame item, so the frame's UID
    // has to be turned into its column's first.
    InterfacePtr<ITextFrame> Column(UID frame) {
        return InterfacePtr<ITextFrame>(fDB, host::text::ColumnOfFrame(fDB, frame), UseDefaultIID());
    }
    // The text the frame shows, as its column tells it.
    std::string Shown(UID frame) {
        InterfacePtr<ITextFrame> column = Column(frame);
        InterfacePtr<ITextAccess> access(fDB, column->GetTextModelUID(), UseDefaultIID());
        WideString w;
        // A column that shows nothing is not asked for its text, and the answer is then an empty
        // string.
        if (column->TextSpan() > 0) access->CopyText(column->TextStart(), column->TextSpan(), &w);
        return w.GetSystemString().GetUTF8String();
    }
    // Builds the text a frame should show, with a blank after each word, the last one too, because
    // the blank at which a line breaks belongs to that line. With an anchor after 15 the result
    // reads "w015 ", U+FFFC and a blank, then "w016 ".
    static std::string Words(int from, int to, const std::vector<int>& anchorsAfter = {}) {
        std::string out;
        for (int i = from; i <= to; ++i) {
            char word[8];
            std::snprintf(word, sizeof word, "w%03d ", i);
            out += word;
            for (int a : anchorsAfter)
                if (a == i) out += "\xEF\xBF\xBC ";
        }
        return out;
    }
    // Gives -1 when there is no iterator, which keeps that case apart from a story without lines.
    int32 LineCount() {
        InterfacePtr<IComposedText> composed(fDB, fStory, UseDefaultIID());
        std::unique_ptr<ComposedLineIterator> lines = composed->NewLineIterator();
        return lines ? lines->LineCount() : -1;
    }
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    UID fStory = kInvalidUID, fAlone = kInvalidUID;
    std::vector<UID> fFrames, fInlines;
};

// Three words and two blanks make 84 points, and a fourth word would make 114, too wide for 96;
// five make 144 of B's 156. Three lines are 43.2 high and a fourth would reach 57.6, past 46. The
// anchor takes a word's place in B's second line, which holds w014, w015, the anchor, w016 and
// w017, so B ends at w022 and not at w023.
TEST_F(ThreadedFlowTest, EachFrameShowsTheLinesThatFitItsColumnAndTheRestIsOverset) {
    EXPECT_EQ(Shown(fFrames[0]), Words(0, 8));
    EXPECT_EQ(Shown(fFrames[1]), Words(9, 22, {15}));
    EXPECT_EQ(Shown(fFrames[2]), Words(23, 30, {26}));
    InterfacePtr<ITextFrame> a = Column(fFrames[0]), b = Column(fFrames[1]), c = Column(fFrames[2]);
    // No character is skipped or shown twice between frames. A shows 9 words of 5 characters, so B
    // starts at 45; B shows 14 words and an anchor with its blank, 72 characters, so C starts at
    // 117 and ends before 159 of the story's 186.
    EXPECT_EQ(a->TextStart(), 0);
    EXPECT_EQ(b->TextStart(), a->TextStart() + a->TextSpan());
    EXPECT_EQ(c->TextStart(), b->TextStart() + b->TextSpan());
    InterfacePtr<ITextModel> model(fDB, fStory, UseDefaultIID());
    EXPECT_LT(c->TextStart() + c->TextSpan(), model->TotalLength()) << "w031 to w035 are overset";
    EXPECT_EQ(LineCount(), 9) << "the lines the frames show, none of the overset text";
    const host::text::StoryFlow* flow = host::text::ComposedFlow(fDB, fStory);
    ASSERT_NE(flow, nullptr);
    for (const host::text::FlowedLine& l : flow->fLines) {
        // fFrame is the line's place in the thread, which is also the index into fFrames.
        InterfacePtr<ITextFrame> column = Column(fFrames[static_cast<size_t>(l.fFrame)]);
        EXPECT_LE(l.fLine.GetWidth(), column->GetColumnWidth());
        // fTop is measured from the top of the line's own column, and the small allowance is for
        // rounding in the summed heights.
        EXPECT_LE(l.fTop + l.fLine.GetHeight(), column->GetColumnBounds().Height() + 1e-9);
    }

    // A wider B takes more of the text; C starts later.
    const int32 cStart = c->TextStart();
    // Insets of 2 on each side leave a column of 216, where seven words, 204 points, fit a line
    // that held five. The columns fetched earlier are read again without being fetched anew, so
    // they must tell the new range.
    host::layout::Resize(fDB, fFrames[1], 220, 50);
    EXPECT_GT(c->TextStart(), cStart);
    EXPECT_EQ(b->TextStart(), a->TextStart() + a->TextSpan());

    // A story of one frame shows all of its lines, past the frame's bottom.
    InterfacePtr<ITextFrame> alone = Column(fAlone);
    InterfacePtr<ITextModel> aloneModel(fDB, alone->GetTextModelUID(), UseDefaultIID());
    EXPECT_EQ(alone->TextStart(), 0);
    // This column is 36 by 16 and no two of the words fit side by side, so the text needs six
    // lines, 86.4 points, and all of it still counts as shown.
    EXPECT_EQ(alone->TextSpan(), aloneModel->TotalLength());
}

// An inline graphic goes with its line: into the frame that shows it, on
// that frame's spread and layer, where the line leaves room for it; one in
// overset text is shown by no frame and stays below the first frame's column.
TEST_F(ThreadedFlowTest, AnInlineGraphicIsWhereTheFrameThatShowsItsLinePutsIt) {
    struct Case {
        size_t inlineIndex;
        size_t frame;
        double x, y;  // its left-top in the frame's column: after two words (or one), on the second line
    };
    // In B the anchor follows w014 and w015, each 24 with a blank of 6, which gives 60; in C it
    // follows w026 alone, which gives 30. Both stand on the bottom of the second line, at 28.8,
    // and being 12 high start at 16.8.
    const Case cases[] = {{0, 1, 60, 14.4 + 14.4 - 12}, {1, 2, 30, 14.4 + 14.4 - 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inlineIndex);
        InterfacePtr<IHierarchy> anchor(fDB, fInlines[c.inlineIndex], UseDefaultIID());
        InterfacePtr<ITextFrame> column = Column(fFrames[c.frame]);
        // The anchoring object hangs below the column that shows its line, and the graphic itself
        // is that object's only child looked at here. All three graphics were described with A, so
        // a parent in B or C means they were moved.
        EXPECT_EQ(anchor->GetParentUID(), ::GetUID(column.get()));
        InterfacePtr<IHierarchy> frame(fDB, fFrames[c.frame], UseDefaultIID());
        InterfacePtr<IHierarchy> held(anchor->QueryChild(0));
        // The case in C tells most: that frame is on the second spread, while the graphic was
        // described on the first.
        EXPECT_EQ(held->GetSpreadUID(), frame->GetSpreadUID());
        EXPECT_EQ(held->GetLayerUID(), frame->GetLayerUID());
        const PMRect col = column->GetColumnBounds();
        // The expected point is in the column's own coordinates, so it goes through the column's
        // matrix before it is compared with pasteboard bounds.
        const PMPoint expected = InnerToPasteboardMatrix(column.get()).Transform(PMPoint(col.Left() + c.x, col.Top() + c.y));
        const PMRect drawn = PasteboardBounds(held.get());
        EXPECT_NEAR(drawn.Left(), expected.X(), 1e-6);
        EXPECT_NEAR(drawn.Top(), expected.Y(), 1e-6);
        EXPECT_NEAR(drawn.Width(), 12, 1e-6);
    }
    InterfacePtr<IHierarchy> overset(fDB, fInlines[2], UseDefaultIID());
    // No column shows the anchor, yet its parent is still A's column, so the two questions have
    // different answers for overset text.
    EXPECT_EQ(host::text::ShowingColumn(fDB, fInlines[2], ::GetUID(Column(fFrames[0]).get())), kInvalidUID);
    EXPECT_EQ(overset->GetParentUID(), ::GetUID(Column(fFrames[0]).get()));
    // The last owned item is the anchor after w033, at index 174, past the 159 where C's text
    // ends. It therefore has no composed place.
    const int32 at = host::text::StoryOf(fDB, fStory)->OwnedItems().back().fAt;
    EXPECT_FALSE(host::text::ComposedInlinePlace(fDB, fStory, at, nullptr));
    EXPECT_GE(at, Column(fFrames[2])->TextStart() + Column(fFrames[2])->TextSpan());
}

}  // namespace
