// The deterministic composer: glyph advances, line heights and breaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentFixtures.h"
#include "ids/HostClassIDs.h"
#include "object/DataBase.h"
#include "text/IStyleNameTable.h"
#include "text/StoryImpl.h"
#include "text/TextComposer.h"
#include "text/TextStory.h"
#include "text/TextStyles.h"

namespace {

using host::text::AttrSet;
using host::text::AttrValue;

class TextComposer : public twtest::DocumentFixture {
protected:
    host::text::StoryImpl* Story(const std::u16string& text) {
        UID uid = host::CreateStory(fDB);
        host::text::StoryImpl* s = host::text::StoryOf(fDB, uid);
        EXPECT_NE(s, nullptr);
        if (s) s->Insert(0, text);
        return s;
    }
    static void Size(host::text::StoryImpl* s, int32 start, int32 len, double points) {
        AttrSet a;
        a.Set(AttrValue::OfReal(kTextAttrPointSizeBoss, points));
        s->ApplyAttributes(start, len, a, IID_ICHARATTRIBUTES, false);
    }
    std::vector<ComposedLine> Compose(host::text::StoryImpl* s, PMReal column) {
        return host::text::ComposeStory(fDB, *s, column);
    }
};

struct Expect {
    int32 count;
    double width, height;
};

void ExpectLines(const std::vector<ComposedLine>& got, const std::vector<Expect>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].GetCharCount(), want[i].count) << "line " << i;
        EXPECT_NEAR(got[i].GetWidth(0), want[i].width, 1e-9) << "line " << i;
        EXPECT_NEAR(got[i].GetHeight(), want[i].height, 1e-9) << "line " << i;
    }
}

// Arial Regular 12 pt (the root paragraph style): 6 points a glyph, lines 14.4 high.
TEST_F(TextComposer, BreaksAtBlanksWithinTheColumn) {
    struct Case {
        const char16_t* text;
        double column;
        std::vector<Expect> lines;
    };
    const Case cases[] = {
        {u"", 100, {{1, 0, 14.4}}},
        {u"abc", 100, {{4, 18, 14.4}}},
        {u"aa bb cc", 30, {{6, 30, 14.4}, {3, 12, 14.4}}},   // "aa bb " fits exactly; its blank takes no width
        {u"aa bb cc", 29.9, {{3, 12, 14.4}, {3, 12, 14.4}, {3, 12, 14.4}}},
        {u"abcdefgh xy", 20, {{9, 48, 14.4}, {3, 12, 14.4}}},  // a long word stays whole, wider than the column
        {u"a\r\rbc", 100, {{2, 6, 14.4}, {1, 0, 14.4}, {3, 12, 14.4}}},
        {u"  a", 100, {{4, 18, 14.4}}},  // leading blanks take their width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        ExpectLines(Compose(Story(c.text), c.column), c.lines);
    }
}

TEST_F(TextComposer, LineIsAsHighAsItsLargestSize) {
    host::text::StoryImpl* s = Story(u"ab cd");
    Size(s, 1, 1, 20);   // the b
    Size(s, 5, 1, 30);   // the paragraph end
    ExpectLines(Compose(s, 1000), {{6, 6 + 10 + 6 + 6 + 6, 36}});
    // Broken after "ab ": the first line is only as high as its own 20 points.
    ExpectLines(Compose(s, 20), {{3, 16, 24}, {3, 12, 36}});
}

TEST_F(TextComposer, AdvanceComesFromTheFontTable) {
    UIDRef ws = fDoc->GetDocWorkSpace();
    AttrSet times;
    times.Set(AttrValue::OfReal(kTextAttrPointSizeBoss, 10));
    times.Set(AttrValue::OfString(kTextAttrFontStyleBoss, PMString("Bold")));
    UID style = host::text::AddStyle(ws, IID_ICHARSTYLENAMETABLE, PMString("Heavy"), times);
    ASSERT_NE(style, kInvalidUID);
    host::text::StoryImpl* s = Story(u"ab");
    AttrSet applied;
    applied.Set(AttrValue::OfUID(kAppliedCharStyleAttr, style));
    s->ApplyAttributes(0, 1, applied, IID_ICHARATTRIBUTES, true);
    // a: Arial Bold 10 pt (0.55), b and the end: Arial Regular 12 pt.
    ExpectLines(Compose(s, 1000), {{3, 5.5 + 6, 14.4}});

    host::text::SetGlyphAdvance("Arial", "Bold", 1.0);
    ExpectLines(Compose(s, 1000), {{3, 10 + 6, 14.4}});
}

// The benchmark's hook composes stories of three short paragraphs and leaves none behind.
TEST_F(TextComposer, SmallStoriesForBenchmarks) {
    auto* db = static_cast<host::DataBase*>(fDB);
    ASSERT_EQ(host::text::ComposeSmallStories(fDB, 1, 100), 3);  // anything made once, on first use, is made now
    const size_t before = db->AllUIDs().size();
    EXPECT_EQ(host::text::ComposeSmallStories(fDB, 3, 100), 9);
    EXPECT_EQ(db->AllUIDs().size(), before);
}

}  // namespace
