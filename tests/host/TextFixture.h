#pragma once
// A document with one text frame, for the text tests: the frame on "Layer 1"
// of the first spread, its story, and small helpers that go through the
// story's commands as the plug-in does.
#include <string>

#include "DocumentFixtures.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "object/InterfacePtr.h"
#include "text/ITextAccess.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"
#include "text/WideString.h"

namespace twtest {

// What the helpers answer when the factory made no command.
constexpr ErrorCode kNoCommand = -1;

class TextFixture : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        if (HasFatalFailure()) return;
        fFrame = NewTextFrame(PMRect(0, 0, 104, 200), &fStory);
        ASSERT_NE(fStory, kInvalidUID);
    }
    UIDRef StoryRef() const { return UIDRef(fDB, fStory); }

    ErrorCode Process(ICommand* made) {
        InterfacePtr<ICommand> cmd(made);
        return cmd ? CmdUtils::ProcessCommand(cmd) : kNoCommand;
    }
    ErrorCode Insert(const std::u16string& text, int32 at, UID story = kInvalidUID) {
        InterfacePtr<ITextModelCmds> cmds(fDB, story ? story : fStory, UseDefaultIID());
        if (!cmds) return kNoCommand;
        return Process(cmds->InsertCmd(std::make_shared<WideString>(text), at, 0));
    }
    // The story's text without its final paragraph end.
    std::u16string Text(UID story = kInvalidUID) const {
        InterfacePtr<ITextModel> model(fDB, story ? story : fStory, UseDefaultIID());
        InterfacePtr<ITextAccess> access(model, UseDefaultIID());
        WideString w;
        if (access) access->CopyText(0, model->TotalLength() - 1, &w);
        return w.GetUTF16();
    }
    int32 Length(UID story = kInvalidUID) const {
        InterfacePtr<ITextModel> model(fDB, story ? story : fStory, UseDefaultIID());
        return model ? model->TotalLength() : -1;
    }

    UID fFrame = kInvalidUID;
    UID fStory = kInvalidUID;
};

}  // namespace twtest
