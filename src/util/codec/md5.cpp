/*
 * Wraps OpenSSL's digest context: the constructor starts it, `add` feeds it and `finish` closes
 * it. After `finish` the object takes no more bytes, as nothing starts the context again.
 */
#include "util/codec/md5.h"

#include <openssl/evp.h>

Md5::Md5() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
}

void Md5::add(ByteView bytes) {
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
}

Md5::Digest Md5::finish() {
    Digest digest{};
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    return digest;
}

Md5::Digest md5(ByteView bytes) {
    Md5 digest;
    digest.add(bytes);
    return digest.finish();
}

std::string toHex(ByteView bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // High half first: 0x3a becomes "3a".
    for (const std::uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}
