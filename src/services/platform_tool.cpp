/*
 * Joins the codecs into the combinations that callers need, and turns missing answers from the
 * Java side into fixed texts. The text overloads forward to the byte ones, so each combination is
 * worked out in one place. The two file digests read a stored file in the same way and differ in
 * whether they decrypt it. `reloadChannel` goes through `doAction` and writes what it learns into
 * the shared `AppInformation`.
 */
#include "services/platform_tool.h"

#include "platform/java_side.h"
#include "platform/log.h"
#include "services/app_information.h"
#include "services/resource/stored_file.h"
#include "util/codec/base64.h"
#include "util/codec/md5.h"
#include "util/strings.h"

std::string PlatformTool::doAction(const std::string& json) {
    return platform::java().doPlatformAction(json).value_or(std::string(failedAction));
}

std::string PlatformTool::md5sum(ByteView bytes) {
    return toHex(md5(bytes));
}

std::string PlatformTool::md5filecoded(const std::string& name, const std::string& type) {
    const auto stored = readStoredFile(ulvoGetRealFileName(name, type));
    // A file that cannot be read gives empty text, which differs from the digest of an empty file.
    return stored ? md5sum(*stored) : std::string();
}

std::string PlatformTool::md5file(const std::string& name, const std::string& type) {
    auto content = readStoredFile(ulvoGetRealFileName(name, type));
    // Decrypts whatever `enable_asset_encrypt` says, unlike `decodeStoredFile`. A failure empties
    // `content`, and the next line then answers empty text.
    if (content) content = AESDecrypt(*content, AppInformation::getInstance()->generate_key());
    return content ? md5sum(untilFirstZero(asText(*content))) : std::string();
}

std::string PlatformTool::base64_encode(std::string_view text) {
    return base64::encoder::encode2(asBytes(text));
}

std::string PlatformTool::base64_decode(std::string_view text) {
    return base64::decode(text);
}

std::string PlatformTool::aes_encrypt_base64_encode(ByteView plaintext, ByteView key) {
    const auto encrypted = AESEncrypt(plaintext, key);
    return encrypted ? base64::encoder::encode2(*encrypted) : std::string();
}

std::string PlatformTool::aes_encrypt_base64_encode(std::string_view plaintext,
                                                    std::string_view key) {
    return aes_encrypt_base64_encode(asBytes(plaintext), asBytes(key));
}

std::optional<Bytes> PlatformTool::base64_decode_aes_decrypt(std::string_view text, ByteView key) {
    const auto encrypted = php_base64_decode_ex(text);
    if (!encrypted) return {};
    return AESDecrypt(*encrypted, key);
}

std::string PlatformTool::base64_decode_aes_decrypt(std::string_view text, std::string_view key) {
    const auto plaintext = base64_decode_aes_decrypt(text, asBytes(key));
    // Failure and an empty plaintext look the same here. The overload that takes the key as bytes
    // keeps them apart.
    return plaintext ? std::string(asText(*plaintext)) : std::string();
}

void reloadChannel() {
    platform::log("android platform reload channel");
    const std::string answer =
        PlatformTool::doAction(R"({"action":"reloadChannel","component":"account"})");
    const std::size_t comma = answer.find(',');
    if (comma == answer.npos) return;  // As in "NOT FOUND".

    AppInformation& app = *AppInformation::getInstance();
    // Each half is stored only if it is not empty: "abc,7" sets both, ",7" keeps the old name and
    // "abc," the old id. The split is at the first comma, so "a,b,c" gives the id "b,c".
    if (comma > 0) app.app_channel_name = answer.substr(0, comma);
    if (comma + 1 < answer.size()) app.app_channel_id = answer.substr(comma + 1);
}

std::string getCFUUID() {
    return platform::java().getUUID().value_or("android_pid");
}
