#include "platform/utf16.h"

#include <bit>

namespace platform {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
/// By the length of a UTF-8 sequence, the first code point that needs it.
constexpr char32_t firstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool isIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + 0x400;
}

bool isScalar(char32_t code) {
    return code <= 0x10FFFF && !isIn(highSurrogates, code) && !isIn(lowSurrogates, code);
}

template <class Unit>
char32_t takeUnit(std::basic_string_view<Unit>& text) {
    const auto unit = static_cast<std::make_unsigned_t<Unit>>(text.front());
    text.remove_prefix(1);
    return unit;
}

char32_t takeCodePoint(std::string_view& text) {
    char32_t code = takeUnit(text);
    const int length = std::countl_one(static_cast<unsigned char>(code));
    if (length == 0) return code;
    if (length == 1 || length > 4) return replacement;

    code &= 0x7FU >> length;
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        code = code << 6 | (takeUnit(text) & 0x3F);
    }
    return code >= firstOfLength[length] && isScalar(code) ? code : replacement;
}

char32_t takeCodePoint(std::u16string_view& text) {
    const char32_t unit = takeUnit(text);
    if (isIn(highSurrogates, unit) && !text.empty() && isIn(lowSurrogates, text.front())) {
        return 0x10000 + ((unit - highSurrogates) << 10) + (takeUnit(text) - lowSurrogates);
    }
    return isScalar(unit) ? unit : replacement;
}

void append(std::u16string& text, char32_t code) {
    if (code < 0x10000) {
        text += static_cast<char16_t>(code);
        return;
    }
    text += static_cast<char16_t>(highSurrogates + ((code - 0x10000) >> 10));
    text += static_cast<char16_t>(lowSurrogates + (code & 0x3FF));
}

void append(std::string& text, char32_t code) {
    int length = 4;
    while (code < firstOfLength[length]) --length;
    const char32_t lengthMark = length == 1 ? 0 : 0xFF00U >> length;
    int shift = 6 * (length - 1);
    text += static_cast<char>(lengthMark | code >> shift);
    while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

template <class Text>
Text convert(auto source) {
    Text text;
    text.reserve(source.size());
    while (!source.empty()) append(text, takeCodePoint(source));
    return text;
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
    return convert<std::u16string>(utf8);
}

std::string toUtf8(std::u16string_view utf16) {
    return convert<std::string>(utf16);
}

}  // namespace platform
