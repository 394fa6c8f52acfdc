// Inline graphics: a frame anchored to a U+FFFC by the inline command,
// composed as part of its line, and deleted with its anchor or its story.
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "commands/CommandProcessor.h"
#include "commands/IRangeData.h"
#include "commands/IUIDData.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "text/IComposedText.h"
#include "text/IItemStrand.h"

namespace {

// Anchors a 30 by 40 frame at the U+FFFC in the story and follows that link through composing,
// undo, deletion and saving. SetUp prepares the text and a free frame on the content layer; the
// tests then anchor it with MakeInline(). This puts an object of class kInlineBoss between story
// and frame: Owned() finds it from the text side, ParentOf() from the frame's side. The two views
// have to agree after each step, and the frame and its anchor object live only as long as the
// character and the story do.
class TextInline : public twtest::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        // Positions 0 to 2 hold "ab ", 3 the anchor character, 4 to 6 " cd" and 7 the final
        // paragraph end. The space after \xFFFC also ends the hex escape, which would otherwise
        // take in a following hex digit such as c.
        ASSERT_EQ(Insert(u"ab \xFFFC cd", 0), kSuccess);
        fGraphic = host::layout::NewFrame(fDB, ContentLayer(), PMRect(0, 0, 30, 40));
        ASSERT_NE(fGraphic, kInvalidUID);
    }
    // Fills the command by hand: the story goes in the item list, the character position in the
    // range data and the frame to anchor in the UID data. A refusal by the command comes back as
    // its error code, apart from kNoCommand for a command that could not be set up.
    ErrorCode MakeInline(int32 at, UID item) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kChangeToInlineCmdBoss));
        InterfacePtr<IRangeData> range(cmd, UseDefaultIID());
        InterfacePtr<IUIDData> uid(cmd, UseDefaultIID());
        if (!cmd || !range || !uid) return twtest::kNoCommand;
        range->Set(at, at, 0);
        uid->Set(fDB, item);
        cmd->SetItemList(UIDList(fDB, fStory));
        return CmdUtils::ProcessCommand(cmd);
    }
    OwnedItemDataList Owned() {
        InterfacePtr<ITextModel> model(fDB, fStory, UseDefaultIID());
        // The strand is asked for by interface ID, which is what makes the cast to IItemStrand
        // valid.
        InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(model->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
        OwnedItemDataList list;
        if (strand) strand->CollectOwnedItems(0, model->TotalLength(), &list);
        return list;
    }
    UID ParentOf(UID item) {
        InterfacePtr<IHierarchy> h(fDB, item, UseDefaultIID());
        return h ? h->GetParentUID() : kInvalidUID;
    }
    UID fGraphic = kInvalidUID;
};

TEST_F(TextInline, AnchorsTheFrameAtItsCharacter) {
    // Taken before the command runs, because the frame leaves this layer when it is anchored.
    const UID layer = ContentLayer();
    ASSERT_EQ(MakeInline(3, fGraphic), kSuccess);
    OwnedItemDataList owned = Owned();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].fAt, 3);
    EXPECT_EQ(owned[0].fClassID, kInlineBoss);
    InterfacePtr<IHierarchy> inl(fDB, owned[0].fUID, UseDefaultIID());
    ASSERT_TRUE(inl);
    ASSERT_EQ(inl->GetChildCount(), 1);
    EXPECT_EQ(inl->GetChildUID(0), fGraphic);
    EXPECT_EQ(ParentOf(fGraphic), owned[0].fUID);
    InterfacePtr<IHierarchy> spreadLayer(fDB, layer, UseDefaultIID());
    // Having a new parent is not enough: the layer must also have dropped the frame from its
    // children, or it would sit in the hierarchy twice.
    for (int32 i = 0; i < spreadLayer->GetChildCount(); ++i) EXPECT_NE(spreadLayer->GetChildUID(i), fGraphic);

    // "ab " 18, the frame 30, " cd" 18: one line raised to the frame's 40 points.
    InterfacePtr<IComposedText> composed(fDB, fStory, UseDefaultIID());
    auto lines = composed->NewLineIterator();
    ASSERT_TRUE(lines);
    const ComposedLine* line = lines->GetFirstLine(0, 0);
    ASSERT_TRUE(line);
    // Seven characters plus the final paragraph end, with the anchor counted as one character
    // however wide its frame is.
    EXPECT_EQ(line->GetCharCount(), 8);
    EXPECT_DOUBLE_EQ(line->GetWidth(0), 66);
    EXPECT_DOUBLE_EQ(line->GetHeight(), 40);

    // Inserting text before it moves the anchor along.
    ASSERT_EQ(Insert(u">>", 0), kSuccess);
    EXPECT_EQ(Owned().at(0).fAt, 5);
}

TEST_F(TextInline, RefusesAPositionWithoutAFreeAnchor) {
    EXPECT_EQ(MakeInline(0, fGraphic), kFailure) << "not a U+FFFC";
    EXPECT_EQ(MakeInline(3, fStory), kFailure) << "not a page item";
    ASSERT_EQ(MakeInline(3, fGraphic), kSuccess);
    // A fresh frame, so the occupied anchor is the only reason left for the refusal.
    UID other = host::layout::NewFrame(fDB, ContentLayer(), PMRect(0, 0, 5, 5));
    EXPECT_EQ(MakeInline(3, other), kFailure) << "already anchored";
    EXPECT_EQ(Owned().size(), 1u);
}

TEST_F(TextInline, UndoPutsTheFrameBack) {
    const UID layer = ContentLayer();
    // Drops the steps recorded by SetUp, so that the one Undo below can only take back the
    // anchoring.
    host::CommandProcessor::Get().ClearUndo();
    ASSERT_EQ(MakeInline(3, fGraphic), kSuccess);
    const UID anchor = Owned().at(0).fUID;
    ASSERT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_TRUE(Owned().empty());
    EXPECT_EQ(ParentOf(fGraphic), layer);
    EXPECT_FALSE(fDB->IsValidUID(anchor));
    ASSERT_EQ(host::CommandProcessor::Get().Redo(), kSuccess);
    EXPECT_EQ(Owned().size(), 1u);
    // Redo brings the anchor object back under the UID it had before, so UIDs noted earlier stay
    // usable.
    EXPECT_EQ(ParentOf(fGraphic), anchor);
}

TEST_F(TextInline, GoesWithItsAnchorCharacter) {
    ASSERT_EQ(MakeInline(3, fGraphic), kSuccess);
    const UID anchor = Owned().at(0).fUID;
    InterfacePtr<ITextModelCmds> cmds(fDB, fStory, UseDefaultIID());
    // Removes 3 characters from position 2: the space, the anchor and the space after it, leaving
    // "ab" and "cd".
    ASSERT_EQ(Process(cmds->DeleteCmd(2, 3)), kSuccess);
    EXPECT_EQ(Text(), u"abcd");
    EXPECT_TRUE(Owned().empty());
    EXPECT_FALSE(fDB->IsValidUID(anchor));
    EXPECT_FALSE(fDB->IsValidUID(fGraphic));
}

TEST_F(TextInline, SurvivesSaveAndReopen) {
    ASSERT_EQ(MakeInline(3, fGraphic), kSuccess);
    const UID anchor = Owned().at(0).fUID;
    std::string path = fTemp + "/inline.twdoc", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(fDoc, path, &error)) << error;
    host::DocumentManager::Get().Close(fDoc);
    fDoc = host::DocumentManager::Get().Open(path, &error);
    ASSERT_NE(fDoc, nullptr) << error;
    // The helpers read through fDB, so it has to point to the reopened document's database before
    // Owned() is called. The UIDs in fStory and fGraphic carry over unchanged.
    fDB = fDoc->GetDocumentDataBase();
    OwnedItemDataList owned = Owned();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].fUID, anchor);
    EXPECT_EQ(ParentOf(fGraphic), anchor);
    InterfacePtr<IComposedText> composed(fDB, fStory, UseDefaultIID());
    auto lines = composed->NewLineIterator();
    ASSERT_TRUE(lines && lines->GetFirstLine(0, 0));
    EXPECT_DOUBLE_EQ(lines->GetFirstLine(0, 0)->GetHeight(), 40);
}

TEST_F(TextInline, GoesWithItsTextFrame) {
    ASSERT_EQ(MakeInline(3, fGraphic), kSuccess);
    const UID anchor = Owned().at(0).fUID;
    InterfacePtr<ICommand> del(CmdUtils::CreateCommand(kDeleteCmdBoss));
    ASSERT_TRUE(del);
    // Only the text frame is listed; its story, the anchor object and the graphic have to go as a
    // consequence.
    del->SetItemList(UIDList(fDB, fFrame));
    ASSERT_EQ(CmdUtils::ProcessCommand(del), kSuccess);
    EXPECT_FALSE(fDB->IsValidUID(fStory));
    InterfacePtr<ITextModel> gone(fDB, fStory, UseDefaultIID());
    EXPECT_FALSE(gone);
    EXPECT_FALSE(fDB->IsValidUID(anchor));
    EXPECT_FALSE(fDB->IsValidUID(fGraphic));
}

}  // namespace
