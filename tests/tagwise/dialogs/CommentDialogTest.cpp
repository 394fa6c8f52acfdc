// The comment dialog over a selection of labelled images: the comment shown,
// written to every selected image in one step without its trailing line
// breaks, the clear button, Cancel, and a selection without labelled images.
#include <algorithm>

#include "DialogTestSupport.h"
#include "ITWTGLabelInfo.h"
#include "object/UIDList.h"

namespace dialogtest {
namespace {

class CommentDialog : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        fDoc = Open();
        fDB = fDoc->GetDocumentDataBase();
        SwitchLabellingOn(fDoc);
        InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(fDoc));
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
    host::CommandProcessor::Get().Undo();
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
        ui::PressCancel();
    });
    TWTGUtils::InvokeCommentDialog();
    EXPECT_EQ(CommentOf(0), "a");
    EXPECT_EQ(UndoSteps(), 0);

    // Cleared and confirmed, or only line breaks: every comment becomes empty.
    for (const char* typed : {"", "\r\n\n"}) {
        SetComments("a", "b");
        ui::AnswerNextDialog([&](IDialog*) {
            ui::Type(kTWTGCommentTextWidgetID, typed);
            ui::PressOK();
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
            ui::Type(kTWTGCommentTextWidgetID, "lost");
            ui::PressOK();
        });
        TWTGUtils::InvokeCommentDialog();
        EXPECT_EQ(shown, "") << selectSomething;
        EXPECT_EQ(Processed(kTWTGSetPageitemLabelInfoCmdBoss), 0) << selectSomething;
        EXPECT_EQ(CommentOf(0), "a");
    }
}

}  // namespace
}  // namespace dialogtest
