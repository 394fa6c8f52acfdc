#pragma once
// A document with one text frame, for the text tests: the frame on "Layer 1"
// of the first spread, its story, and small helpers that go through the
// story's commands as the plug-in does.
#include <string>

#include "HostFixture.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "layout/ILayerList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/LayoutBuilder.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "text/ITextAccess.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"
#include "text/WideString.h"

namespace twtest {

// What the helpers answer when the factory made no command.
constexpr ErrorCode kNoCommand = -1;

class TextFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        fDoc = host::DocumentManager::Get().NewDocument();
        ASSERT_NE(fDoc, nullptr);
        fDB = fDoc->GetDocumentDataBase();
        fFrame = NewTextFrame(PMRect(0, 0, 104, 200), &fStory);
        ASSERT_NE(fStory, kInvalidUID);
    }
    // The spread layer of "Layer 1" on the first spread.
    UID ContentLayer() const {
        InterfacePtr<ISpreadList> spreads(fDoc, UseDefaultIID());
        InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
        if (!spreads || !layers) return kInvalidUID;
        InterfacePtr<ISpread> spread(fDB, spreads->GetNthSpreadUID(0), UseDefaultIID());
        return spread ? spread->GetLayerUID(layers->FindByName(PMString("Layer 1"))) : kInvalidUID;
    }
    UID NewTextFrame(const PMRect& bounds, UID* story) {
        return host::layout::NewTextFrame(fDB, ContentLayer(), bounds, PMMatrix(), story);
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

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    UID fFrame = kInvalidUID;
    UID fStory = kInvalidUID;
};

}  // namespace twtest
