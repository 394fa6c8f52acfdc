// JSON read from a user's file is refused, with the place, when it nests
// deeper than any reader walks; brackets inside strings do not count.
#include <gtest/gtest.h>

#include "json/JsonText.h"

namespace {

std::string Nested(size_t depth, const std::string& inner = "0") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonNesting, TooDeepIsRefusedAtTheFirstBracketTooDeep) {
    struct Case {
        const char* name;
        std::string text;
        bool parsed;
        std::string message;
    };
    const size_t limit = host::kMaxJsonNesting;
    const std::string quoted(5000, '[');
    const Case cases[] = {
        {"at the limit", Nested(limit), true, ""},
        {"one deeper", "\n " + Nested(limit + 1), false,
         "f.json:2:" + std::to_string(limit + 2) + ": arrays and objects nested more than 512 deep"},
        {"objects count too", std::string(limit + 1, '{') + "}", false, "arrays and objects nested more than 512 deep"},
        {"brackets in strings", "[\"" + quoted + "\", \"\\\"[[\"]", true, ""},
        {"twenty thousand deep", Nested(20000), false, "f.json:1:513: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json out;
        std::string message;
        EXPECT_EQ(host::ParseJsonText(c.text, "f.json", &out, &message), c.parsed) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

}  // namespace
