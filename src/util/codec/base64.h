#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace base64 {

struct encoder {
    /// The standard alphabet, with a line feed after every 72 characters and one at the end.
    static std::string encode2(ByteView bytes);
};

/// Skips whatever is outside the alphabet, and never fails.
std::string decode(std::string_view text);

}  // namespace base64

/// Decodes as the servers do: stops at a zero byte, skips whatever else is outside the alphabet,
/// and fails only for a lone '=' after the first character of a group.
std::optional<Bytes> php_base64_decode_ex(std::string_view text);
