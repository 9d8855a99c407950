/*
 * Masks bytes with a repeating key, and prints bytes for debugging.
 */
#include "util/codec/byte_tools.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/log.h"

std::uint8_t* strxor(std::span<std::uint8_t> buffer, ByteView key) {
    // An empty key leaves the buffer as it is, and would otherwise mean a division by zero. A
    // second call with the same key restores the buffer.
    if (!key.empty()) {
        for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] ^= key[i % key.size()];
    }
    return buffer.data() + buffer.size();
}

void hexdump(ByteView bytes) {
    constexpr std::size_t lineSize = 16;
    for (std::size_t offset = 0; offset < bytes.size(); offset += lineSize) {
        std::string numbers, characters;
        for (const int byte : bytes.subspan(offset, std::min(lineSize, bytes.size() - offset))) {
            numbers += platform::format("%02x ", byte);
            characters += std::isprint(byte) ? static_cast<char>(byte) : '.';
        }
        // 48 is 16 times the three characters of a byte, so a short last line keeps its right-hand
        // column in place.
        std::printf("%06zx: %-48s %s\n", offset, numbers.c_str(), characters.c_str());
    }
}

void bp(ByteView bytes) {
    for (const int byte : bytes) std::printf("%x", byte);
    std::putchar('\n');
}
