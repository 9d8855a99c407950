#pragma once

#include <array>
#include <optional>

#include "platform/bytes.h"

// AES-256-CBC in the form that stored files and the servers use: the 16-byte IV, then the
// ciphertext of the plaintext with PKCS#7 padding. A key shorter than 32 bytes gives nothing.
// Encryption takes the first 32 bytes of a longer key; decryption refuses any but 32.

using AesKey = std::array<std::uint8_t, 32>;

std::optional<Bytes> AESEncrypt(ByteView plaintext, ByteView key, ByteView iv);
/// The IV is the plaintext's MD5, as on the servers: equal plaintexts encrypt alike.
std::optional<Bytes> AESEncrypt(ByteView plaintext, ByteView key);

/// Nothing for a length or a padding that no encryption gives.
std::optional<Bytes> AESDecrypt(ByteView input, ByteView key);
