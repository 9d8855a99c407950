#include "util/codec/aes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

#include "platform/c_handle.h"
#include "util/codec/md5.h"

namespace {

constexpr std::size_t blockSize = 16;

enum Direction { Decrypt, Encrypt };

/// Whole blocks only. `output` may be the input itself.
bool runCipher(Direction direction, ByteView key, ByteView iv, ByteView input,
               std::uint8_t* output) {
    // Only the first 32 bytes of the key are read; the callers say whether a longer one may do.
    if (key.size() < AesKey().size() || input.size() > INT_MAX) return false;
    const CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    int written = 0;
    return context &&
           EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                             direction) &&
           EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
           EVP_CipherUpdate(context.get(), output, &written, input.data(),
                            static_cast<int>(input.size()));
}

}  // namespace

std::optional<Bytes> AESEncrypt(ByteView plaintext, ByteView key, ByteView iv) {
    if (iv.size() != blockSize) return {};
    const auto padding = static_cast<std::uint8_t>(blockSize - plaintext.size() % blockSize);
    Bytes output(blockSize + plaintext.size() + padding, padding);
    const auto blocks = std::span(output).subspan(blockSize);
    std::ranges::copy(iv, output.begin());
    std::ranges::copy(plaintext, blocks.begin());
    if (!runCipher(Encrypt, key, iv, blocks, blocks.data())) return {};
    return output;
}

std::optional<Bytes> AESEncrypt(ByteView plaintext, ByteView key) {
    return AESEncrypt(plaintext, key, md5(plaintext));
}

std::optional<Bytes> AESDecrypt(ByteView input, ByteView key) {
    // Unlike encryption, decryption takes a key of exactly 32 bytes: a longer one fails at once,
    // rather than decrypting under its first 32 bytes.
    if (key.size() != AesKey().size()) return {};
    if (input.size() <= blockSize || input.size() % blockSize != 0) return {};
    const ByteView blocks = input.subspan(blockSize);
    Bytes plaintext(blocks.size());
    if (!runCipher(Decrypt, key, input.first(blockSize), blocks, plaintext.data())) return {};

    // Only the last pad byte counts: a peer may fill the others with anything.
    const std::size_t padding = plaintext.back();
    if (padding < 1 || padding > blockSize) return {};
    plaintext.resize(plaintext.size() - padding);
    return plaintext;
}
