// Styling label lines: each line's style over exactly its own paragraph,
// the four style kinds, fonts and faces, centring, and the fallbacks.
#include <gtest/gtest.h>

#include <fstream>

#include "TestFiles.h"
#include "DocumentFixtures.h"
#include "LabelDocFixture.h"
#include "TagwiseTestSupport.h"
#include "TWTGStringKeys.h"
#include "commands/CmdUtils.h"
#include "fonts/IFontMgr.h"
#include "fonts/InstalledFonts.h"
#include "fonts/IPMFont.h"
#include "ids/HostClassIDs.h"
#include "object/ObjectFaults.h"
#include "text/AttrResolver.h"
#include "text/IStoryAttributes.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"
#include "text/TextAttrValue.h"
#include "text/TextStyles.h"
#include "text/WideString.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"

using namespace twtest;

namespace {
// The key ties the style to a line: it has to equal the key passed for that line. kNoTranslate
// keeps the font names literal, so they are not looked up as string keys.
TWTGLabelStyle OwnFont(const char* key, PMReal size, const char* family = "Helvetica", const char* face = "Bold") {
    TWTGLabelStyle s{PMString(key)};
    s.fKind = kUseOwnFont;
    s.fSize = size;
    s.setFontFamily(PMString(family, PMString::kNoTranslate));
    s.setFontStyle(PMString(face, PMString::kNoTranslate));
    return s;
}
// For the kinds that use named styles or none. A name that is not given stays empty, and the kind
// may be a number with no meaning, such as the 7 used below.
TWTGLabelStyle OfKind(const char* key, int32 kind, const char* charStyle = "", const char* paraStyle = "") {
    TWTGLabelStyle s{PMString(key)};
    s.fKind = kind;
    s.setCharStyle(PMString(charStyle, PMString::kNoTranslate));
    s.setParaStyle(PMString(paraStyle, PMString::kNoTranslate));
    return s;
}

// A test sets LabelStyles(), builds the text with MakeLabel, runs Style() and then reads the story
// back position by position. MakeLabel has to come before Style(), because it fills the story,
// lines and keys that Style() hands to the labeller.
class LabelStyling : public LabelDocFixture {
protected:
    // A label frame whose story holds the lines, as label creation leaves it before styling.
    void MakeLabel(const std::vector<std::u16string>& lines) {
        NewLabelFrame(&fStory);
        fLines.clear();
        fKeys.clear();
        std::u16string text;
        // Lines are joined as they are, so each line after the first must bring its own leading
        // return. Line i gets the key "key" plus i, which the styles of the tests refer to.
        for (size_t i = 0; i < lines.size(); ++i) {
            text += lines[i];
            fLines.push_back(PMString(lines[i]));
            fKeys.push_back(PMString(("key" + std::to_string(i)).c_str()));
        }
        InterfacePtr<ITextModelCmds> cmds(fStory, UseDefaultIID());
        InterfacePtr<ICommand> insert(cmds->InsertCmd(std::make_shared<WideString>(text), 0, 0));
        ASSERT_EQ(CmdUtils::ProcessCommand(insert), kSuccess);
    }
    // Passes the same lines and keys that built the story. They must match its text, since the
    // styled ranges have to line up with it.
    void Style() {
        InterfacePtr<ITextModel> model(fStory, UseDefaultIID());
        Labeller().applyFontsAndStyles(model, fLines, fKeys);
    }
    // Counts the story's final paragraph end too, so "Solo" has a length of 5.
    int32 Length() const { return InterfacePtr<ITextModel>(fStory, UseDefaultIID())->TotalLength(); }
    // Reads the value that applies at the position after styles are resolved, so a size that comes
    // only from a paragraph style is seen as well.
    host::text::AttrValue Effective(int32 position, ClassID cls) const {
        InterfacePtr<IStoryAttributes> attrs(fStory, UseDefaultIID());
        host::text::AttrValue v;
        attrs->GetEffective(position, cls, &v);
        return v;
    }
    std::vector<double> PointSizes() const {
        std::vector<double> sizes;
        for (int32 i = 0; i < Length(); ++i) sizes.push_back(Effective(i, kTextAttrPointSizeBoss).fReal);
        return sizes;
    }
    // The attribute holds the UID of a font object, not a name, so the resolver has to translate
    // it before names can be compared.
    PMString FamilyAt(int32 position) const {
        return host::text::AttrResolver(fDB).FamilyName(Effective(position, kTextAttrFontUIDBoss).fUID);
    }
    // Adds a named style that sets only the point size. The table decides whether it becomes a
    // character or a paragraph style. This overload is unrelated to Style() without arguments,
    // which runs the labeller.
    UID Style(PMIID table, const char* name, PMReal size) {
        host::text::AttrSet attrs;
        attrs.Set(host::text::AttrValue::OfReal(kTextAttrPointSizeBoss, size));
        return host::text::AddStyle(fDoc->GetDocWorkSpace(), table, PMString(name, PMString::kNoTranslate), attrs);
    }
    UID CharStyleAt(int32 position) const { return InterfacePtr<IStoryAttributes>(fStory, UseDefaultIID())->GetCharStyle(position); }
    UID ParaStyleAt(int32 position) const { return InterfacePtr<IStoryAttributes>(fStory, UseDefaultIID())->GetParaStyle(position); }
    UID RootCharStyle() const { return host::text::AttrResolver(fDB).RootCharStyle(); }
    UID RootParaStyle() const { return host::text::AttrResolver(fDB).RootParaStyle(); }

    UIDRef fStory;
    K2Vector<PMString> fLines, fKeys;
};
}  // namespace

// The return that opens a line ends the paragraph before it, so it takes the previous line's
// style. In A, return, B, C, return, D and the final end, positions 0 and 1 get 8, positions 2 to
// 4 get 20, and 5 and 6 get 30. An empty first line still owns the return at position 0.
TEST_F(LabelStyling, EachLineCoversItsContentAndTheParagraphEndAfterIt) {
    struct Case {
        const char* what;
        std::vector<std::u16string> lines;
        std::vector<double> sizes;  // point size at each position, the final paragraph end included
    };
    const Case cases[] = {
        {"three lines of 1, 2 and 1 characters", {u"A", u"\rBC", u"\rD"}, {8, 8, 20, 20, 20, 30, 30}},
        {"empty lines: the first, then one that is just its return", {u"", u"\r", u"\rX"}, {8, 20, 30, 30}},
        {"one line reaches the story's final paragraph end", {u"Solo"}, {8, 8, 8, 8, 8}},
    };
    LabelStyles() = {OwnFont("key0", 8), OwnFont("key1", 20), OwnFont("key2", 30)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeLabel(c.lines);
        Style();
        // Comparing the whole list also catches a range that is one position too long or too
        // short.
        EXPECT_EQ(PointSizes(), c.sizes);
        EXPECT_EQ(FamilyAt(0), PMString("Helvetica"));
        EXPECT_EQ(Effective(0, kTextAttrFontStyleBoss).fString, PMString("Bold"));
    }
}

TEST_F(LabelStyling, StyleKindsApplyNamedStylesOrLeaveTheLineAlone) {
    // The sizes 14 and 10 differ from the default of 12, so an applied style can be told from an
    // untouched line.
    const UID emphasis = Style(IID_ICHARSTYLENAMETABLE, "Emphasis", 14);
    const UID caption = Style(IID_IPARASTYLENAMETABLE, "Caption", 10);
    LabelStyles() = {OfKind("key0", kUseCharStyle, "Emphasis"), OfKind("key1", kUseCharStyle, "Missing"),
                               OfKind("key2", kUseParaStyle, "", "Caption"), OfKind("key3", 7),
                               OwnFont("key4", 30)};
    // Each line is one character, so the letters stand at 0, 2, 4, 6 and 8 and the paragraph ends
    // at 1, 3, 5, 7 and 9. The positions checked below follow from this.
    MakeLabel({u"A", u"\rB", u"\rC", u"\rD", u"\rE"});
    // Only the difference is checked later, so commands that ran while the test was being set up
    // do not count.
    const int32 stylesBefore = Processor().ProcessedCount(kApplyTextStyleCmdBoss);
    Style();
    EXPECT_EQ(CharStyleAt(0), emphasis);
    EXPECT_EQ(CharStyleAt(1), emphasis) << "the paragraph end after the first line";
    EXPECT_EQ(CharStyleAt(2), RootCharStyle()) << "a style the document lacks: the root styles only";
    EXPECT_EQ(ParaStyleAt(2), RootParaStyle());
    EXPECT_EQ(ParaStyleAt(4), caption);
    EXPECT_EQ(Effective(4, kTextAttrPointSizeBoss).fReal, 10);
    EXPECT_EQ(CharStyleAt(6), RootCharStyle()) << "kind 7 is left alone";
    EXPECT_TRUE(InterfacePtr<IStoryAttributes>(fStory, UseDefaultIID())->GetLocalAttributes(6, IID_ICHARATTRIBUTES).IsEmpty());
    EXPECT_EQ(PointSizes().back(), 30) << "the line after it is still placed right";
    EXPECT_EQ(Effective(7, kTextAttrPointSizeBoss).fReal, 12) << "but not on the return before it";
    // Two root styles for every line of kinds 0 to 3, and one named style where the document has it.
    EXPECT_EQ(Processor().ProcessedCount(kApplyTextStyleCmdBoss) - stylesBefore, 3 + 2 + 3 + 0 + 2);
}

// The wanted family and face names are kept in the text even when the host lacks them, so the
// names are not swapped for those of a substitute. A size of -4 is not applied, and the text shows
// 12.
TEST_F(LabelStyling, FontsFallBackToTheFamilyAndKeepTheWantedFace) {
    struct Case {
        const char* what;
        TWTGLabelStyle style;
        const char* family;
        const char* face;
        double size;
    };
    const Case cases[] = {
        {"installed family without that face", OwnFont("key0", 9, "Arial", "Black"), "Arial", "Black", 9},
        {"a family the host does not have", OwnFont("key0", 9, "Nonesuch", "Regular"), "Nonesuch", "Regular", 9},
        {"a size that is not positive", OwnFont("key0", -4, "Times", "Roman"), "Times", "Roman", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelStyles() = {c.style};
        MakeLabel({u"Line"});
        Style();
        EXPECT_EQ(FamilyAt(0), PMString(c.family));
        EXPECT_EQ(Effective(0, kTextAttrFontStyleBoss).fString, PMString(c.face));
        EXPECT_EQ(Effective(0, kTextAttrPointSizeBoss).fReal, c.size);
    }
}

// The groups are searched in list order, and the same family may appear more than once. Bold in
// the first Minion group cannot be loaded, so the search goes on to the second, while Regular is
// found in the first at once.
TEST_F(LabelStyling, FirstFontIsTheFirstLoadableMatchInGroupOrder) {
    host::SetInstalledFonts({{"Minion", {"Regular", "Bold"}, 1},  // its Bold cannot be loaded
                             {"Minion", {"Bold", "Italic"}},
                             {"Arial", {"Regular"}},
                             {"Ghost", {"Regular"}, -1, true},
                             {"Ghost", {"Regular"}}});
    InterfacePtr<IPMFont> bold(Labeller().QueryFirstFont(PMString("Minion"), PMString("Bold")));
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->GetFaceName(), PMString("Bold"));
    InterfacePtr<IPMFont> regular(Labeller().QueryFirstFont(PMString("Minion"), PMString("Regular")));
    EXPECT_TRUE(regular);
    EXPECT_FALSE(InterfacePtr<IPMFont>(Labeller().QueryFirstFont(PMString("Minion"), PMString("Light"))));
    EXPECT_FALSE(InterfacePtr<IPMFont>(Labeller().QueryFirstFont(PMString("Nonesuch"), PMString("Regular"))));
    // The second Ghost group has a usable Regular, but the unavailable group comes first and stops
    // the search before reaching it.
    EXPECT_FALSE(InterfacePtr<IPMFont>(Labeller().QueryFirstFont(PMString("Ghost"), PMString("Regular"))))
        << "an unavailable family ends the search";
}

// With no style for a line's key, the font comes from the preferences. Two documents with
// different preferences show whose are used: 9 points and Times from the labeller's document, not
// 30 and Arial from the front one.
TEST_F(LabelStyling, AMissingDefaultComesFromTheLabellersOwnDocument) {
    fPrefs->SetFontSize(9);
    fPrefs->SetFontFamilyName(PMString("Times"));
    fPrefs->SetFontStyleName(PMString("Roman"));
    IDocument* front = twtest::NewDocument();
    {
        InterfacePtr<ITWTGPrefs> frontPrefs(TWTGUtils::QueryPrefs(front));
        frontPrefs->SetFontSize(30);
        frontPrefs->SetFontFamilyName(PMString("Arial"));
    }
    // Made the front document before styling, so a lookup through the front document would give 30
    // in the sizes below.
    host::SetFrontDocument(front);
    // No style may match a key here, otherwise the default would not be asked for.
    LabelStyles().clear();
    MakeLabel({u"A", u"\rB"});
    Style();
    EXPECT_EQ(PointSizes(), (std::vector<double>{9, 9, 9, 9}));
    EXPECT_EQ(FamilyAt(0), PMString("Times"));
}

TEST_F(LabelStyling, CentringCoversEveryParagraph) {
    LabelStyles() = {OwnFont("key0", 8)};
    MakeLabel({u"A", u"\rBC", u"\rD"});
    InterfacePtr<ITextModel> model(fStory, UseDefaultIID());
    EXPECT_EQ(Labeller().allignCenter(model, 0, model->TotalLength() - 1, 1), kSuccess);
    // These are the first characters of the three paragraphs: A at 0, B at 2 and D at 5.
    for (int32 p : {0, 2, 5}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Effective(p, kTextAttrAlignmentBoss).fInt, host::text::kAlignCenter);
        EXPECT_EQ(Effective(p, kTextAttrParaOptionBoss).fInt, 0);
    }
}

// The line's font is applied as a whole or not at all. When the point size object cannot be made,
// neither the other attributes nor a colour may be left behind, and only the root styles applied
// to the line remain.
TEST_F(LabelStyling, AnAttributeThatCannotBeMadeLeavesTheRootStyles) {
    LabelStyles() = {OwnFont("key0", 8)};
    MakeLabel({u"AB"});
    // Both counts are taken after the label is made, so any change comes from Style() alone.
    const int32 colours = ColourCount();
    const int32 attrCommands = Processor().ProcessedCount(kApplyTextAttrCmdBoss);
    host::FailCreateObject(kTextAttrPointSizeBoss);
    Style();
    host::ClearObjectFaults();
    EXPECT_EQ(Processor().ProcessedCount(kApplyTextAttrCmdBoss), attrCommands) << "nothing of the line's font";
    EXPECT_EQ(ColourCount(), colours) << "no colour is made for it";
    EXPECT_EQ(PointSizes(), (std::vector<double>{12, 12, 12}));
    EXPECT_EQ(CharStyleAt(0), RootCharStyle());

    // Centring without its attribute objects does nothing either.
    host::FailCreateObject(kTextAttrAlignmentBoss);
    InterfacePtr<ITextModel> model(fStory, UseDefaultIID());
    // Unlike the line styling, which is checked only by its effect, centring also reports the
    // failure to its caller.
    EXPECT_NE(Labeller().allignCenter(model, 0, 2, 1), kSuccess);
    host::ClearObjectFaults();
    EXPECT_NE(Effective(0, kTextAttrAlignmentBoss).fInt, host::text::kAlignCenter);
}

// Whichever attribute object cannot be made, that one line keeps the root
// styles over its whole range and the other line is styled in full.
TEST_F(LabelStyling, AFailedAttributeCostsOnlyItsOwnLine) {
    LabelStyles() = {OwnFont("key0", 8), OwnFont("key1", 20)};
    MakeLabel({u"AB", u"\rCD"});
    host::ClearObjectFaults();
    // A run without faults counts the objects that styling creates. The loop then lets each of
    // them fail once.
    Style();
    const int32 objects = host::CreateObjectCalls();
    ASSERT_GE(objects, 8) << "four attributes for each line";
    for (int32 k = 1; k <= objects; ++k) {
        SCOPED_TRACE(k);
        // A new label for each round, since one styled in an earlier round would already show the
        // sizes 8 and 20.
        MakeLabel({u"AB", u"\rCD"});
        const int32 colours = ColourCount();
        host::ClearObjectFaults();
        // Armed only after MakeLabel, so that k counts the objects made by Style() in the same
        // order as in the counting run.
        host::FailNthCreateObject(k);
        Style();
        host::ClearObjectFaults();
        const std::vector<double> sizes = PointSizes();
        // Positions 0 and 3 are the first characters of the two lines and stand for the whole
        // line. Comparing the two flags for inequality means that exactly one is true.
        const bool firstStyled = sizes[0] == 8, secondStyled = sizes[3] == 20;
        EXPECT_NE(firstStyled, secondStyled) << "exactly one line fell back";
        // Positions 0 to 2 are A, B and the return, 3 to 5 are C, D and the final end. Each group
        // must be uniform, so a line is not left half styled.
        EXPECT_EQ(sizes, (std::vector<double>{sizes[0], sizes[0], sizes[0], sizes[3], sizes[3], sizes[3]}));
        // A colour only for the line that was styled, and none when the
        // label's colour is there already.
        EXPECT_LE(ColourCount(), colours + 1);
    }
}

namespace {
// A labelling run over an image whose name gives barcode digits.
class LabelStylingRun : public TagwiseDocFixture {
protected:
    // Builds its document in the temporary folder: a copy of an image under the name 4711.png and
    // a one-page document with a frame that refers to it. The base has to run first because fTemp
    // comes from it.
    void SetUp() override {
        TagwiseDocFixture::SetUp();
        const std::string images = twtest::FixturePath("catalogue/images/");
        std::ifstream in(images + "chair.png", std::ios::binary);
        // The output stream is a temporary that closes at the end of the statement, so the file is
        // completely written before the document is loaded. The same holds for doc.json below.
        std::ofstream(fTemp + "/4711.png", std::ios::binary) << in.rdbuf();
        std::ofstream(fTemp + "/doc.json") << R"({ "name": "Barcode label", "pageSize": [420, 595],
            "spreads": [ { "pages": [ {} ], "items": [
              { "type": "frame", "bounds": [40, 60, 200, 180], "image": { "file": "4711.png" } } ] } ] })";
        std::string error;
        fDoc = host::LoadDocumentJson(fTemp + "/doc.json", &error);
        ASSERT_NE(fDoc, nullptr) << error;
        fDB = fDoc->GetDocumentDataBase();
        host::SetFrontDocument(fDoc);
        // The preferences are fetched again so that the test changes those of the document just
        // loaded.
        fPrefs.reset(TWTGUtils::QueryPrefs(fDoc));
    }
};
}  // namespace

// The barcode sits in the label as an anchored object, so its paragraph holds a character that is
// not ordinary line text. Ranges that ignored it would slip, and the scale line would start in the
// wrong place.
TEST_F(LabelStylingRun, LinesAfterAnInlineBarcodeKeepTheirOwnParagraphs) {
    ChangePrefs([](ITWTGPrefs* p) {
        p->SetShowFilename(kTrue);
        p->SetShowScale(kTrue);
        // The other entries are switched off through their setters, so the label holds just the
        // file name, the barcode and the scale.
        for (auto off : {&ITWTGPrefs::SetShowPath, &ITWTGPrefs::SetShowLinkStatus, &ITWTGPrefs::SetShowLastMod,
                         &ITWTGPrefs::SetShowResolution, &ITWTGPrefs::SetShowSize, &ITWTGPrefs::SetShowComment})
            (p->*off)(kFalse);
        // The barcode digits come from the file name, split at the dot.
        p->SetUseSubString(kTrue);
        p->SetUseSubStringDelimeter(kTrue);
        p->SetSubStringDelimeter(PMString("."));
        p->setUseI25Barcode(kTrue);
        // Name, barcode, scale: the barcode has to stand between two text lines, so that the line
        // after it can be checked. The styles below use the same keys.
        p->setLabelStrings({PMString(kTWTGFileNameStringKey), PMString(kTWTGUseBarcodeStringKey),
                            PMString(kTWTGShowScaleKey)});
        p->setLabelStyles({OwnFont(kTWTGFileNameStringKey, 8), OwnFont(kTWTGUseBarcodeStringKey, 10),
                           OwnFont(kTWTGShowScaleKey, 20)});
    });
    ASSERT_EQ(Run(1), 0);
    const UID frame = Frames()[0];
    const std::u16string text = LabelText(frame);
    // U+FFFC is the object replacement character, which marks the place of an inline object in
    // text. The name and its return take positions 0 to 8, so the anchor is at 9 and the return
    // after it at 10.
    const size_t anchor = text.find(u'\xFFFC');
    ASSERT_NE(anchor, std::u16string::npos) << "the barcode is anchored in the label";
    ASSERT_EQ(text.substr(0, anchor), u"4711.png\r");

    InterfacePtr<IStoryAttributes> attrs(fDB, Facts(frame)->GetLabelStoryUID(), UseDefaultIID());
    auto size = [&](size_t position) {
        host::text::AttrValue v;
        attrs->GetEffective(static_cast<int32>(position), kTextAttrPointSizeBoss, &v);
        return v.fReal;
    };
    for (size_t i = 0; i < anchor; ++i) EXPECT_EQ(size(i), 8) << i;
    EXPECT_EQ(size(anchor + 1), 10) << "the return that ends the barcode paragraph";
    // The loop runs up to and including text.size(), one past the last character, so the final
    // paragraph end is checked as well.
    for (size_t i = anchor + 2; i <= text.size(); ++i) EXPECT_EQ(size(i), 20) << i << ", the scale line to its end";
}
