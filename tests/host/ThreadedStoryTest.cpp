// One story flowing through several text frames: built from a JSON
// description, reached from each frame, kept while one of its frames is
// deleted, saved and reopened.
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
#include "text/InlineGraphics.h"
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

// Builds a document in which three text frames on two spreads share one story, and checks the link
// from both ends: StoryOf() leads from a frame to its story, FramesOf() from the story back to its
// frames in thread order. SetUp loads the JSON and sorts the resulting items into the thread, a
// text frame with its own story and a graphic frame. The tests then anchor the graphic, delete
// frames, undo, and save and reopen, comparing against the UIDs noted in SetUp. A second fixture
// feeds faulty descriptions to the builder and checks the error text.
class ThreadedStoryTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        std::string error;
        fDoc = host::LoadDocumentJson(twtest::WriteFile(fTemp, "thread.json", kThreeFrameStory), &error);
        ASSERT_NE(fDoc, nullptr) << error;
        fDB = fDoc->GetDocumentDataBase();
        UIDList first = twtest::ItemsOnPage(fDoc, 0, 0), second = twtest::ItemsOnPage(fDoc, 1, 0);
        // The picks below go by index, so the counts are checked first; items come in the order of
        // the description.
        ASSERT_EQ(first.Length(), 4);
        ASSERT_EQ(second.Length(), 1);
        // Thread order, which runs on from the first spread to the second. FramesOf() is compared
        // with this vector directly, so the order matters.
        fFrames = {first.At(0), first.At(1), second.At(0)};
        fAlone = first.At(2);
        fGraphic = first.At(3);
    }
    // Answers an empty vector when the story is gone or has no frame list, so a missing story
    // shows up as a failed comparison and not as a crash.
    std::vector<UID> FramesOf(UID story) {
        std::vector<UID> out;
        InterfacePtr<ITextModel> model(fDB, story, UseDefaultIID());
        InterfacePtr<IFrameList> frames(model ? model->QueryFrameList() : nullptr);
        for (int32 i = 0; frames && i < frames->GetFrameCount(); ++i) out.push_back(frames->GetNthFrameUID(i));
        return out;
    }
    std::string TextOf(UID story) {
        InterfacePtr<ITextAccess> access(fDB, story, UseDefaultIID());
        InterfacePtr<ITextModel> model(fDB, story, UseDefaultIID());
        WideString w;
        // Stops before the final paragraph end, so results compare with the plain text of the
        // description.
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
    // The text was given on the second frame but belongs to the whole story. The description's \n
    // has become a return, and U+FFFC reads as the three UTF-8 bytes EF BF BC.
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
            // Counts columns that show the shared story, not stories, so one for each of the three
            // frames is expected.
            if (tf && tf->GetTextModelUID() == story) ++met;
        }
    }
    EXPECT_EQ(met, 3);
    // The stories the frames were made with are gone; no story object is left over.
    int32 stories = 0;
    for (UID u : static_cast<host::DataBase*>(fDB)->AllUIDs())
        if (fDB->GetClass(u) == kTextStoryBoss) ++stories;
    // The shared story and the one of the frame that stands alone.
    EXPECT_EQ(stories, 2);
}

TEST_F(ThreadedStoryTest, AnInlineGraphicOfAThreadedStoryIsCollectedOnce) {
    UID story = StoryOf(fDB, fFrames[0]);
    // "one", the return and "two " fill positions 0 to 7, so the U+FFFC is at 8.
    ASSERT_EQ(host::text::MakeInline(UIDRef(fDB, story), 8, fGraphic), kSuccess);
    InterfacePtr<ICollectionUtils> collect(QueryUtils<ICollectionUtils>());
    InterfacePtr<IPMUnknown> items(fDoc, IID_IDOCUMENTPAGEITEMS);
    UIDList all = collect->GetCollection(items, kPageItemObjectClass, kTrue);
    auto count = [&](UID u) {
        int32 n = 0;
        // Adds 1 for each match, so an item listed twice gives 2 where a simple search would only
        // say found.
        for (int32 i = 0; i < all.Length(); ++i) n += all.At(i) == u;
        return n;
    };
    // The story can be reached through three frames, and a walk that entered it each time would
    // list the graphic three times.
    EXPECT_EQ(count(fGraphic), 1);
    EXPECT_EQ(count(fFrames[2]), 1);
}

TEST_F(ThreadedStoryTest, DeletingAFrameKeepsTheStoryUntilItsLastFrameGoes) {
    UID story = StoryOf(fDB, fFrames[0]);
    UID inl = kInvalidUID;
    ASSERT_EQ(host::text::MakeInline(UIDRef(fDB, story), 8, fGraphic, &inl), kSuccess);
    // Deletes the given items with a single command, so one Undo brings them back together.
    auto remove = [&](std::vector<UID> items) {
        InterfacePtr<ICommand> del(CmdUtils::CreateCommand(kDeleteCmdBoss));
        UIDList l(fDB);
        for (UID u : items) l.Append(u);
        del->SetItemList(l);
        return CmdUtils::ProcessCommand(del);
    };
    ASSERT_EQ(remove({fFrames[0]}), kSuccess);
    EXPECT_TRUE(InterfacePtr<ITextModel>(fDB, story, UseDefaultIID()));
    // The remaining frames close up and keep their order.
    EXPECT_EQ(FramesOf(story), (std::vector<UID>{fFrames[1], fFrames[2]}));
    EXPECT_TRUE(fDB->IsValidUID(fGraphic)) << "anchored in a story that stays";
    ASSERT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    // The frame returns to its old place at the head of the thread, not to the end.
    EXPECT_EQ(FramesOf(story), fFrames);

    // Listed in another order than the thread's, with all three frames in one command: the story
    // may go only because no frame is left after it.
    ASSERT_EQ(remove({fFrames[1], fFrames[2], fFrames[0]}), kSuccess);
    EXPECT_FALSE(InterfacePtr<ITextModel>(fDB, story, UseDefaultIID()));
    EXPECT_FALSE(fDB->IsValidUID(fGraphic)) << "went with the story";
    EXPECT_FALSE(fDB->IsValidUID(inl));
    ASSERT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    // One Undo restores the story, the graphic and the thread order, although the frames were
    // listed differently for deletion.
    EXPECT_EQ(FramesOf(story), fFrames);
    EXPECT_TRUE(fDB->IsValidUID(fGraphic));
}

TEST_F(ThreadedStoryTest, TheThreadSurvivesSaveAndReopen) {
    UID story = StoryOf(fDB, fFrames[0]);
    std::string path = fTemp + "/thread.twd", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(fDoc, path, &error)) << error;
    host::DocumentManager::Get().Close(fDoc);
    IDocument* again = host::DocumentManager::Get().Open(path, &error);
    ASSERT_NE(again, nullptr) << error;
    // The helpers read through fDB, so it has to change to the reopened document's database first.
    // Frame and story UIDs are the same after loading.
    fDB = again->GetDocumentDataBase();
    for (UID f : fFrames) EXPECT_EQ(StoryOf(fDB, f), story);
    EXPECT_EQ(FramesOf(story), fFrames);
    EXPECT_EQ(TextOf(story), "one\rtwo \xEF\xBF\xBC");
}

// Starts from the plain host fixture, as these tests need no threaded document; each case hands
// its own description to the builder.
class ThreadedStoryJsonTest : public twtest::HostFixture {};

TEST_F(ThreadedStoryJsonTest, RefusesAStoryWithTwoTextsOrNoName) {
    struct Case {
        const char* items;
        // Matched as a part of the error, so a case can give just the place in the description and
        // leave the rest of the wording open.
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
        // Puts the items on the first page of a single spread, which is why the expected places
        // start with /spreads/0/items.
        nlohmann::json d = nlohmann::json::parse(std::string(R"({"spreads": [{"pages": [{}], "items": )") + c.items + "}]}");
        EXPECT_EQ(host::BuildDocumentJson(d, "d.json", "", &error), nullptr) << c.items;
        // For the story given twice, the place is item 1: the first text is accepted and the
        // second one is reported.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
