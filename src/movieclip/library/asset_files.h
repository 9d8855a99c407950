#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "util/file_utils.h"

namespace vostrel {

/// Where the asset of a logical name lies; empty when it is unknown.
inline std::string assetPath(const std::string& name) {
    return QXFileUtils::getActualFullPathFromRelativePath(name);
}

/// The same for an asset that may well be missing: that shows no message box.
std::string optionalAssetPath(const std::string& name);

/// The lines of a text asset that are not empty. One of more than 78 characters is cut to that
/// length, and ends the list.
std::vector<std::string> readNameList(const std::string& name);

/// The texts in the array under `key`.
std::vector<std::string> getStringArray(const engine::Dictionary& dict, std::string_view key);

}  // namespace vostrel
