#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"

// Scripts are stored compressed, then encrypted under the asset key.

/// Takes both steps, as the packer does. Nothing for content that is too large to read back.
std::optional<Bytes> encodeStoredFile(ByteView content);

/// Undoes the steps that the values `enable_asset_encrypt` and `enable_asset_compress` switch on.
/// Nothing for damaged data or a wrong key.
std::optional<Bytes> decodeStoredFile(Bytes stored);

/// The file's bytes as they are stored. One that cannot be read leaves a warning in the log.
std::optional<Bytes> readStoredFile(const std::string& path);

/// The decoded text of the file at a real path, up to its first zero byte. Empty on any failure.
std::string decryptFile(const std::string& path);
