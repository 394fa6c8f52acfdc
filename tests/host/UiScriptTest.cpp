// The host program's user actions, run on the test panel and dialog.
#include <gtest/gtest.h>

#include <cstdio>

#include "UIScript.h"
#include "UiTestSupport.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/ITriStateControlData.h"
#include "ui/driver/UIDriver.h"

namespace uitest {
namespace {
class UiScriptTest : public UiFixture {
protected:
    // Gives back what the script printed. On failure the output of the earlier steps is kept,
    // followed by "error: " and the reason, so a test can check both how far it ran and why it
    // stopped.
    std::string Run(const std::vector<std::string>& lines, bool* ok = nullptr) {
        char* buf = nullptr;
        size_t size = 0;
        FILE* out = open_memstream(&buf, &size);
        std::string error;
        bool done = RunUIScript(lines, out, &error);
        // The buffer and its size are dependable only after a flush or close, so the stream is
        // closed before the text is copied.
        std::fclose(out);
        std::string text(buf, size);
        // The stream allocated the buffer with malloc and leaves it to the caller to release.
        std::free(buf);
        if (ok) *ok = done;
        return done ? text : text + "error: " + error;
    }
};

TEST_F(UiScriptTest, CommandsNameWidgetsByTextNameOrIDAndAnswerWithTheStateAfter) {
    // Three ways of naming one box: its text, the sum 0x7E600 + 32, which is 0x7E620, and quoted
    // text in another case. Sums may mix decimal and hexadecimal. The comment and the empty line
    // print nothing.
    std::string out = Run({"panel show Test", "click Show frames", "click 0x7E600 + 32", "click \"show frames\"",
                           "type kNameField two words", "type 0x7E600+0x2B x", "choose 0x7E625 2", "get 0x7E623",
                           "hover 0x7E62A", "# a comment", ""});
    EXPECT_EQ(out,
              "panel show Test: shown\n"
              "click \"Show frames\": selected\n"
              "click \"Show frames\": unselected\n"
              "click \"Show frames\": selected\n"
              "type \"kNameField\": \"two words\"\n"
              "type \"kNameField\": \"x\"\n"
              "choose 0x7E625: entry 2 \"Three\"\n"
              "get 0x7E623: \"12\"\n"
              "hover \"Caption shown\": \"Tip shown\"\n");
    InterfacePtr<ITriStateControlData> box(host::ui::FindWidget(kBox), UseDefaultIID());
    // Three clicks on an unselected box leave it selected, matching the last answer printed for
    // it.
    EXPECT_EQ(box->GetState(), ITriStateControlData::kSelected);
}

TEST_F(UiScriptTest, AStepThatCannotBeCarriedOutIsAnErrorNamingItsLineAndWhy) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"click 0x7E628", "line 2: \"click 0x7E628\": 0x7E628: it is disabled"},
        {"click 0x7E627", "line 2: \"click 0x7E627\": 0x7E627: the group around it is disabled"},
        {"click 0x7E629", "line 2: \"click 0x7E629\": 0x7E629: it is hidden"},
        {"click 0x7E6FF", "line 2: \"click 0x7E6FF\": \"0x7E6FF\": it is not in the panel \"Test\""},
        {"click Show frame", "line 2: \"click Show frame\": no widget \"Show frame\" in the panel \"Test\"; near: \"Show frames\""},
        {"click 0x7E625", "line 2: \"click 0x7E625\": 0x7E625 is not a check box or button"},
        {"choose 0x7E625 3", "line 2: \"choose 0x7E625 3\": 0x7E625: entry 3 is outside the list (3 entries, from 0)"},
        {"choose 0x7E625 x", "line 2: \"choose 0x7E625 x\": choose needs the number of the entry"},
        {"type 0x7E623 40000", "line 2: \"type 0x7E623 40000\": 0x7E623: the field clamps \"40000\" to 32767 (the field takes 0 to 32767)"},
        {"type 0x7E623 lots", "line 2: \"type 0x7E623 lots\": 0x7E623: the field takes no \"lots\""},
        {"ok", "line 2: \"ok\": no dialog is open"},
        {"front 3", "line 2: \"front 3\": there are 0 open documents"},
        {"alert 4", "line 2: \"alert 4\": an alert has buttons 1 to 3"},
        {"frobnicate 1", "line 2: \"frobnicate 1\": unknown command or arguments"},
    };
    for (const Case& c : cases) {
        bool ok = true;
        // The bad step stands between a good one and a click that would work, so the case shows
        // both the line number 2 and that the script stops there.
        std::string out = Run({"panel show 0x7E600", c.line, "click 0x7E620"}, &ok);
        // Closed so that the next case shows the panel afresh, and so that no panel is open for
        // the check after the loop.
        host::ui::ClosePanel(kPanel);
        EXPECT_FALSE(ok) << c.line;
        size_t at = out.find("error: ");
        ASSERT_NE(at, std::string::npos) << out;
        // Skips the 7 characters of "error: " and tests for a prefix: searching backwards from
        // position 0 can match only at the start. The message may therefore go on after the
        // expected part.
        EXPECT_EQ(out.substr(at + 7).rfind(c.message, 0), 0u) << out;
        EXPECT_EQ(out.find("click \"Show frames\""), std::string::npos) << out;  // nothing after the bad line
    }
    bool ok = true;
    EXPECT_EQ(Run({"click Show frames"}, &ok), "error: line 1: \"click Show frames\": no widget \"Show frames\": "
                                                "no panel or dialog is open");
}

TEST_F(UiScriptTest, ADialogBlockAnswersTheNextDialogAndBadLinesStopTheScript) {
    std::string out = Run({"dialog {", "  type 0x7E630 x", "  cancel", "}"});
    EXPECT_EQ(out, "dialog: answer registered (2 lines)\n");
    // The block has not run yet; it waits for the next dialog to open. Its count of 2 lines leaves
    // out the braces.
    EXPECT_EQ(host::ui::PendingDialogAnswers(), 1);

    bool ok = true;
    // With no closing brace the block has no end, and the script fails instead of registering half
    // an answer.
    Run({"dialog {", "ok"}, &ok);
    EXPECT_FALSE(ok);
}
}  // namespace
}  // namespace uitest
