// Character and paragraph attributes, styles and the document's fonts, applied
// through the story's commands and the text-attribute utility.
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "application/UtilsBoss.h"
#include "commands/CommandProcessor.h"
#include "fonts/IFontFamily.h"
#include "fonts/IFontMgr.h"
#include "fonts/IPMFont.h"
#include "ids/HostClassIDs.h"
#include "object/ObjectUtils.h"
#include "text/AttributeBossList.h"
#include "text/IComposedText.h"
#include "text/IDocFontFamily.h"
#include "text/IDocFontList.h"
#include "text/IStoryAttributes.h"
#include "text/IStyleInfo.h"
#include "text/IStyleNameTable.h"
#include "text/ITextAttrAlign.h"
#include "text/ITextAttrFontStyle.h"
#include "text/ITextAttrInt16.h"
#include "text/ITextAttrRealNumber.h"
#include "text/ITextAttrUID.h"
#include "text/ITextAttrUtils.h"
#include "text/TextStyles.h"

namespace {

using host::text::AttrSet;
using host::text::AttrValue;

// Applies attributes and styles to a story of two short paragraphs and reads back the value in
// force at each position. Style adds a style to the document's workspace, ApplyStyle and ApplySize
// change the story through commands, and PointSize asks the story for the result. A value is
// looked for from the most specific source to the most general, which most checks rely on. The
// fixture's document, database and workspace belong together, so a test that reopens the document
// must renew all three.
class TextAttributes : public twtest::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        // Five characters go in and the story has a final paragraph end of its own, which makes
        // six positions, 0 to 5.
        ASSERT_EQ(Insert(u"ab\rcd", 0), kSuccess);  // paragraphs [0,3) and [3,6)
        fWS = fDoc->GetDocWorkSpace();
    }
    // The flags are passed on unchanged. The first is the one that, with a root style, clears the
    // characters' own attributes.
    ErrorCode ApplyStyle(int32 start, int32 len, UID style, PMIID kind, bool16 a, bool16 b, bool16 c) {
        InterfacePtr<ITextModelCmds> cmds(fDB, fStory, UseDefaultIID());
        return Process(cmds->ApplyStyleCmd(start, len, style, kind, a, b, c));
    }
    PMReal PointSize(int32 pos) {
        InterfacePtr<IStoryAttributes> a(fDB, fStory, UseDefaultIID());
        AttrValue v;
        // No size in force gives -1, which cannot be taken for a real size.
        return a->GetEffective(pos, kTextAttrPointSizeBoss, &v) ? v.fReal : -1;
    }
    UID Style(PMIID table, const char* name, PMReal size) {
        AttrSet s;
        s.Set(AttrValue::OfReal(kTextAttrPointSizeBoss, size));
        return host::text::AddStyle(fWS, table, PMString(name), s);
    }
    // An apply-attributes command carrying one point size.
    ErrorCode ApplySize(int32 start, int32 len, PMReal size) {
        InterfacePtr<ITextAttrUtils> utils(static_cast<ITextAttrUtils*>(UtilsBoss::QueryUtils(IID_ITEXTATTRUTILS)));
        InterfacePtr<ITextModel> model(fDB, fStory, UseDefaultIID());
        InterfacePtr<ICommand> cmd(utils->BuildApplyTextAttrCmd(model, start, len, nullptr, IID_ICHARATTRIBUTES));
        // The list is an interface of the command itself. Whatever is put into it before
        // processing is what the command applies.
        InterfacePtr<AttributeBossList> list(cmd, UseDefaultIID());
        InterfacePtr<ITextAttrRealNumber> attr(CreateObject2<ITextAttrRealNumber>(kTextAttrPointSizeBoss));
        // A command that could not be built gives kNoCommand, which callers can tell from one that
        // ran and failed.
        if (!cmd || !list || !attr) return twtest::kNoCommand;
        attr->Set(size);
        list->ApplyAttribute(attr, kInvalidClass);
        return CmdUtils::ProcessCommand(cmd);
    }
    UIDRef fWS;
};

TEST_F(TextAttributes, TablesHaveRootStylesAndFindByName) {
    for (PMIID table : {IID_ICHARSTYLENAMETABLE, IID_IPARASTYLENAMETABLE}) {
        InterfacePtr<IStyleNameTable> t(fWS, table);
        ASSERT_TRUE(t);
        UID root = t->GetRootStyleUID();
        ASSERT_NE(root, kInvalidUID);
        EXPECT_EQ(t->GetNthStyle(0), root);
        UID mine = Style(table, "Label", 9);
        // The root style and the new one, so a fresh document's table starts with the root style
        // alone.
        EXPECT_EQ(t->GetNumStyles(), 2);
        EXPECT_EQ(t->FindByName(PMString("Label")), mine);
        // Names are matched by case.
        EXPECT_EQ(t->FindByName(PMString("label")), kInvalidUID);
        InterfacePtr<IStyleInfo> info(fDB, t->GetNthStyle(1), UseDefaultIID());
        EXPECT_EQ(info->GetName(), PMString("Label"));
    }
    // The session workspace has its own tables too.
    InterfacePtr<IWorkspace> session(gSession->QueryWorkspace());
    InterfacePtr<IStyleNameTable> chars(session, IID_ICHARSTYLENAMETABLE);
    ASSERT_TRUE(chars);
    EXPECT_NE(chars->GetRootStyleUID(), kInvalidUID);
}

// In force: own attribute, then character style, then paragraph style, then
// the root paragraph style (12 points).
TEST_F(TextAttributes, StylesAndOwnAttributesCombine) {
    UID charStyle = Style(IID_ICHARSTYLENAMETABLE, "Small", 8);
    UID paraStyle = Style(IID_IPARASTYLENAMETABLE, "Big", 20);
    EXPECT_EQ(PointSize(0), 12);
    // The range covers position 1 only, but a paragraph style takes in every paragraph it touches,
    // here 0 to 2.
    ASSERT_EQ(ApplyStyle(1, 1, paraStyle, IID_IPARAATTRIBUTES, 0, 0, 1), kSuccess);
    for (int32 i = 0; i < 6; ++i) EXPECT_EQ(PointSize(i), i < 3 ? 20 : 12) << "the whole first paragraph, at " << i;
    ASSERT_EQ(ApplyStyle(0, 1, charStyle, IID_ICHARATTRIBUTES, 0, 0, 1), kSuccess);
    // Covers positions 1 to 4, across the paragraph end at 2. Position 5 is left out and stays at
    // 12.
    ASSERT_EQ(ApplySize(1, 4, 30), kSuccess);
    // Position 0 has both styles, and the character style's 8 wins over the paragraph style's 20.
    // Position 1 has its own 30, which wins over the 20.
    EXPECT_EQ(PointSize(0), 8);
    EXPECT_EQ(PointSize(1), 30);
    EXPECT_EQ(PointSize(5), 12);
    // A named style keeps own attributes; a root style with the first flag clears them.
    ASSERT_EQ(ApplyStyle(1, 1, charStyle, IID_ICHARATTRIBUTES, 0, 0, 1), kSuccess);
    EXPECT_EQ(PointSize(1), 30);
    InterfacePtr<IStyleNameTable> chars(fWS, IID_ICHARSTYLENAMETABLE);
    InterfacePtr<IStyleNameTable> paras(fWS, IID_IPARASTYLENAMETABLE);
    // Both calls are needed. This one takes the first paragraph off its 20-point style, while the
    // next removes the 8-point character style and the characters' own 30.
    ASSERT_EQ(ApplyStyle(0, 6, paras->GetRootStyleUID(), IID_IPARAATTRIBUTES, 1, 0, 0), kSuccess);
    ASSERT_EQ(ApplyStyle(0, 6, chars->GetRootStyleUID(), IID_ICHARATTRIBUTES, 1, 0, 0), kSuccess);
    for (int32 i = 0; i < 6; ++i) EXPECT_EQ(PointSize(i), 12) << i;
    InterfacePtr<IStoryAttributes> a(fDB, fStory, UseDefaultIID());
    EXPECT_EQ(a->GetCharStyle(1), chars->GetRootStyleUID());
    EXPECT_EQ(a->CountCharRuns(), 1) << "equal characters share one run";
}

TEST_F(TextAttributes, SurviveSaveAndReopen) {
    UID paraStyle = Style(IID_IPARASTYLENAMETABLE, "Big", 20);
    ASSERT_EQ(ApplyStyle(0, 1, paraStyle, IID_IPARAATTRIBUTES, 0, 0, 1), kSuccess);
    ASSERT_EQ(ApplySize(4, 1, 30), kSuccess);
    InterfacePtr<IDocFontList> fonts(fWS, UseDefaultIID());
    // With kTrue the family is added to the document if it is not there yet, so there is an entry
    // to be saved.
    UID arial = fonts->GetFontFamilyUID(PMString("Arial"), kTrue);
    std::string path = fTemp + "/attrs.twdoc", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(fDoc, path, &error)) << error;
    host::DocumentManager::Get().Close(fDoc);
    fDoc = host::DocumentManager::Get().Open(path, &error);
    ASSERT_NE(fDoc, nullptr) << error;
    // The old pointers belong to the closed document. The helpers read through these fields, so
    // they must be renewed before PointSize is called again.
    fDB = fDoc->GetDocumentDataBase();
    fWS = fDoc->GetDocWorkSpace();
    // The first paragraph has 20 from its style, position 4 has its own 30, and positions 3 and 5
    // fall back to the root style's 12.
    const PMReal want[] = {20, 20, 20, 12, 30, 12};
    for (int32 i = 0; i < 6; ++i) EXPECT_EQ(PointSize(i), want[i]) << i;
    InterfacePtr<IStyleNameTable> paras(fWS, IID_IPARASTYLENAMETABLE);
    EXPECT_EQ(paras->FindByName(PMString("Big")), paraStyle);
    // Still the root style and one more: opening did not add a second root style.
    EXPECT_EQ(paras->GetNumStyles(), 2);
    InterfacePtr<IDocFontList> reopened(fWS, UseDefaultIID());
    // With kFalse nothing is added, so finding the same UID proves that the entry came from the
    // file.
    EXPECT_EQ(reopened->GetFontFamilyUID(PMString("Arial"), kFalse), arial);
}

TEST_F(TextAttributes, StyleOfTheWrongKindOrNoneFails) {
    UID charStyle = Style(IID_ICHARSTYLENAMETABLE, "Small", 8);
    EXPECT_EQ(ApplyStyle(0, 1, charStyle, IID_IPARAATTRIBUTES, 0, 0, 1), kFailure);
    // The story is an existing object but not a style, so the command is built and then fails.
    EXPECT_EQ(ApplyStyle(0, 1, fStory, IID_ICHARATTRIBUTES, 0, 0, 1), kFailure);
    // Seven characters are asked for and the story has six. This is refused earlier than the cases
    // above, when the command would be made.
    EXPECT_EQ(ApplyStyle(0, 7, charStyle, IID_ICHARATTRIBUTES, 0, 0, 1), twtest::kNoCommand) << "past the end";
    EXPECT_EQ(PointSize(0), 12);
}

// The attributes a styled label line gets: font, face, size and colour in one
// command, then centring of every paragraph.
TEST_F(TextAttributes, OneCommandAppliesSeveralAttributes) {
    InterfacePtr<IFontMgr> fonts(gSession, UseDefaultIID());
    ASSERT_TRUE(fonts);
    InterfacePtr<IFontFamily> family(fonts->QueryFontFamily(PMString("Times")));
    ASSERT_TRUE(family);
    InterfacePtr<IPMFont> bold(family->QueryFace(1));
    ASSERT_TRUE(bold);
    InterfacePtr<IDocFontList> docFonts(fWS, UseDefaultIID());
    ASSERT_TRUE(docFonts);
    // A family the document has not used gives the invalid UID when adding is not allowed.
    EXPECT_EQ(docFonts->GetFontFamilyUID(PMString("Times"), kFalse), kInvalidUID);
    UID times = docFonts->GetFontUID(bold, kTrue);
    ASSERT_NE(times, kInvalidUID);
    // The UID got through the bold face is the same as the family's own. It stands for the family,
    // which is why the face has to travel as a separate attribute, by name.
    EXPECT_EQ(docFonts->GetFontFamilyUID(PMString("Times"), kTrue), times) << "added once";

    InterfacePtr<ITextAttrUtils> utils(static_cast<ITextAttrUtils*>(UtilsBoss::QueryUtils(IID_ITEXTATTRUTILS)));
    InterfacePtr<ITextModel> model(fDB, fStory, UseDefaultIID());
    // Starts at 3 for three characters, which is the whole second paragraph with its end.
    InterfacePtr<ICommand> cmd(utils->BuildApplyTextAttrCmd(model, 3, 3, nullptr, IID_ICHARATTRIBUTES));
    InterfacePtr<AttributeBossList> list(cmd, UseDefaultIID());
    ASSERT_TRUE(list);
    InterfacePtr<ITextAttrUID> font(CreateObject2<ITextAttrUID>(kTextAttrFontUIDBoss));
    InterfacePtr<ITextAttrFontStyle> face(CreateObject2<ITextAttrFontStyle>(kTextAttrFontStyleBoss));
    InterfacePtr<ITextAttrRealNumber> size(CreateObject2<ITextAttrRealNumber>(kTextAttrPointSizeBoss));
    InterfacePtr<ITextAttrUID> colour(CreateObject2<ITextAttrUID>(kTextAttrColorBoss));
    ASSERT_TRUE(font && face && size && colour);
    font->Set(times);
    face->SetFontStyleName(bold->GetFaceName(), kTrue);
    size->Set(20);
    // No colour object is made for this UID. The test follows only the number through the command
    // and back.
    colour->Set(77);
    // The four pointers have different interface types, so they are cast to their common base to
    // be walked in one list.
    for (IPMUnknown* a : {static_cast<IPMUnknown*>(font), static_cast<IPMUnknown*>(face), static_cast<IPMUnknown*>(size),
                          static_cast<IPMUnknown*>(colour)})
        list->ApplyAttribute(a, kInvalidClass);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);

    InterfacePtr<IStoryAttributes> attrs(fDB, fStory, UseDefaultIID());
    // One variable serves all the queries. Which field holds the answer depends on the attribute:
    // fUID, fString, fInt or fReal.
    AttrValue v;
    ASSERT_TRUE(attrs->GetEffective(4, kTextAttrFontUIDBoss, &v));
    EXPECT_EQ(v.fUID, times);
    ASSERT_TRUE(attrs->GetEffective(4, kTextAttrFontStyleBoss, &v));
    EXPECT_EQ(v.fString, PMString("Bold"));
    ASSERT_TRUE(attrs->GetEffective(5, kTextAttrColorBoss, &v));
    EXPECT_EQ(v.fUID, 77u);
    EXPECT_FALSE(attrs->GetEffective(0, kTextAttrColorBoss, &v)) << "the first paragraph is untouched";

    // Times Bold advances 0.5 of its 20 points; the second line is 24 high.
    InterfacePtr<IComposedText> composed(fDB, fStory, UseDefaultIID());
    auto lines = composed->NewLineIterator();
    ASSERT_TRUE(lines);
    const ComposedLine* first = lines->GetFirstLine(0, 0);
    const ComposedLine* second = lines->GetNextLine();
    ASSERT_TRUE(first && second);
    // Two glyphs at 0.5 of 20 points make 20, and the paragraph end adds no width. The height is
    // 1.2 times the size, so 24.
    EXPECT_DOUBLE_EQ(second->GetWidth(0), 20.0);
    EXPECT_DOUBLE_EQ(second->GetHeight(), 24.0);
    EXPECT_EQ(lines->GetNextLine(), nullptr);

    // Centring: the paragraph option set to 0, then the alignment, over the text without its final end.
    InterfacePtr<ICommand> centre(utils->BuildApplyTextAttrCmd(model, 0, model->TotalLength() - 1, nullptr,
                                                             IID_IPARAATTRIBUTES));
    InterfacePtr<AttributeBossList> plist(centre, UseDefaultIID());
    InterfacePtr<ITextAttrInt16> option(CreateObject2<ITextAttrInt16>(kTextAttrParaOptionBoss));
    InterfacePtr<ITextAttrAlign> align(CreateObject2<ITextAttrAlign>(kTextAttrAlignmentBoss));
    ASSERT_TRUE(plist && option && align);
    option->Set(0);
    align->Set(ITextAttrAlign::kCenter);
    plist->ApplyAttribute(option, kInvalidClass);
    plist->ApplyAttribute(align, kInvalidClass);
    ASSERT_EQ(CmdUtils::ProcessCommand(centre), kSuccess);
    // The command's range stopped before position 5, yet that position is centred too, because
    // paragraph attributes reach the whole of each paragraph touched. The four positions are the
    // first and last of both paragraphs.
    for (int32 pos : {0, 2, 3, 5}) {
        ASSERT_TRUE(attrs->GetEffective(pos, kTextAttrAlignmentBoss, &v)) << pos;
        EXPECT_EQ(v.fInt, ITextAttrAlign::kCenter) << "every paragraph, at " << pos;
    }

    // One undo takes the centring back.
    ASSERT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    // The query still succeeds after the undo: an alignment remains in force, and it is left.
    ASSERT_TRUE(attrs->GetEffective(0, kTextAttrAlignmentBoss, &v));
    EXPECT_EQ(v.fInt, ITextAttrAlign::kLeft);
}

TEST_F(TextAttributes, AttributeObjectsOfUnknownClassesAreNotMade) {
    EXPECT_EQ(CreateObject(0x1B99, IID_ITEXTATTRUID), nullptr);
    // The class is known, but it holds a real number and has no UID interface. The answer is null,
    // the same as for an unknown class.
    EXPECT_EQ(CreateObject(kTextAttrPointSizeBoss, IID_ITEXTATTRUID), nullptr) << "wrong value interface";
}

}  // namespace
