// The story's command factory, and the text-attribute utility on the
// utilities object.
#include "text/AttributeBossList.h"
#include "text/ITextAttrUtils.h"
#include "text/ITextCmdData.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"
#include "application/HostSetup.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"

namespace {

// A command of the class aimed at the story's range; nil when it cannot be made.
ICommand* MakeTextCmd(ClassID cls, const UIDRef& story, int32 start, int32 length) {
    // Both pointers are checked together before use, so a class that yields no command, or a
    // command without text data, gives nullptr. Callers pass that result on unchanged.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    InterfacePtr<ITextCmdData> data(cmd, UseDefaultIID());
    if (!cmd || !data) return nullptr;
    data->Set(story, start, length);
    cmd->SetItemList(UIDList(story));
    // Gives up this pointer's reference without releasing it, so the caller receives the command
    // and owns that reference. Returning the plain pointer would let the destructor release it
    // first.
    return cmd.forget();
}

// Checks a range that may reach the very end of the story, its last character included. With a
// total length of 5, start 0 and length 5 pass, while start 3 and length 3 fail because 6 exceeds
// 5. A zero length passes, and a null model fails before it is used.
bool InRange(const ITextModel* model, int32 start, int32 length) {
    return model && start >= 0 && length >= 0 && start + length <= model->TotalLength();
}

class TextModelCmdsImpl : public CPMUnknown<ITextModelCmds> {
public:
    explicit TextModelCmdsImpl(IPMUnknown* boss) : CPMUnknown<ITextModelCmds>(boss) {}
    // The third argument is ignored. The position must lie before the story's last character or on
    // it, so text never goes in behind the final paragraph end: in an empty story, whose length is
    // 1, position 0 is the sole one accepted.
    ICommand* InsertCmd(const WideStringConstPtr& text, int32 position, int32) override {
        InterfacePtr<ITextModel> model(this, UseDefaultIID());
        if (!text || !model || position < 0 || position >= model->TotalLength()) return nullptr;
        // The command's length is that of the new text, not of a range to be replaced.
        ICommand* cmd = MakeTextCmd(kInsertTextCmdBoss, ::GetUIDRef(this), position, text->Length());
        InterfacePtr<ITextCmdData> data(cmd, UseDefaultIID());
        // A command that could not be made leaves data null as well, so the text is skipped and
        // nullptr is returned.
        if (data) data->SetText(text);
        return cmd;
    }
    ICommand* DeleteCmd(int32 start, int32 length) override {
        InterfacePtr<ITextModel> model(this, UseDefaultIID());
        // Stricter than InRange by one character, which keeps the final paragraph end. In a story
        // of length 6, start 0 and length 5 pass, but length 6 is refused because it exceeds 5.
        if (!model || start < 0 || length < 0 || start + length > model->TotalLength() - 1) return nullptr;
        return MakeTextCmd(kDeleteTextCmdBoss, ::GetUIDRef(this), start, length);
    }
    ICommand* ApplyStyleCmd(int32 start, int32 length, UID style, PMIID kind, bool16 clearOverrides, bool16 flag2,
                            bool16 flag3) override {
        InterfacePtr<ITextModel> model(this, UseDefaultIID());
        // Unlike a deletion, a style may cover the final paragraph end, so InRange's wider limit
        // applies.
        if (!InRange(model, start, length) || style == kInvalidUID) return nullptr;
        if (kind != IID_ICHARATTRIBUTES && kind != IID_IPARAATTRIBUTES) return nullptr;
        ICommand* cmd = MakeTextCmd(kApplyTextStyleCmdBoss, ::GetUIDRef(this), start, length);
        InterfacePtr<ITextCmdData> data(cmd, UseDefaultIID());
        if (data) data->SetStyle(style, kind, clearOverrides, flag2, flag3);
        return cmd;
    }
};
CREATE_PMINTERFACE(TextModelCmdsImpl, kTextModelCmdsImpl);

class TextAttrUtilsImpl : public CPMUnknown<ITextAttrUtils> {
public:
    explicit TextAttrUtilsImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrUtils>(boss) {}
    ICommand* BuildApplyTextAttrCmd(const ITextModel* story, int32 start, int32 length, const AttributeBossList* attrs,
                                    PMIID kind) const override {
        // InRange comes first and rejects a null story, so the GetUIDRef call below has a story to
        // work on.
        if (!InRange(story, start, length) || (kind != IID_ICHARATTRIBUTES && kind != IID_IPARAATTRIBUTES)) return nullptr;
        ICommand* cmd = MakeTextCmd(kApplyTextAttrCmdBoss, ::GetUIDRef(story), start, length);
        InterfacePtr<ITextCmdData> data(cmd, UseDefaultIID());
        // The list sits on the command itself, so the attributes travel with it until it is
        // processed.
        InterfacePtr<AttributeBossList> list(cmd, UseDefaultIID());
        if (data) data->SetKind(kind);
        // A null list or a null attrs ends the loop at once, and the command is still returned,
        // with its range and kind but no attributes added.
        for (int32 i = 0; list && attrs && i < attrs->CountBosses(); ++i)
            list->ApplyAttribute(attrs->QueryBossN(i), attrs->GetClassN(i));
        return cmd;
    }
};
CREATE_PMINTERFACE(TextAttrUtilsImpl, kTextAttrUtilsImpl);

host::ClassDeclarer gTextUtils([] {
    host::ObjectModel::Get().AddIn(kUtilsBoss, {{IID_ITEXTATTRUTILS, kTextAttrUtilsImpl}});
});

}  // namespace
