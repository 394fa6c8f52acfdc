// JSON read from a user's file is refused, with the place, when it nests
// deeper than any reader walks or holds more values than its parsed tree
// may cost; brackets and commas inside strings do not count.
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

TEST(JsonNesting, MoreValuesThanTheLimitAreRefusedWhereTheyPassIt) {
    // The values of an array of numbers: the array and one for each number.
    auto numbers = [](size_t n) {
        std::string text = "[";
        for (size_t i = 0; i < n; ++i) text += i ? ",0" : "0";
        return text + "]";
    };
    const size_t limit = host::kMaxJsonValues;
    nlohmann::json out;
    std::string message;
    EXPECT_FALSE(host::ParseJsonText(numbers(limit), "f.json", &out, &message));
    // Refused at the comma before the value too many (the array's own value
    // and the first number come first), so every text of fewer is parsed.
    EXPECT_EQ(message, "f.json:1:" + std::to_string(2 * (limit - 1) + 1) + ": more than " + std::to_string(limit) +
                           " values (numbers, texts, arrays and objects)");
    // Empty objects, the costliest values for their bytes, count twice.
    std::string objects = "[";
    for (size_t i = 0; i < limit / 2; ++i) objects += i ? ",{}" : "{}";
    EXPECT_FALSE(host::ParseJsonText(objects + "]", "f.json", &out, &message));
    // Commas in a text are its own.
    EXPECT_TRUE(host::ParseJsonText("[\"" + std::string(limit + 10, ',') + "\"]", "f.json", &out, &message)) << message;
}

}  // namespace
