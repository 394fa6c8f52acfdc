// Stories: the length rule, inserting and deleting through the story's
// commands, copying text, undo, and saving.
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "commands/CommandProcessor.h"
#include "ids/HostImplIDs.h"
#include "object/DataBase.h"
#include "streams/IPMStream.h"
#include "text/IItemStrand.h"
#include "text/StoryImpl.h"

namespace {

using twtest::kNoCommand;

// Exercises a story's text through its insert and delete commands and reads it back by way of the
// text access interface. The rule behind most of the numbers is that a story ends in one paragraph
// end that cannot be removed, so its length is the visible text plus 1 and the last place to
// insert is length - 1. The fixture's Text() leaves that character out while Length() counts it.
// The last two tests turn to the stored form, first through a saved document and then by feeding
// shortened or altered records back into the story.
class TextStory : public twtest::TextFixture {};

TEST_F(TextStory, LengthCountsTheFinalParagraphEnd) {
    EXPECT_EQ(Length(), 1) << "an empty story";
    EXPECT_EQ(Insert(u"Hello", 0), kSuccess);
    EXPECT_EQ(Length(), 6);
    EXPECT_EQ(Insert(u"\rWorld", 5), kSuccess);
    EXPECT_EQ(Insert(u">", 0), kSuccess);
    EXPECT_EQ(Text(), u">Hello\rWorld");
    InterfacePtr<ITextModel> model(fDB, fStory, UseDefaultIID());
    // 1 + 5 + 1 + 5 characters and the final paragraph end. The inserted return and that final one
    // make the 2 paragraphs.
    EXPECT_EQ(model->TotalLength(), 13);
    EXPECT_EQ(model->GetParagraphCount(), 2);
}

TEST_F(TextStory, InsertOutsideTheStoryMakesNoCommand) {
    ASSERT_EQ(Insert(u"ab", 0), kSuccess);
    InterfacePtr<ITextModelCmds> cmds(fDB, fStory, UseDefaultIID());
    // After the final paragraph end, before the start, or without text.
    EXPECT_EQ(Process(cmds->InsertCmd(std::make_shared<WideString>(u"x"), 3, 0)), kNoCommand);
    EXPECT_EQ(Process(cmds->InsertCmd(std::make_shared<WideString>(u"x"), -1, 0)), kNoCommand);
    EXPECT_EQ(Process(cmds->InsertCmd(nullptr, 0, 0)), kNoCommand);
    // The final paragraph end cannot be deleted.
    EXPECT_EQ(Process(cmds->DeleteCmd(0, 3)), kNoCommand);
    EXPECT_EQ(Process(cmds->DeleteCmd(1, 1)), kSuccess);
    EXPECT_EQ(Text(), u"a");
}

TEST_F(TextStory, CopiesTextIntoAWideString) {
    ASSERT_EQ(Insert(u"IMG_4711.tif\rSize", 0), kSuccess);
    InterfacePtr<ITextAccess> access(fDB, fStory, UseDefaultIID());
    ASSERT_TRUE(access);
    WideString w(u"old");
    // Replaces what the string held, so "old" is gone. "IMG_" fills 0 to 3, the digits 4 to 7.
    EXPECT_EQ(access->CopyText(4, 4, &w), 4);
    EXPECT_EQ(w.GetSystemString(), PMString("4711"));
    // The return is at 12, "Size" at 13 to 16 and the final paragraph end at 17, so 5 of the 100
    // characters asked for exist.
    EXPECT_EQ(access->CopyText(13, 100, &w), 5) << "runs to the end, paragraph end included";
    EXPECT_EQ(w.GetUTF16(), u"Size\r");
    // 18 is the story's length: nothing is left to copy, and the target is emptied.
    EXPECT_EQ(access->CopyText(18, 1, &w), 0);
    EXPECT_TRUE(w.IsEmpty());
}

TEST_F(TextStory, InsertAndDeleteUndoAndRedo) {
    auto& cp = host::CommandProcessor::Get();
    cp.ClearUndo();
    ASSERT_EQ(Insert(u"Label", 0), kSuccess);
    ASSERT_EQ(Insert(u" text", 5), kSuccess);
    EXPECT_EQ(cp.Undo(), kSuccess);
    EXPECT_EQ(Text(), u"Label");
    EXPECT_EQ(cp.Undo(), kSuccess);
    EXPECT_EQ(Text(), u"");
    EXPECT_EQ(Length(), 1);
    EXPECT_EQ(cp.Redo(), kSuccess);
    EXPECT_EQ(cp.Redo(), kSuccess);
    EXPECT_EQ(Text(), u"Label text");
}

TEST_F(TextStory, SurvivesSaveAndReopen) {
    ASSERT_EQ(Insert(u"Line one\rLine two", 0), kSuccess);
    std::string path = fTemp + "/story.twdoc", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(fDoc, path, &error)) << error;
    host::DocumentManager::Get().Close(fDoc);
    fDoc = host::DocumentManager::Get().Open(path, &error);
    ASSERT_NE(fDoc, nullptr) << error;
    fDB = fDoc->GetDocumentDataBase();
    EXPECT_EQ(Text(), u"Line one\rLine two");
    EXPECT_EQ(host::layout::StoryOf(fDB, fFrame), fStory);
}

TEST_F(TextStory, DamagedRecordGivesAnEmptyStory) {
    ASSERT_EQ(Insert(u"Some text", 0), kSuccess);
    auto* db = static_cast<host::DataBase*>(fDB);
    host::Boss* boss = db->FindBoss(fStory);
    std::vector<uchar> bytes = db->StreamImplementation(boss, kTextStoryImpl);
    // More than 20 bytes, so the cuts below all shorten the record and index 4 exists.
    ASSERT_GT(bytes.size(), 20u);
    for (size_t cut : {bytes.size() - 1, size_t(10), size_t(3)}) {
        std::vector<uchar> damaged(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        // Even one missing byte at the end gives up the whole text; no partly read story is kept.
        db->RestoreImplementation(boss, kTextStoryImpl, damaged);
        EXPECT_EQ(Length(), 1) << cut;
    }
    // A count far beyond the bytes is refused without allocating it.
    std::vector<uchar> huge = bytes;
    huge[4] = 0x7F;
    db->RestoreImplementation(boss, kTextStoryImpl, huge);
    EXPECT_EQ(Length(), 1);
    // The intact bytes bring the text back, so a failed read does not spoil the object for a later
    // one.
    db->RestoreImplementation(boss, kTextStoryImpl, bytes);
    EXPECT_EQ(Text(), u"Some text");
}

}  // namespace
