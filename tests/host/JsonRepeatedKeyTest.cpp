// A key given twice in one object of a user's JSON file is refused with its
// place: the parser would keep one of the two without a word, and the file
// would do only one of the things it says.
#include <gtest/gtest.h>

#include "json/JsonText.h"

namespace {

TEST(JsonRepeatedKey, ASecondKeyOfAnObjectIsRefusedAtItsPlace) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;  // "" when it parses
    };
    const Case cases[] = {
        {"an action twice", "{\"actions\": [{\"click\": \"Last modified\",\n  \"click\": \"Shown\"}]}",
         "f.json:2:3: \"click\" is given twice in one object"},
        {"the top level twice", R"({"actions": [], "actions": []})", "f.json:1:17: \"actions\" is given twice in one object"},
        {"the same key written with an escape", R"({"actions": [], "act\u0069ons": []})",
         "f.json:1:17: \"actions\" is given twice in one object"},
        {"deep inside", R"({"a": [{"b": {"c": 1, "d": {"e": 2, "e": 3}}}]})", "f.json:1:37: \"e\" is given twice"},
        {"a long key, quoted cut", "{\"" + std::string(500, 'k') + "\": 1, \"" + std::string(500, 'k') + "\": 2}",
         "\"" + std::string(100, 'k') + "\xE2\x80\xA6\" is given twice"},
        {"the same key in sibling objects", R"([{"click": "A"}, {"click": "B"}])", ""},
        {"a key and a nested object's key", R"({"items": {"items": {"items": 1}}})", ""},
        {"a value equal to a key", R"({"click": "click", "type": "click"})", ""},
        {"keys that differ by case", R"({"Click": 1, "click": 2})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json out;
        std::string message;
        EXPECT_EQ(host::ParseJsonText(c.text, "f.json", &out, &message), c.message.empty()) << message;
        if (!c.message.empty()) {
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

}  // namespace
