/*
 * Converts content to its stored form and back, the way back taking the steps in reverse order.
 */
#include "services/resource/stored_file.h"

#include "engine/io/file_utils.h"
#include "services/app_information.h"
#include "util/codec/zip.h"
#include "util/strings.h"

std::optional<Bytes> encodeStoredFile(ByteView content) {
    const auto compressed = zip_compress(content);
    if (!compressed) return {};
    // Encrypting comes last, because encrypted bytes hardly compress.
    return AESEncrypt(*compressed, AppInformation::getInstance()->generate_key());
}

std::optional<Bytes> decodeStoredFile(Bytes stored) {
    const AppInformation& app = *AppInformation::getInstance();
    // A step that is switched off passes the bytes on untouched, so with both off the input comes
    // back as it is.
    std::optional<Bytes> content = std::move(stored);
    if (app.getValue("enable_asset_encrypt") == "1") {
        content = AESDecrypt(*content, app.generate_key());
    }
    // `content` is empty here if decrypting failed, and there is then nothing to inflate.
    if (content && app.getValue("enable_asset_compress") == "1") content = zip_uncompress(*content);
    return content;
}

std::optional<Bytes> readStoredFile(const std::string& path) {
    auto stored = engine::FileUtils::getFileData(path);
    if (!stored) {
        AppInformation::getInstance()->log(QX_LOG_WARNING, "can not get file data of %s",
                                           path.c_str());
    }
    return stored;
}

std::string decryptFile(const std::string& path) {
    // Reads directly and not through `readStoredFile`, so a missing file adds no warning here.
    auto content = engine::FileUtils::getFileData(path);
    if (content) content = decodeStoredFile(std::move(*content));
    return content ? std::string(untilFirstZero(asText(*content))) : std::string();
}
