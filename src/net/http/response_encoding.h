#pragma once

#include <string>
#include <string_view>

#include "platform/bytes.h"

/// What the game API did to a response's body, as the response's headers tell.
struct ResponseEncoding {
    /// Notes what one header line announces, if anything.
    void readHeader(std::string_view line);
    /// Decrypts, then inflates. Empty when either fails, or the length is beyond reason.
    std::string decode(std::string body, ByteView key) const;

    bool m_response_enc = false;
    int m_response_length = 0;  ///< When inflated. The body is compressed if this is positive.
};
