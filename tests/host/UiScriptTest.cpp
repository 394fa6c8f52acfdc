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
    std::string Run(const std::vector<std::string>& lines, bool* ok = nullptr) {
        char* buf = nullptr;
        size_t size = 0;
        FILE* out = open_memstream(&buf, &size);
        std::string error;
        bool done = RunUIScript(lines, out, &error);
        std::fclose(out);
        std::string text(buf, size);
        std::free(buf);
        if (ok) *ok = done;
        return done ? text : text + "error: " + error;
    }
};

TEST_F(UiScriptTest, CommandsDriveThePanelWithIDsWrittenAsInTheResourceFile) {
    std::string out = Run({"panel show 0x7E600", "click 0x7E600 + 32", "click 0x7E600+32", "click 0x7E628",
                           "type 0x7E600 + 0x2B two words", "choose 0x7E625 2", "hover 0x7E62A", "# a comment", ""});
    EXPECT_EQ(out,
              "panel show 0x7E600: done\n"
              "click 0x7E620: done\n"
              "click 0x7E620: done\n"
              "click 0x7E628: ignored\n"
              "type 0x7E62B: done\n"
              "choose 0x7E625: done\n"
              "hover 0x7E62A: \"Image layer\"\n");
    EXPECT_EQ(PanelHeard().size(), 4u);
    InterfacePtr<ITriStateControlData> box(host::ui::FindWidget(kBox), UseDefaultIID());
    EXPECT_EQ(box->GetState(), ITriStateControlData::kUnselected);
}

TEST_F(UiScriptTest, ADialogBlockAnswersTheNextDialogAndBadLinesStopTheScript) {
    std::string out = Run({"dialog {", "  type 0x7E630 x", "  cancel", "}"});
    EXPECT_EQ(out, "dialog: answer registered (2 lines)\n");
    EXPECT_EQ(host::ui::PendingDialogAnswers(), 1);

    bool ok = true;
    Run({"dialog {", "ok"}, &ok);
    EXPECT_FALSE(ok);
    out = Run({"menus", "frobnicate 1", "click 0x7E620"}, &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(out.find("\"frobnicate 1\""), std::string::npos) << out;
    EXPECT_EQ(out.find("click"), std::string::npos) << out;  // nothing after the bad line
}
}  // namespace
}  // namespace uitest
