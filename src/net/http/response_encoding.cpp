/*
 * Reads from the headers whether a body is encrypted and how long it is when inflated, then undoes
 * both steps. `readHeader` must have seen the headers before `decode` is called; a header that
 * never comes leaves its default, which means a plain body.
 */
#include "net/http/response_encoding.h"

#include <cstdlib>
#include <optional>

#include "engine/core/numbers.h"
#include "services/platform_tool.h"
#include "util/codec/zip.h"

namespace {

/// The integer after `name`, 0 without digits. Nothing when the line does not hold the name.
std::optional<int> valueAfter(std::string_view name, std::string_view line) {
    const std::size_t position = line.find(name);
    if (position == std::string_view::npos) return {};
    // `strtoll` needs the zero byte that a view lacks. It skips the blank and stops at the line
    // end, so `qx-response-length: 2048` gives 2048.
    const std::string value(line.substr(position + name.size()));
    return engine::saturate(static_cast<double>(std::strtoll(value.c_str(), nullptr, 10)));
}

}  // namespace

void ResponseEncoding::readHeader(std::string_view line) {
    if (const auto length = valueAfter("qx-response-length:", line)) m_response_length = *length;
    if (const auto enc = valueAfter("qx-response-enc:", line)) m_response_enc = *enc != 0;
}

std::string ResponseEncoding::decode(std::string body, ByteView key) const {
    // Encryption is the outer layer and comes off first. With an enc of 1 and a length of 2048,
    // the body is decrypted and then inflated to at most 2048 bytes; with a length of 0 it is
    // returned after this step.
    if (m_response_enc) body = PlatformTool::base64_decode_aes_decrypt(body, asText(key));
    if (m_response_length <= 0) return body;
    const auto inflated = inflateUpTo(asBytes(body), static_cast<std::size_t>(m_response_length));
    return inflated ? std::string(asText(*inflated)) : std::string();
}
