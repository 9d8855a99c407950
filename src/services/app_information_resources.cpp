// Where the stored files are, and the keys that open them.

#include <algorithm>

#include "engine/io/message_box.h"
#include "services/app_information.h"
#include "util/codec/byte_tools.h"
#include "util/file_utils.h"

namespace {

/// Modulo the size of the key table, and never negative.
int wrapped(int index) {
    return index & 255;
}

Settings::KeyIndices wrapped(Settings::KeyIndices indices) {
    for (int& index : indices) index = wrapped(index);
    return indices;
}

}  // namespace

std::string ulvoGetRealFileName(const std::string& name, const std::string& type) {
    return AppInformation::getInstance()->getRealFileName(name, type);
}

std::string QXFileUtils::getActualFullPathFromRelativePath(const std::string& name) {
    return ulvoGetRealFileName(name, "asset");
}

std::string AppInformation::getRealFileName(const std::string& name, const std::string& type) {
    if (!search_file_from_reslib) return getRealFileNameInDevMode(name, type);
    if (name.starts_with('/')) return name;
    if (!name.empty()) {
        const auto row = reslibDb.find(currentVersion, type, name);
        if (!row) log(QX_LOG_DEBUG, "ERROR in getRealFileName: %s", reslibDb.getError().c_str());
        if (row && !row->url.empty())
            return rootOf(row->isload) + ResourceLibrary::folder + row->url;
    }
    reportMissingResource(name);
    return {};
}

std::string AppInformation::getRealFileNameInDevMode(const std::string& name,
                                                     const std::string& type) const {
    if (type != "script") return android_dev_res_path_prefix + name;
    std::string path = name;
    std::ranges::replace(path, '.', '/');
    return android_dev_res_path_prefix + "script/" + path + ".lua";
}

std::string AppInformation::rootOf(int isload) const {
    switch (isload) {
        case ResourceLibrary::External: return getValue("external_asset_path");
        case ResourceLibrary::ReadOnly: return readonlyPath;
        default: return writeablePath;
    }
}

void AppInformation::reportMissingResource(const std::string& name) {
    log(QX_LOG_ERROR, "failed to get real filename [%s]", name.c_str());
    if (getValue("disable_asset_alert") == "true") return;
    engine::showMessageBox("资源丢失! [" + name +
                               "]query=" + ResourceLibrary::queryOf(currentVersion) +
                               "  error = " + reslibDb.getError(),
                           "错误");
}

AesKey AppInformation::generate_key() const {
    AesKey key = get_key(assetKeyIndexA);
    strxor(key, get_key(assetKeyIndexB));
    return key;
}

int AppInformation::get_key(std::span<const int> indices, std::span<std::uint32_t> words) {
    const std::size_t count = std::min(indices.size(), words.size());
    for (std::size_t i = 0; i < count; ++i) words[i] = settings.keyWordTable[wrapped(indices[i])];
    return static_cast<int>(count);
}

AesKey AppInformation::get_key(std::span<const int> indices) {
    std::array<std::uint32_t, 8> words{};
    get_key(indices, words);
    AesKey key;
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<std::uint8_t>(words[i / 4] >> (i % 4 * 8));
    }
    return key;
}

void AppInformation::setScreen1Param(int i0, int i1, int i2, int i3, int i4, int i5, int i6,
                                     int i7) {
    assetKeyIndexA = wrapped({i0, i1, i2, i3, i4, i5, i6, i7});
}

void AppInformation::setScreen2Param(int i0, int i1, int i2, int i3, int i4, int i5, int i6,
                                     int i7) {
    assetKeyIndexB = wrapped({i0, i1, i2, i3, i4, i5, i6, i7});
}

void AppInformation::setScreenColorParam(int which, int a, int b, int c, int d) {
    if (which != 0 && which != 1) return;
    (which == 0 ? requestKeyIndex : responseKeyIndex) =
        wrapped({a, wrapped(a) + 1, b, wrapped(b) + 1, c, wrapped(c) + 1, d, wrapped(d) + 1});
}
