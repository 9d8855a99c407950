#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/bytes.h"

struct evp_md_ctx_st;

/// The MD5 digest of bytes that arrive in pieces.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    void add(ByteView bytes);
    Digest finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

Md5::Digest md5(ByteView bytes);

/// Two lower-case hexadecimal digits for each byte.
std::string toHex(ByteView bytes);
