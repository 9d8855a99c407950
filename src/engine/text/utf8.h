#pragma once

#include <string_view>

namespace engine {

constexpr bool isContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Takes the first character off a text that is not empty. Malformed bytes give some character,
/// never a failure.
constexpr char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t character = following == 0 ? lead : lead & (0x3F >> following);
    for (; following > 0 && !text.empty() && isContinuationByte(text.front()); --following) {
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace engine
