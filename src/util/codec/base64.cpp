/*
 * Encodes with libb64 and decodes in two ways: through libb64, or with a loop of its own that can
 * refuse its input. The libb64 paths share `inSteps`, and the codec state passed to it carries
 * unfinished groups from one step to the next.
 */
#include "util/codec/base64.h"

extern "C" {
#include <b64/cdecode.h>
#include <b64/cencode.h>
}

#include <array>

namespace {

// Encoding 1024 bytes gives about 1366 characters and 19 line feeds, which fits the 2048 of a
// `Scratch`.
constexpr std::size_t stepSize = 1024;

/// What one step can give, line feeds included.
using Scratch = std::array<char, 2 * stepSize>;

/// Feeds one of libb64's block functions, which count in ints.
template <class State>
std::string inSteps(std::string_view input, int (*block)(const char*, int, char*, State*),
                    State& state) {
    std::string output;
    Scratch scratch;
    while (!input.empty()) {
        const std::string_view step = input.substr(0, stepSize);
        output.append(scratch.data(),
                      block(step.data(), static_cast<int>(step.size()), scratch.data(), &state));
        input.remove_prefix(step.size());
    }
    return output;
}

/// Negative outside the alphabet.
int valueOf(char character) {
    if (character >= 'A' && character <= 'Z') return character - 'A';
    if (character >= 'a' && character <= 'z') return character - 'a' + 26;
    if (character >= '0' && character <= '9') return character - '0' + 52;
    if (character == '+') return 62;
    return character == '/' ? 63 : -1;
}

}  // namespace

std::string base64::encoder::encode2(ByteView bytes) {
    base64_encodestate state;
    base64_init_encodestate(&state);
    std::string text = inSteps(asText(bytes), base64_encode_block, state);
    // The last one or two bytes may still wait in the state. This writes them with their padding
    // and the final line feed, so it must follow the last step.
    Scratch end;
    text.append(end.data(), base64_encode_blockend(end.data(), &state));
    return text;
}

std::string base64::decode(std::string_view text) {
    base64_decodestate state;
    base64_init_decodestate(&state);
    return inSteps(text, base64_decode_block, state);
}

std::optional<Bytes> php_base64_decode_ex(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int placeInGroup = 0;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        // A run of '=' here fails too, at its last sign, which no other '=' follows.
        if (text[i] == '=' && placeInGroup == 1 && !text.substr(i).starts_with("==")) return {};
        const int value = valueOf(text[i]);
        if (value < 0) continue;
        bits = bits << 6 | value;
        // The first character of a group completes no byte; the next three shift by 4, 2 and 0.
        // For "TWFu", 'T' is 19 and 'W' is 22: (19 << 6 | 22) >> 4 is 77, an 'M'. Older bits are
        // cut off by the cast.
        if (placeInGroup > 0) {
            bytes.push_back(static_cast<std::uint8_t>(bits >> (6 - 2 * placeInGroup)));
        }
        placeInGroup = (placeInGroup + 1) % 4;
    }
    return bytes;
}
