// The labelling job's actions file: what it accepts and the one message with
// its place for what it refuses.
#include <gtest/gtest.h>

#include "ActionsFile.h"

namespace {
using Kind = JobAction::Kind;

// The JSON parser throws on malformed text, so the cases here must be well-formed JSON that breaks
// the rules for actions. The name "a.json" is just the prefix for messages; no such file is
// opened.
bool Parse(const std::string& text, std::vector<JobAction>* actions, std::string* error) {
    return ParseActions(nlohmann::json::parse(text), "a.json", actions, error);
}

TEST(ActionsFile, EveryKindOfActionReadsWithItsArguments) {
    std::vector<JobAction> a;
    std::string error;
    ASSERT_TRUE(Parse(R"({"actions": [
        {"select": ["chair.png", "label of lamp.png#2"]},
        {"click": "0x5E2A0 + 30"}, {"type": 12, "text": "3 mm"}, {"choose": "0x9A700 + 48", "index": 1},
        {"menu": "0x5E2A0 + 4"},
        {"dialog": [{"click": "0x9A700 + 80"}, {"row": "0x9A700 + 60", "index": 2}], "end": "cancel"},
        {"alert": 2}, {"saveDialog": "r.txt"}, {"saveDialog": null}, {"script": "TwLE"},
        {"move": "chair.png", "to": [10, 20]}, {"resize": ["lamp.png"], "size": [30, 40]},
        {"delete": "chair.png"}, {"breakLink": "lamp.png"}, {"undo": 2}, {"redo": 1}]})",
                      &a, &error))
        << error;
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(a.size(), 16u);
    EXPECT_EQ(a[0].items, (std::vector<std::string>{"chair.png", "label of lamp.png#2"}));
    EXPECT_EQ(a[1].widget, "0x5E2A0 + 30");  // as written, for messages
    // A widget given as a number is turned into hexadecimal text, so 12 reads as 0xC and the field
    // is a string in both forms.
    EXPECT_EQ(a[2].widget, "0xC");
    EXPECT_EQ(a[2].text, "3 mm");
    // The same field holds the index of a choice here and the count of an undo further down.
    EXPECT_EQ(a[3].number, 1);
    EXPECT_EQ(a[5].steps.size(), 2u);
    EXPECT_EQ(a[5].steps[1].kind, Kind::kRow);
    EXPECT_EQ(a[5].end, "cancel");
    EXPECT_EQ(a[7].text, "r.txt");
    // A null file name is accepted and kept as an empty text.
    EXPECT_EQ(a[8].text, "");
    // The four letters are packed with the first in the highest byte: T, w, L, E are 54, 77, 4C,
    // 45.
    EXPECT_EQ(a[9].id, 0x54774C45u);
    // Giving "to" instead of "by" sets this flag; both fill the same pair of numbers.
    EXPECT_TRUE(a[10].absolute);
    EXPECT_EQ(a[10].y, 20);
    EXPECT_EQ(a[11].kind, Kind::kResize);
    EXPECT_EQ(a[14].number, 2);
    // The place is stored with the action, so that a failure while running can name it too.
    EXPECT_EQ(a[14].place, "/actions/14");
}

TEST(ActionsFile, AnErrorGivesOneMessageWithItsPlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The messages stand for the start of what is expected, and some stop before a longer
    // explanation. A fault in the outer object is placed at /, one in a value at its key, and one
    // in a dialog step at the step's own index.
    const Case cases[] = {
        {R"([])", "a.json: at /: expected an object with \"actions\""},
        {R"({"actions": [], "more": 1})", "a.json: at /: unknown key \"more\""},
        {R"({"actions": [{"click": "0x5E2A0 + 1"}, {"wave": 1}]})", "a.json: at /actions/1: unknown action \"wave\""},
        {R"({"actions": [{"text": "x"}]})", "a.json: at /actions/0: no action (the actions are"},
        {R"({"actions": [{"click": 1, "menu": 2}]})", "a.json: at /actions/0: one action an object"},
        {R"({"actions": [{"click": ""}]})", "a.json: at /actions/0/click: expected a name"},
        {R"({"actions": [{"click": true}]})", "a.json: at /actions/0/click: expected a name"},
        {R"({"actions": [{"type": 5}]})", "a.json: at /actions/0: \"type\" needs \"text\""},
        {R"({"actions": [{"click": 5, "text": "x"}]})", "a.json: at /actions/0: unknown key \"text\" for \"click\""},
        {R"({"actions": [{"move": "a.png", "by": [1]}]})", "a.json: at /actions/0/by: expected an array of 2 numbers"},
        {R"({"actions": [{"move": "a.png", "by": [1, 2], "to": [1, 2]}]})", "a.json: at /actions/0: \"move\" needs \"by\" or \"to\""},
        {R"({"actions": [{"resize": "a.png", "size": [0, 2]}]})", "a.json: at /actions/0/size: expected two positive"},
        {R"({"actions": [{"delete": []}]})", "a.json: at /actions/0/delete: expected at least one item"},
        {R"({"actions": [{"dialog": [{"menu": 3}], "end": "ok"}]})", "a.json: at /actions/0/dialog/0: in a dialog"},
        {R"({"actions": [{"dialog": [], "end": "maybe"}]})", "a.json: at /actions/0/end: expected \"ok\""},
        {R"({"actions": [{"alert": 4}]})", "a.json: at /actions/0/alert: an alert has buttons 1 to 3"},
        {R"({"actions": [{"undo": 0}]})", "a.json: at /actions/0/undo: expected the number of steps"},
        {R"({"actions": [{"choose": 3, "index": 1.5}]})", "a.json: at /actions/0/index: expected a whole number"},
    };
    for (const Case& c : cases) {
        std::vector<JobAction> a;
        std::string error;
        EXPECT_FALSE(Parse(c.text, &a, &error)) << c.text;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << "\n  gave: " << error;
        // Nothing is handed back on failure, even when earlier actions were valid, as with the
        // click before "wave".
        EXPECT_TRUE(a.empty());
    }
}

TEST(ActionsFile, BadJsonNamesItsLineAndColumn) {
    std::string path = ::testing::TempDir() + "/bad-actions.json", error;
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(f);
    // The colon is missing after the second "click", which stands on the third line of the file.
    std::fputs("{ \"actions\": [\n  { \"click\": 1 },\n  { \"click\" 2 }\n] }\n", f);
    std::fclose(f);
    std::vector<JobAction> a;
    EXPECT_FALSE(ReadActionsFile(path, &a, &error));
    // Checks the line number and leaves the column open.
    EXPECT_EQ(error.rfind(path + ":3:", 0), 0u) << error;
    EXPECT_FALSE(ReadActionsFile(path + ".absent", &a, &error));
    // The message from the first read must be replaced, not added to.
    EXPECT_EQ(error, path + ".absent: cannot be read");
    std::remove(path.c_str());
}
}  // namespace
