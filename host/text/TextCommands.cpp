// The host's text commands: insert, delete, apply style, apply attributes,
// make inline (kChangeToInlineCmdBoss) and typographer's quotes (kTypographersQuotesCmdBoss). Each works on the
// story named by its data, marks what it changes dirty and leaves undo to
// the command processor. A command that cannot do its work sets the global
// error code, which becomes its result.
#include <vector>

#include "text/AttributeBossList.h"
#include "text/AttrResolver.h"
#include "text/ITextCmdData.h"
#include "text/ITextOptions.h"
#include "text/InlineGraphics.h"
#include "text/StoryImpl.h"
#include "text/TextAttributes.h"
#include "text/TextStory.h"
#include "application/HostSetup.h"
#include "commands/Command.h"
#include "commands/ErrorUtils.h"
#include "commands/IBoolData.h"
#include "commands/IRangeData.h"
#include "commands/IUIDData.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"

namespace host {
namespace text {
namespace {

// Returns nothing, so that a Do method can report the error and leave in one statement.
void Fail() { ErrorUtils::PMSetGlobalErrorCode(kFailure); }

bool OpensQuote(char16_t before) {
    // Zero stands for the start of the story. The two opening quotes are listed so that a quote
    // directly inside another one opens too.
    return before == 0 || before == 0x20 || before == 0x09 || before == 0x0D || before == u'(' || before == u'[' ||
           before == u'{' || before == 0x201C || before == 0x2018;
}

// Straight quotes become curly ones, opening after a blank, a paragraph end,
// an opening bracket or the start of the story, closing elsewhere.
std::u16string TypographersQuotes(const std::u16string& text, char16_t before) {
    std::u16string out = text;
    // Each quote is replaced by one character, so the length stays the same and positions remain
    // valid.
    for (char16_t& c : out) {
        if (c == u'"')
            c = OpensQuote(before) ? 0x201C : 0x201D;
        else if (c == u'\'')
            c = OpensQuote(before) ? 0x2018 : 0x2019;
        // Since c is a reference, this keeps the converted character, which nested quotes depend
        // on. At the story start, "'Hi'" turns into 0x201C, 0x2018, H, i, 0x2019, 0x201D: the
        // single quote opens because 0x201C precedes it, and both last quotes close. The
        // apostrophe in don't follows a letter and becomes 0x2019.
        before = c;
    }
    return out;
}

class InsertTextCmd : public Command {
public:
    explicit InsertTextCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<ITextCmdData> data(this, UseDefaultIID());
        // A missing text is an error, and it is found before the story is looked up.
        if (!data || !data->GetText()) return Fail();
        UIDRef ref = data->GetStory();
        StoryImpl* story = StoryOf(ref.GetDataBase(), ref.GetUID());
        if (!story) return Fail();
        std::u16string text = data->GetText()->GetUTF16();
        // The setting comes from the workspace of the story's own database. If there are no
        // options, the text goes in as given.
        InterfacePtr<ITextOptions> options(WorkspaceOf(ref.GetDataBase()), UseDefaultIID());
        const int32 at = data->GetStart();
        // The range test protects the read of the character before the insertion point. A position
        // outside it skips the conversion and goes on to Insert, whose false result makes the
        // command fail. Position 0 passes 0 as the character before, so a leading quote opens.
        if (options && options->GetTypographersQuotes() && at >= 0 && at < story->TotalLength())
            text = TypographersQuotes(text, at > 0 ? story->Text()[static_cast<size_t>(at - 1)] : 0);
        if (!story->Insert(at, text)) Fail();
    }
    PMString* CreateName() override { return new PMString("Insert Text", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(InsertTextCmd, kInsertTextCmdImpl);

class DeleteTextCmd : public Command {
public:
    explicit DeleteTextCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<ITextCmdData> data(this, UseDefaultIID());
        if (!data) return Fail();
        UIDRef ref = data->GetStory();
        StoryImpl* story = StoryOf(ref.GetDataBase(), ref.GetUID());
        std::vector<UID> removed;
        // Delete gathers the UIDs of the items whose anchors were in the range. The text goes
        // first, so when Delete refuses the range the command leaves before any graphic is
        // touched.
        if (!story || !story->Delete(data->GetStart(), data->GetLength(), &removed)) return Fail();
        // Removing an anchor removes its inline graphic.
        for (UID u : removed) DeleteInlineGraphic(ref.GetDataBase(), u);
    }
    PMString* CreateName() override { return new PMString("Delete Text", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(DeleteTextCmd, kDeleteTextCmdImpl);

class ApplyTextStyleCmd : public Command {
public:
    explicit ApplyTextStyleCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<ITextCmdData> data(this, UseDefaultIID());
        if (!data) return Fail();
        UIDRef ref = data->GetStory();
        IDataBase* db = ref.GetDataBase();
        StoryImpl* story = StoryOf(db, ref.GetUID());
        // Any kind other than paragraph attributes is treated as character attributes.
        const bool para = data->GetKind() == IID_IPARAATTRIBUTES;
        // The style's class must agree with the kind: a paragraph style applied as a character
        // style fails here, before the story changes. The database is tested before it is asked
        // for the class, so the order of the conditions matters.
        if (!story || !db || db->GetClass(data->GetStyle()) != (para ? kParaStyleBoss : kCharStyleBoss)) return Fail();
        AttrSet set;
        // The set holds one entry, the applied-style key with the style's UID. The style's own
        // attributes are not copied into the text, so the text follows later changes to the style.
        set.Set(AttrValue::OfUID(para ? kAppliedParaStyleAttr : kAppliedCharStyleAttr, data->GetStyle()));
        if (!story->ApplyAttributes(data->GetStart(), data->GetLength(), set, data->GetKind(), data->GetFlag(0) != 0))
            Fail();
    }
    PMString* CreateName() override { return new PMString("Apply Style", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(ApplyTextStyleCmd, kApplyTextStyleCmdImpl);

class ApplyTextAttrCmd : public Command {
public:
    explicit ApplyTextAttrCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<ITextCmdData> data(this, UseDefaultIID());
        // The attribute list sits on the command object itself, beside the range data. The caller
        // fills both before the command runs.
        InterfacePtr<AttributeBossList> list(this, UseDefaultIID());
        if (!data || !list) return Fail();
        UIDRef ref = data->GetStory();
        StoryImpl* story = StoryOf(ref.GetDataBase(), ref.GetUID());
        // The data's kind decides whether the set goes to characters or paragraphs. ToAttrSet has
        // already dropped entries of unknown class, so the story may receive fewer attributes than
        // the list holds, or an empty set.
        if (!story || !story->ApplyAttributes(data->GetStart(), data->GetLength(), ToAttrSet(list), data->GetKind(), false))
            Fail();
    }
    PMString* CreateName() override { return new PMString("Apply Attributes", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(ApplyTextAttrCmd, kApplyTextAttrCmdImpl);

// Item list: the story. Range: the anchor's position. UID data: the item.
class ChangeToInlineCmd : public Command {
public:
    explicit ChangeToInlineCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<IRangeData> range(this, UseDefaultIID());
        InterfacePtr<IUIDData> item(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        // The length is tested before the first item is taken below. Further items in the list are
        // ignored.
        if (!range || !item || !items || items->Length() < 1) return Fail();
        UIDRef story = items->GetRef(0);
        // Only the item's UID is passed on, and a UID has meaning only within its database, so an
        // item from another database is refused. An item without a database is taken to be in the
        // story's.
        if (item->GetItemDataBase() && item->GetItemDataBase() != story.GetDataBase()) return Fail();
        // Only the start of the range is used, as an anchor takes a single position.
        if (MakeInline(story, range->Start(), item->Get()) != kSuccess) Fail();
    }
    PMString* CreateName() override { return new PMString("Make Inline", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(ChangeToInlineCmd, kChangeToInlineCmdImpl);

// UID data: the workspace. Boolean data: on or off.
class TypographersQuotesCmd : public Command {
public:
    explicit TypographersQuotesCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<IUIDData> ws(this, UseDefaultIID());
        InterfacePtr<IBoolData> on(this, UseDefaultIID());
        if (!ws || !on) return Fail();
        // The options belong to the workspace named in the data. InsertTextCmd reads those of its
        // story's database, so the switch affects only insertions into stories that use this
        // workspace.
        InterfacePtr<ITextOptions> options(ws->GetRef(), UseDefaultIID());
        if (!options) return Fail();
        // Text already in stories is not converted; the setting is read when text is inserted.
        options->SetTypographersQuotes(on->GetBool());
    }
    PMString* CreateName() override { return new PMString("Typographer's Quotes", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(TypographersQuotesCmd, kTypographersQuotesCmdImpl);

// A command finds its data by querying itself, so every data interface that a Do method asks for
// has to be listed with its class here. Otherwise the query gives null and the command fails.
host::ClassDeclarer gTextCommandClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kInsertTextCmdBoss, kInvalidClass,
                   {{IID_ICOMMAND, kInsertTextCmdImpl}, {IID_ITEXTCMDDATA, kTextCmdDataImpl}});
    m.DeclareClass(kDeleteTextCmdBoss, kInvalidClass,
                   {{IID_ICOMMAND, kDeleteTextCmdImpl}, {IID_ITEXTCMDDATA, kTextCmdDataImpl}});
    m.DeclareClass(kApplyTextStyleCmdBoss, kInvalidClass,
                   {{IID_ICOMMAND, kApplyTextStyleCmdImpl}, {IID_ITEXTCMDDATA, kTextCmdDataImpl}});
    // The attribute list is registered under the character attribute ID even when the command
    // changes paragraphs. The kind in the command data makes that choice, not this ID.
    m.DeclareClass(kApplyTextAttrCmdBoss, kInvalidClass,
                   {{IID_ICOMMAND, kApplyTextAttrCmdImpl},
                    {IID_ITEXTCMDDATA, kTextCmdDataImpl},
                    {IID_ICHARATTRIBUTES, kAttributeBossListImpl}});
    m.DeclareClass(kChangeToInlineCmdBoss, kInvalidClass,
                   {{IID_ICOMMAND, kChangeToInlineCmdImpl}, {IID_IRANGEDATA, kRangeDataImpl}, {IID_IUIDDATA, kUIDDataImpl}});
    m.DeclareClass(kTypographersQuotesCmdBoss, kInvalidClass,
                   {{IID_ICOMMAND, kTypographersQuotesCmdImpl}, {IID_IUIDDATA, kUIDDataImpl}, {IID_IBOOLDATA, kBoolDataImpl}});
});

}  // namespace
}  // namespace text
}  // namespace host
