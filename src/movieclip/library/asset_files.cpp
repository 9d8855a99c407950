/*
 * Finds assets by logical name and turns text files and engine arrays into vectors of strings;
 * unreadable or absent input gives an empty vector.
 */
#include "movieclip/library/asset_files.h"

#include <sstream>

#include "engine/io/file_utils.h"
#include "services/app_information.h"

namespace vostrel {

std::string optionalAssetPath(const std::string& name) {
    // The setting is shared by the whole program, so it is on for this one lookup only.
    AppInformation::getInstance()->setValue("disable_asset_alert", "true");
    std::string path = assetPath(name);
    AppInformation::getInstance()->setValue("disable_asset_alert", "false");
    return path;
}

std::vector<std::string> readNameList(const std::string& name) {
    constexpr std::size_t maxLength = 78;
    const Bytes text = engine::FileUtils::getFileData(assetPath(name)).value_or(Bytes());
    std::istringstream lines{std::string(asText(text))};
    std::vector<std::string> names;
    // The length test sees the line read before: after one of 80 characters, 78 are kept and
    // reading stops.
    for (std::string line; line.size() <= maxLength && std::getline(lines, line);) {
        if (!line.empty()) names.push_back(line.substr(0, maxLength));
    }
    return names;
}

std::vector<std::string> getStringArray(const engine::Dictionary& dict, std::string_view key) {
    std::vector<std::string> texts;
    const auto* const array = dict.get<engine::Array>(key);
    for (int i = 0; array && i < array->getCount(); ++i) {
        // Items that are not strings are skipped, so positions may shift.
        if (const auto* item = array->getAs<engine::String>(i)) texts.push_back(item->text);
    }
    return texts;
}

}  // namespace vostrel
