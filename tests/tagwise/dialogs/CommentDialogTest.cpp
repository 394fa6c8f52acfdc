// The comment dialog over a selection of labelled images: the comment shown,
// written to every selected image in one step without its trailing line
// breaks, the clear button, Cancel, and a selection without labelled images.
#include <algorithm>

#include "DialogTestSupport.h"
#include "ITWTGLabelInfo.h"
#include "layout/IHierarchy.h"
#include "links/IDataLink.h"
#include "links/ILinkObjectReference.h"
#include "links/ILinksManager.h"
#include "object/UIDList.h"

namespace dialogtest {
namespace {

// Scripts the comment dialog over selected page items and reads the result from the label facts
// stored on the frames. AnswerNextDialog registers a handler that runs while InvokeCommentDialog
// has the dialog open, so it has to come before that call. Comments are seeded through commands;
// where commands or undo steps are counted, StartRecording follows the seeding to keep it out of
// the count. One fixture uses two labelled images, the other an image inside a group.
class CommentDialog : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        fDoc = Open();
        fDB = fDoc->GetDocumentDataBase();
        SwitchLabellingOn(fDoc);
        InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(fDoc));
        // The label map's values are the frames of the labelled images. Sorting gives them a fixed
        // order, so that index 0 and 1 mean the same frames throughout a test.
        for (const auto& pair : state->GetLabelMap()) fFrames.push_back(pair.Value());
        std::sort(fFrames.begin(), fFrames.end());
        ASSERT_EQ(fFrames.size(), 2u);
    }
    void SetComments(const char* first, const char* second) {
        const char* comments[] = {first, second};
        for (int i = 0; i < 2; ++i) {
            InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(fDB, fFrames[i])));
            InterfacePtr<ITWTGLabelInfo> record(cmd, UseDefaultIID());
            ASSERT_TRUE(record);
            record->SetComment(PMString(comments[i], PMString::kNoTranslate));
            ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
        }
    }
    void SelectBoth() {
        UIDList items(fDB);
        for (UID f : fFrames) items.Append(f);
        host::SelectPageItems(fDoc, items);
    }
    std::string CommentOf(int i) {
        InterfacePtr<ITWTGLabelInfo> facts(fDB, fFrames[static_cast<size_t>(i)], UseDefaultIID());
        // The marker text keeps a frame without facts apart from one whose comment is empty.
        return facts ? facts->GetComment().GetUTF8String() : "<no facts>";
    }
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    std::vector<UID> fFrames;
};

TEST_F(CommentDialog, ShowsTheLastCommentAndOKWritesTheTextToEverySelectedImageInOneStep) {
    SetComments("a", "b");
    SelectBoth();
    StartRecording();
    std::string shown;
    ui::AnswerNextDialog([&](IDialog*) {
        shown = Text(kTWTGCommentTextWidgetID);
        EXPECT_TRUE(ui::Type(kTWTGCommentTextWidgetID, "new\nline\n\r\n"));
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeCommentDialog();
    EXPECT_EQ(shown, "b");
    EXPECT_EQ(CommentOf(0), "new\nline");
    EXPECT_EQ(CommentOf(1), "new\nline");
    EXPECT_EQ(Processed(kTWTGSetPageitemLabelInfoCmdBoss), 1);
    EXPECT_FALSE(Relabelled(fDoc)) << "the panel relabels after the dialog";
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_EQ(CommentOf(0), "a");
    EXPECT_EQ(CommentOf(1), "b");
}

TEST_F(CommentDialog, ClearEmptiesTheFieldAndCancelKeepsEveryComment) {
    SetComments("a", "");
    SelectBoth();
    StartRecording();
    ui::AnswerNextDialog([](IDialog*) {
        EXPECT_EQ(Text(kTWTGCommentTextWidgetID), "a");
        EXPECT_TRUE(ui::Click(kTWTGCommentClearButtonWidgetID));
        EXPECT_EQ(Text(kTWTGCommentTextWidgetID), "");
        EXPECT_TRUE(ui::PressCancel());
    });
    TWTGUtils::InvokeCommentDialog();
    EXPECT_EQ(CommentOf(0), "a");
    EXPECT_EQ(UndoSteps(), 0);

    // Cleared and confirmed, or only line breaks: every comment becomes empty.
    for (const char* typed : {"", "\r\n\n"}) {
        SetComments("a", "b");
        ui::AnswerNextDialog([&](IDialog*) {
            EXPECT_TRUE(ui::Type(kTWTGCommentTextWidgetID, typed));
            EXPECT_TRUE(ui::PressOK());
        });
        TWTGUtils::InvokeCommentDialog();
        EXPECT_EQ(CommentOf(0), "");
        EXPECT_EQ(CommentOf(1), "");
    }
}

TEST_F(CommentDialog, WithoutLabelledImagesSelectedNothingIsWritten) {
    SetComments("a", "b");
    for (bool selectSomething : {false, true}) {
        if (selectSomething)
            host::SelectPageItems(fDoc, UIDList(fDB));  // a layout selection of no items
        else
            host::SelectNothing();
        StartRecording();
        std::string shown;
        ui::AnswerNextDialog([&](IDialog*) {
            shown = Text(kTWTGCommentTextWidgetID);
            EXPECT_TRUE(ui::Type(kTWTGCommentTextWidgetID, "lost"));
            EXPECT_TRUE(ui::PressOK());
        });
        TWTGUtils::InvokeCommentDialog();
        EXPECT_EQ(shown, "") << selectSomething;
        EXPECT_EQ(Processed(kTWTGSetPageitemLabelInfoCmdBoss), 0) << selectSomething;
        EXPECT_EQ(CommentOf(0), "a");
    }
}

// A document with a grouped image: the comment reaches the image selected
// inside its group; a comment that cannot be stored, or that no label shows,
// is said to the user.
class CommentDialogOnGroup : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        fDoc = Open("geometry/geometry.json");
        ASSERT_TRUE(fDoc);
        fDB = fDoc->GetDocumentDataBase();
        SwitchLabellingOn(fDoc);
        ASSERT_TRUE(FindFrame("120003-grouped.png", &fFrame));
        InterfacePtr<IHierarchy> h(fDB, fFrame, UseDefaultIID());
        fGroup = h->GetParentUID();
    }
    // The frame of the image linking the file.
    bool FindFrame(const std::string& file, UID* frame) {
        InterfacePtr<ILinksManager> links(fDoc, UseDefaultIID());
        for (int32 i = 0; links && i < links->GetLinkCount(); ++i) {
            InterfacePtr<IDataLink> link(fDB, links->GetNthLinkUID(i), UseDefaultIID());
            InterfacePtr<ILinkObjectReference> image(link, UseDefaultIID());
            InterfacePtr<IHierarchy> h(fDB, image ? image->GetUID() : kInvalidUID, UseDefaultIID());
            std::string name = link ? link->GetFullName()->GetUTF8String() : std::string();
            if (h && name.size() >= file.size() && name.compare(name.size() - file.size(), file.size(), file) == 0) {
                *frame = h->GetParentUID();
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> GiveComment(UID selected, const char* text) {
        UIDList items(fDB);
        items.Append(selected);
        host::SelectPageItems(fDoc, items);
        StartRecording();
        ui::AnswerNextDialog([&](IDialog*) {
            EXPECT_TRUE(ui::Type(kTWTGCommentTextWidgetID, text));
            EXPECT_TRUE(ui::PressOK());
        });
        TWTGUtils::InvokeCommentDialog();
        return Alerts();
    }
    std::string CommentOf(UID item) {
        InterfacePtr<ITWTGLabelInfo> facts(fDB, item, UseDefaultIID());
        return facts ? facts->GetComment().GetUTF8String() : "<no facts>";
    }
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    UID fFrame = kInvalidUID, fGroup = kInvalidUID;
};

TEST_F(CommentDialogOnGroup, TheImageSelectedInItsGroupGetsTheComment) {
    EXPECT_TRUE(GiveComment(fFrame, "grouped").empty());
    EXPECT_EQ(CommentOf(fFrame), "grouped");
    // The group enclosing the frame gets no comment of its own: the write stops at the selected
    // item.
    EXPECT_EQ(CommentOf(fGroup), "");
}

TEST_F(CommentDialogOnGroup, ACommentNotStoredOrShownByNoLabelIsSaid) {
    EXPECT_EQ(GiveComment(fGroup, "on the group"),
              std::vector<std::string>({"The comment is kept, but no label shows it: a selected item holds no placed image."}));
    EXPECT_EQ(CommentOf(fGroup), "on the group");

    // The processor refuses the next such command, so the dialog takes its failure path: an alert,
    // and the frame's comment stays empty.
    host::CommandProcessor::Get().FailNextProcess(kTWTGSetPageitemLabelInfoCmdBoss);
    EXPECT_EQ(GiveComment(fFrame, "refused"),
              std::vector<std::string>({"The comment could not be given to the selected images."}));
    EXPECT_EQ(CommentOf(fFrame), "");
    // Clears the injected fault from the shared processor so that it cannot carry over.
    host::CommandProcessor::Get().ClearFaults();
}

}  // namespace
}  // namespace dialogtest
