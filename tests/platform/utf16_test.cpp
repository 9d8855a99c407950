/*
 * Converts text both ways between UTF-8 and UTF-16, at the edges of each encoded length and around
 * the surrogate range, and checks that malformed input becomes U+FFFD without swallowing its
 * neighbours.
 */
#include "platform/utf16.h"

#include <gtest/gtest.h>

namespace {

using namespace std::literals;
using platform::toUtf16;
using platform::toUtf8;

TEST(Utf16, KeepsTheFirstAndLastCharacterOfEveryLength) {
    // The sv suffix keeps the leading zero, where a plain C string would end.
    const auto utf8 = "\0\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000😀\U0010FFFF"sv;
    const auto utf16 = u"\0\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000😀\U0010FFFF"sv;
    EXPECT_EQ(toUtf16(utf8), utf16);
    EXPECT_EQ(toUtf8(utf16), utf8);
}

TEST(Utf16, ReplacesWhatIsMalformedAndKeepsWhatFollows) {
    const std::string malformed[] = {
        "\x80",     "\xFF",         "\xE4\xB8",     "\xF0\x9F\x98",     // Stray or cut short.
        "\xC0\x80", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80"  // No such character.
    };
    for (const std::string& bytes : malformed) {
        // A malformed sequence of one to four bytes gives a single replacement, in the middle and
        // at the end.
        EXPECT_EQ(toUtf16(bytes + "z" + bytes), u"\uFFFDz\uFFFD") << testing::PrintToString(bytes);
    }
    EXPECT_EQ(toUtf8(u"\xDC00z\xD800z\xD800"), "\uFFFDz\uFFFDz\uFFFD");
}

}  // namespace
