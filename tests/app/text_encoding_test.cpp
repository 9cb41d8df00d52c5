// Telling UTF-8 from the 8-bit code page, and bringing the latter to UTF-8.

#include "app/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace brisko {
namespace {

TEST(TextEncoding, WellFormedUtf8) {
    struct Case {
        const char* what;
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII with controls", "Length,m,ft,3.28\r\n\t", true},
        {"two bytes", "\xC2\xB5m", true},
        {"three bytes", "\xE2\x80\xAF", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"the largest code point", "\xF4\x8F\xBF\xBF", true},
        {"the byte-order mark", "\xEF\xBB\xBF", true},
        {"a Latin-1 byte", "\xB5m", false},
        {"a Latin-1 letter before ASCII", "caf\xE9", false},
        {"a lone continuation byte", "\x80", false},
        {"a truncated sequence at the end", "ab\xE2\x80", false},
        {"a sequence cut by ASCII", "\xE2\x80x", false},
        {"an overlong two-byte form", "\xC0\xAF", false},
        {"an overlong three-byte form", "\xE0\x80\xAF", false},
        {"an overlong four-byte form", "\xF0\x80\x80\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a lead byte F5", "\xF5\x80\x80\x80", false},
        {"0xFF", "\xFF", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.what;
}

TEST(TextEncoding, WesternCodePageToUtf8) {
    struct Case {
        std::string latin1;
        std::string utf8;
    };
    const Case cases[] = {
        {"", ""},
        {"meter (m)", "meter (m)"},
        {"\xB5m", "\xC2\xB5m"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\xFF\xA0", "\xC3\xBF\xC2\xA0"},
        {"\x80", "\xE2\x82\xAC"},         // euro sign
        {"\x89", "\xE2\x80\xB0"},         // per mille sign
        {"\x9F", "\xC5\xB8"},             // Y with diaeresis
        {"\x81\x8D", "\xC2\x81\xC2\x8D"}, // unassigned: kept as Latin-1
    };
    for (const Case& c : cases) {
        const std::string utf8 = Latin1ToUtf8(c.latin1);
        EXPECT_EQ(utf8, c.utf8);
        EXPECT_TRUE(IsValidUtf8(utf8));
    }
    // Every byte gives well-formed UTF-8.
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_TRUE(IsValidUtf8(Latin1ToUtf8(all)));
}

} // namespace
} // namespace brisko
