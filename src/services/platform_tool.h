#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

/// The codecs in the forms that scripts and requests want, and the way to ask the Java side for
/// anything. A text result is empty on failure. The codecs are safe on any thread.
class PlatformTool {
public:
    /// What `doAction` answers when the Java side does not.
    static constexpr std::string_view failedAction = "FAIL";

    /// Sends one JSON request to the Java side and waits for its answer.
    static std::string doAction(const std::string& json);

    static std::string md5sum(ByteView bytes);
    static std::string md5sum(std::string_view text) { return md5sum(asBytes(text)); }
    /// The digest of a logical file as it is stored.
    static std::string md5filecoded(const std::string& name, const std::string& type);
    /// The digest of a logical file decrypted, but not inflated, up to its first zero byte: that
    /// is how the digests that the servers send are made.
    static std::string md5file(const std::string& name, const std::string& type);

    static std::string base64_encode(std::string_view text);
    static std::string base64_decode(std::string_view text);
    static std::string base64_encode2(std::string_view text) { return base64_encode(text); }
    static std::string base64_decode2(std::string_view text) { return base64_decode(text); }

    static std::string aes_encrypt_base64_encode(ByteView plaintext, ByteView key);
    static std::string aes_encrypt_base64_encode(std::string_view plaintext, std::string_view key);
    static std::optional<Bytes> base64_decode_aes_decrypt(std::string_view text, ByteView key);
    static std::string base64_decode_aes_decrypt(std::string_view text, std::string_view key);
};

/// Asks the Java side for the distribution channel, and stores its name and id.
void reloadChannel();

/// The device's identifier.
std::string getCFUUID();
