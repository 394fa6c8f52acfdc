// The host string's conversions, search and number forms.
#include <gtest/gtest.h>

#include <memory>

#include "base/PMString.h"
#include "base/StringTables.h"

// Checks the host string by its results: numbers to text and back, search and substrings,
// translation by key, and character encoding. The number tests run tables of cases, and a failure
// prints the input. Translation goes through string tables shared by the whole program, so that
// test adds its own entry and clears the tables at the end.
TEST(PMString, NumberForms) {
    struct Case {
        double value;
        long precision;
        short round;
        short trim;
        const char* text;
    } cases[] = {
        {1.0, -1, 0, 0, "1"},          {2.5, -1, 0, 0, "2.5"},      {0.1, -1, 0, 0, "0.1"},
        {-0.0, -1, 0, 0, "0"},         {123456789.0, -1, 0, 0, "123456789"},
        {1e-7, -1, 0, 0, "0.0000001"}, {50.0, 2, 1, 1, "50"},       {33.333, 2, 1, 1, "33.33"},
        {66.666, 2, 1, 1, "66.67"},    {12.5, 2, 1, 1, "12.5"},     {12.5, 2, 1, 0, "12.50"},
        {-0.001, 2, 1, 1, "0"},
    };
    for (const Case& c : cases) {
        PMString s;
        // Precision -1 writes the digits the value needs, without an exponent. With precision 2,
        // 12.5 gives "12.5" when trimmed and "12.50" when not, and -0.001 rounds to "0" without
        // its sign.
        s.AppendNumber(PMReal(c.value), c.precision, c.round, c.trim);
        EXPECT_EQ(s.GetUTF8String(), c.text) << c.value << " precision " << c.precision;
    }
    PMString i;
    i.AppendNumber(-42);
    i.AppendNumber(7L);
    EXPECT_EQ(i.GetUTF8String(), "-427");
}

TEST(PMString, WholeStringIntegerConversion) {
    struct Case {
        const char* text;
        int32 value;
        int32 err;
    } cases[] = {{"123", 123, 0}, {"-5", -5, 0},  {"+7", 7, 0},       {"", 0, 1},          {"12a", 0, 1},
                 {" 1", 0, 1},    {"1.5", 0, 1}, {"2147483647", 2147483647, 0}, {"2147483648", 0, 1}, {"-", 0, 1}};
    for (const Case& c : cases) {
        // Starts at -1, which is neither result, so a call that leaves err unset fails the check.
        int32 err = -1;
        EXPECT_EQ(PMString(c.text).GetAsNumber(&err), c.value) << c.text;
        EXPECT_EQ(err, c.err) << c.text;
    }
}

TEST(PMString, SearchAndSubstring) {
    PMString s("photo_001.final.tif");
    EXPECT_EQ(s.IndexOfString(PMString("_")), 5);
    EXPECT_EQ(s.IndexOfString(PMString("x")), -1);
    EXPECT_EQ(s.LastIndexOfCharacter('.'), 15);
    std::unique_ptr<PMString> a(s.Substring(6, 3));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetUTF8String(), "001");
    // A length past the end is cut to what is there: from 16, only three characters remain. A
    // start outside the string gives null instead.
    std::unique_ptr<PMString> rest(s.Substring(16, 100));
    EXPECT_EQ(rest->GetUTF8String(), "tif");
    EXPECT_EQ(std::unique_ptr<PMString>(s.Substring(-1, 2)), nullptr);
    EXPECT_EQ(std::unique_ptr<PMString>(s.Substring(99, 2)), nullptr);
    EXPECT_TRUE(PMString("ABC").IsEqual(PMString("abc"), kFalse));
    EXPECT_FALSE(PMString("ABC").IsEqual(PMString("abc"), kTrue));
}

TEST(PMString, TranslationThroughStringTables) {
    host::StringTables::Get().Add(u"0x5E2A0kTestKey", u"Translated");
    PMString key("0x5E2A0kTestKey");
    key.Translate();
    EXPECT_EQ(key.GetUTF8String(), "Translated");
    EXPECT_FALSE(key.IsTranslatable());
    PMString literal("0x5E2A0kTestKey", PMString::kNoTranslate);
    literal.Translate();
    EXPECT_EQ(literal.GetUTF8String(), "0x5E2A0kTestKey");
    // Looks the key up in the constructor, so the entry must already be in the table.
    PMString atOnce("0x5E2A0kTestKey", PMString::kTranslateDuringCall);
    EXPECT_EQ(atOnce.GetUTF8String(), "Translated");
    PMString unknown("no such key");
    unknown.Translate();
    EXPECT_EQ(unknown.GetUTF8String(), "no such key");
    host::StringTables::Get().Clear();
}

TEST(PMString, EightBitCharactersAreLatin1AndCStringIsUtf8) {
    PMString s;
    s.Append('A');
    s.Append(static_cast<char>(0xC9));
    EXPECT_EQ(s.CharCount(), 2);
    // The byte must be widened without its sign, or a signed char would give another value than
    // 0xC9.
    EXPECT_EQ(s[1], 0xC9);
    // U+00C9 takes two bytes in UTF-8, C3 89, so two characters become three bytes.
    EXPECT_STREQ(s.GrabCString(), "A\xC3\x89");
}
