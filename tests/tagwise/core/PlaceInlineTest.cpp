// Placing a barcode file into a document as an independent graphic and
// anchoring it in a label's text, end to end through the host.
#include <gtest/gtest.h>

#include <fstream>

#include "DocumentFixtures.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "files/FileUtils.h"
#include "graphics/IStandOff.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "links/IDataLinkReference.h"
#include "links/IGraphicFrameData.h"
#include "links/IImageDataAccess.h"
#include "links/ILinkState.h"
#include "links/ForcedLinkState.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "text/IItemStrand.h"
#include "text/ITextAccess.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"

namespace {

// Every test starts from a story that reads "IMG_4711.tif" plus a paragraph end, and from a small
// barcode file on disk. CreateImageFrame turns such a file into a frame, and ChangeToInline then
// anchors that frame in the story. Text and Owned read the two traces an anchor leaves, the
// character in the text and the item owned at its position.
class PlaceInline : public twtest::DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on with a half-built document.
        if (HasFatalFailure()) return;
        fFrame = NewTextFrame(PMRect(0, 0, 300, 200), &fStory);
        ASSERT_NE(fStory, kInvalidUID);
        InterfacePtr<ITextModelCmds> cmds(fDB, fStory, UseDefaultIID());
        InterfacePtr<ICommand> insert(cmds->InsertCmd(std::make_shared<WideString>(u"IMG_4711.tif\r"), 0, 0));
        ASSERT_EQ(CmdUtils::ProcessCommand(insert), kSuccess);
        fBarcode = IDFile(fTemp + "/barcode.ai");
        WriteBarcode(fBarcode);
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before anything imports it.
    static void WriteBarcode(const IDFile& file) {
        std::ofstream(file.GetPath()) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 120 40\n0 0 moveto\n%%EOF\n";
    }
    // The range covers the whole story, so the result includes the story's own final paragraph
    // end. That is why the expected strings end in one more \r than SetUp inserted.
    std::u16string Text() {
        InterfacePtr<ITextModel> model(fDB, fStory, UseDefaultIID());
        InterfacePtr<ITextAccess> access(model, UseDefaultIID());
        WideString w;
        access->CopyText(0, model->TotalLength(), &w);
        return w.GetUTF16();
    }
    OwnedItemDataList Owned() {
        InterfacePtr<ITextModel> model(fDB, fStory, UseDefaultIID());
        InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(model->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
        OwnedItemDataList list;
        strand->CollectOwnedItems(0, model->TotalLength(), &list);
        return list;
    }
    UID fFrame = kInvalidUID, fStory = kInvalidUID;
    IDFile fBarcode;
};

TEST_F(PlaceInline, EmbedsTheFileAndAnchorsItsFrame) {
    // The reference starts with an arbitrary UID, so the checks below also show that the call
    // overwrites it with the frame it made.
    UIDRef frame(fDB, 12345);
    ASSERT_EQ(TWTGUtils::CreateImageFrame(fDB, frame, fBarcode), 0);
    ASSERT_TRUE(frame.ExistsInDB());
    EXPECT_FALSE(FileUtils::DoesFileExist(fBarcode)) << "the file is deleted once embedded";
    InterfacePtr<IGraphicFrameData> frameData(frame, UseDefaultIID());
    ASSERT_TRUE(frameData);
    // The link and the image data belong to the graphic inside the frame, not to the frame itself,
    // so the content UID is fetched first.
    const UID image = frameData->GetGraphicContentUID();
    InterfacePtr<IDataLinkReference> link(fDB, image, UseDefaultIID());
    ASSERT_TRUE(link);
    EXPECT_FALSE(fDB->IsValidUID(link->GetUID())) << "no link to the file remains";
    InterfacePtr<IImageDataAccess> data(fDB, image, UseDefaultIID());
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsEmbedded());
    EXPECT_FALSE(data->GetEmbeddedBytes().empty());

    const int32 at = 13;  // after the name's paragraph end
    ASSERT_EQ(TWTGUtils::ChangeToInline(UIDRef(fDB, fStory), at, frame), kSuccess);
    EXPECT_EQ(Text(), u"IMG_4711.tif\r\xFFFC\r");
    OwnedItemDataList owned = Owned();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].fAt, at);
    EXPECT_EQ(owned[0].fClassID, kInlineBoss);
    InterfacePtr<IHierarchy> anchor(fDB, owned[0].fUID, UseDefaultIID());
    ASSERT_TRUE(anchor);
    // The frame is not owned by the text directly: the text owns an inline object at the anchor's
    // position, and the frame is that object's first child.
    EXPECT_EQ(anchor->GetChildUID(0), frame.GetUID());
}

TEST_F(PlaceInline, UnreadableFileGivesNoFrameAndStays) {
    IDFile bad(fTemp + "/not-an-image.ai");
    std::ofstream(bad.GetPath()) << "just text";
    // A preset UID shows that a failed import resets the caller's reference to null instead of
    // leaving the old value.
    UIDRef frame(fDB, 99);
    EXPECT_EQ(TWTGUtils::CreateImageFrame(fDB, frame, bad), 1);
    EXPECT_EQ(frame, UIDRef::gNull);
    EXPECT_TRUE(FileUtils::DoesFileExist(bad));
    EXPECT_EQ(TWTGUtils::PlaceFileInFrame(IDFile(fTemp + "/missing.ai"), fDB), UIDRef::gNull);
}

TEST_F(PlaceInline, FileStaysWhenTheGraphicCannotBeMadeIndependent) {
    // Here the command object can't be created at all, so nothing is processed and the file is
    // kept. The result is still 0, because it reports on the frame and not on the embedding.
    host::CommandProcessor::Get().FailCreate(kMakeIndependentCmdBoss);
    UIDRef frame;
    EXPECT_EQ(TWTGUtils::CreateImageFrame(fDB, frame, fBarcode), 0) << "the frame was made";
    EXPECT_TRUE(frame.ExistsInDB());
    EXPECT_TRUE(FileUtils::DoesFileExist(fBarcode));
}

// The file goes once the command was processed, whatever it returned.
TEST_F(PlaceInline, FileIsDeletedEvenWhenMakingIndependentFails) {
    host::CommandProcessor::Get().FailNextProcess(kMakeIndependentCmdBoss, kFailure);
    UIDRef frame;
    EXPECT_EQ(TWTGUtils::CreateImageFrame(fDB, frame, fBarcode), 0);
    EXPECT_TRUE(frame.ExistsInDB());
    EXPECT_FALSE(FileUtils::DoesFileExist(fBarcode));
}

// A link that needs an update which is blocked stops the operation before the
// graphic is made independent: the frame stays linked and the file stays.
// Either answer alone lets it go on.
TEST_F(PlaceInline, StaleBlockedLinkStopsBeforeEmbedding) {
    // The operation stops only if needsUpdate is exactly 1 and blocked is not 0: {1, 7} stops,
    // while {2, 1} goes on although both values are set.
    struct Case {
        int32 needsUpdate, blocked;
        bool stops;
    };
    const Case cases[] = {{1, 1, true}, {1, 7, true}, {1, 0, false}, {0, 1, false}, {2, 1, false}};
    // An ASSERT that fails in the loop returns from the test at once. The destructor still lifts
    // the forced link state then, so it can't leak into later tests.
    struct Restore {
        ~Restore() { host::ForceLinkStateForTests(std::nullopt); }
    } restore;
    int32 n = 0;
    for (const Case& c : cases) {
        const std::string at = "needs update " + std::to_string(c.needsUpdate) + ", blocked " + std::to_string(c.blocked);
        // Each case needs a file of its own, since the cases that go on delete theirs.
        IDFile file(fTemp + "/barcode" + std::to_string(n++) + ".ai");
        WriteBarcode(file);
        // The journal is emptied so that the count below covers this case's commands alone.
        host::CommandProcessor::Get().ClearJournal();
        host::ForceLinkStateForTests(host::ForcedLinkState{c.needsUpdate, c.blocked});
        UIDRef frame;
        EXPECT_EQ(TWTGUtils::CreateImageFrame(fDB, frame, file), c.stops ? 1 : 0) << at;
        host::ForceLinkStateForTests(std::nullopt);
        ASSERT_TRUE(frame.ExistsInDB()) << at << ": the imported frame stays and is handed out";
        EXPECT_EQ(host::CommandProcessor::Get().JournalCount(kMakeIndependentCmdBoss), c.stops ? 0 : 1) << at;
        EXPECT_EQ(FileUtils::DoesFileExist(file), c.stops) << at;
        InterfacePtr<IGraphicFrameData> frameData(frame, UseDefaultIID());
        ASSERT_TRUE(frameData) << at;
        InterfacePtr<IDataLinkReference> link(fDB, frameData->GetGraphicContentUID(), UseDefaultIID());
        ASSERT_TRUE(link) << at;
        EXPECT_EQ(fDB->IsValidUID(link->GetUID()), c.stops) << at << ": linked only when stopped";
    }
}

TEST_F(PlaceInline, MissingStoryOrFrameChangesNothing) {
    UIDRef frame;
    ASSERT_EQ(TWTGUtils::CreateImageFrame(fDB, frame, fBarcode), 0);
    const std::u16string before = Text();
    EXPECT_EQ(TWTGUtils::ChangeToInline(UIDRef(fDB, fFrame), 0, frame), kFailure) << "a frame is no story";
    EXPECT_EQ(TWTGUtils::ChangeToInline(UIDRef(fDB, fStory), 0, UIDRef(fDB, fStory)), kFailure) << "no geometry";
    EXPECT_EQ(TWTGUtils::ChangeToInline(UIDRef::gNull, 0, frame), kFailure);
    // The story and the frame are both checked before the anchor character goes in, so these three
    // refusals leave the text as it was.
    EXPECT_EQ(Text(), before);
    // An insert that the story refuses returns its error at once.
    EXPECT_EQ(TWTGUtils::ChangeToInline(UIDRef(fDB, fStory), 99, frame), kFailure);
    EXPECT_EQ(Text(), before);
    EXPECT_TRUE(Owned().empty());
}

// Once the anchor character is in, a failure after it leaves it there.
TEST_F(PlaceInline, AnchorCharacterStaysWhenTheInlineCommandFails) {
    UIDRef frame;
    ASSERT_EQ(TWTGUtils::CreateImageFrame(fDB, frame, fBarcode), 0);
    // Creation fails for one call only. The second ChangeToInline below gets its command and fails
    // while processing it, which is how its error 5 can come through.
    host::CommandProcessor::Get().FailCreate(kChangeToInlineCmdBoss, 1);
    EXPECT_EQ(TWTGUtils::ChangeToInline(UIDRef(fDB, fStory), 0, frame), kFailure);
    EXPECT_EQ(Text(), u"\xFFFCIMG_4711.tif\r\r");
    host::CommandProcessor::Get().FailNextProcess(kChangeToInlineCmdBoss, 5);
    EXPECT_EQ(TWTGUtils::ChangeToInline(UIDRef(fDB, fStory), 0, frame), 5) << "the inline command's own error";
    // Each failed call leaves its own anchor character, and the second one went in at 0, in front
    // of the first. Neither has an owned item behind it.
    EXPECT_EQ(Text(), u"\xFFFC\xFFFCIMG_4711.tif\r\r");
    EXPECT_TRUE(Owned().empty());
}

TEST_F(PlaceInline, TextWrapGivesTheCommandsResult) {
    ASSERT_EQ(TWTGUtils::ChangeTextWrapMode(UIDRef(fDB, fFrame), IStandOff::kBoundingBox), kSuccess);
    InterfacePtr<IStandOff> wrap(fDB, fFrame, UseDefaultIID());
    ASSERT_TRUE(wrap);
    EXPECT_EQ(wrap->GetMode(), IStandOff::kBoundingBox);
    // An arbitrary error code shows that the command's own result is passed on and not replaced by
    // kFailure.
    host::CommandProcessor::Get().FailNextProcess(kTextWrapCmdBoss, 7);
    EXPECT_EQ(TWTGUtils::ChangeTextWrapMode(UIDRef(fDB, fFrame), IStandOff::kNone), 7);
}

}  // namespace
