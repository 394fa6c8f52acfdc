// Composition of a story in its text frame, reached as the labeller measures
// a label: frame list, composition state, recomposing, then the lines.
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "commands/IBoolData.h"
#include "commands/IUIDData.h"
#include "ids/HostClassIDs.h"
#include "text/IComposedText.h"
#include "text/IFrameList.h"
#include "text/IFrameListComposer.h"
#include "text/ITextComposeData.h"
#include "text/ITextOptions.h"
#include "text/ITextRecomposer.h"
#include "text/TextComposer.h"
#include "text/TextStory.h"

namespace {

// Checks that a story in the fixture's one text frame is broken into lines that follow the column
// width, the text and any scripted lines. Lines() goes from the story to its frame list and
// composition state, recomposes when that state is not 0, then copies the lines out.
// RecomposeState() only reads the state, so a test that wants to see a change take effect must
// call it before Lines(), which brings the state back to 0. The last two tests do without Lines():
// one uses a story with no frame, the other looks at characters.
class TextComposition : public twtest::TextFixture {
protected:
    std::vector<ComposedLine> Lines() {
        InterfacePtr<ITextModel> model(fDB, fStory, UseDefaultIID());
        InterfacePtr<IFrameList> frames(model->QueryFrameList());
        InterfacePtr<ITextComposeData> compose(frames, UseDefaultIID());
        // Without a frame there is no column to compose into, so the answer is empty. The check
        // also keeps the frame index used below from becoming -1.
        if (!frames || !compose || frames->GetFrameCount() <= 0) return {};
        if (compose->GetRecomposeState() != 0) {
            InterfacePtr<IFrameListComposer> composer(frames, UseDefaultIID());
            InterfacePtr<ITextRecomposer> recomposer(compose, UseDefaultIID());
            composer->RecomposeThruNthFrame(-1);
            recomposer->RecomposeThruFrameIndex(frames->GetFrameCount() - 1);
        }
        EXPECT_EQ(compose->GetRecomposeState(), 0);
        InterfacePtr<IComposedText> text(compose->GetComposedTextRef(), UseDefaultIID());
        std::vector<ComposedLine> out;
        auto it = text ? text->NewLineIterator() : nullptr;
        // Lines are copied by value, so the result does not depend on the iterator after the
        // return.
        for (const ComposedLine* l = it ? it->GetFirstLine(0, 0) : nullptr; l; l = it->GetNextLine()) out.push_back(*l);
        return out;
    }
    int32 RecomposeState() {
        InterfacePtr<ITextComposeData> compose(fDB, fStory, UseDefaultIID());
        return compose->GetRecomposeState();
    }
};

// The frame is 104 wide with insets of 2: a 100-point column, 16 glyphs of Arial 12 pt.
TEST_F(TextComposition, LinesFillTheFramesColumn) {
    ASSERT_EQ(Insert(u"aaaaaaaa bbbbbbb cc", 0), kSuccess);
    std::vector<ComposedLine> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // 8 letters, a space, 7 letters and the trailing space make 17 characters. The trailing space
    // is left out of the width: 16 glyphs of 6 points are 96.
    EXPECT_EQ(lines[0].GetCharCount(), 17);
    EXPECT_DOUBLE_EQ(lines[0].GetWidth(0), 96);
    EXPECT_EQ(lines[1].GetCharCount(), 3);
    EXPECT_DOUBLE_EQ(lines[1].GetHeight(), 14.4);
    EXPECT_EQ(RecomposeState(), 0);

    // A wider frame composes again, to one line.
    host::layout::Resize(fDB, fFrame, 200, 200);
    // The column is now 200 - 4 = 196 points, room for 32 glyphs, and the text has 19 characters.
    EXPECT_NE(RecomposeState(), 0);
    EXPECT_EQ(Lines().size(), 1u);
    // So does a change of the text.
    ASSERT_EQ(Insert(u"x", 0), kSuccess);
    EXPECT_NE(RecomposeState(), 0);
}

TEST_F(TextComposition, TestsCanScriptTheLines) {
    host::text::SetScriptedLines(StoryRef(), {ComposedLine(0, 0, 50, 10), ComposedLine(0, 3, 20, 12)});
    std::vector<ComposedLine> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].GetCharCount(), 0);
    EXPECT_DOUBLE_EQ(lines[1].GetWidth(0), 20);
    host::text::ClearScriptedLines(StoryRef());
    // The story has no text of its own, and its final paragraph end alone composes to one line.
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(TextComposition, StoryWithoutFrameHasNoLines) {
    UID loose = host::CreateStory(fDB);
    InterfacePtr<ITextModel> model(fDB, loose, UseDefaultIID());
    InterfacePtr<IFrameList> frames(model->QueryFrameList());
    ASSERT_TRUE(frames);
    // The frame list exists even with no frames, so callers have to test the count and not just
    // the pointer.
    EXPECT_EQ(frames->GetFrameCount(), 0);
    InterfacePtr<IComposedText> text(fDB, loose, UseDefaultIID());
    EXPECT_EQ(text->NewLineIterator(), nullptr);
}

TEST_F(TextComposition, TypographersQuotesCurlInsertedQuotes) {
    InterfacePtr<ITextOptions> options(fDoc->GetDocWorkSpace(), UseDefaultIID());
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->GetTypographersQuotes()) << "on in a new document";
    ASSERT_EQ(Insert(u"\"it's\"", 0), kSuccess);
    EXPECT_EQ(Text(), u"\u201Cit\u2019s\u201D");

    InterfacePtr<ICommand> off(CmdUtils::CreateCommand(kTypographersQuotesCmdBoss));
    InterfacePtr<IUIDData> ws(off, UseDefaultIID());
    InterfacePtr<IBoolData> on(off, UseDefaultIID());
    ASSERT_TRUE(off && ws && on);
    ws->Set(fDoc->GetDocWorkSpace());
    on->Set(kFalse);
    ASSERT_EQ(CmdUtils::ProcessCommand(off), kSuccess);
    EXPECT_FALSE(options->GetTypographersQuotes());
    // Length() - 1 is 6 here, the place just before the final paragraph end. The quotes curled
    // earlier stay as they are, since the option acts on text as it is inserted.
    ASSERT_EQ(Insert(u" \"x\"", Length() - 1), kSuccess);
    EXPECT_EQ(Text(), u"\u201Cit\u2019s\u201D \"x\"");
}

}  // namespace
