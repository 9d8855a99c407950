/*
 * Holds the set-up that fuzz targets share, kept in function-local statics so that it is made once
 * per run, and the clearing between inputs.
 */
#include "fuzz.h"

#include <set>

#include "engine/scene/director.h"
#include "support/assets.h"
#include "support/pictures.h"

namespace fuzz {

void resolveNames() {
    static const bool resolved = [] {
        support::resolveNamesInPackage();
        return true;
    }();
    (void)resolved;
}

support::Stage& stage() {
    static support::Stage stage = [] {
        resolveNames();
        return support::Stage(64, 64);
    }();
    return stage;
}

void addPicture(const std::string& name, int width, int height, engine::ColorRGBA8 color) {
    static std::set<std::string> added;
    // A later call with a known name keeps the first picture, whatever size and colour it asks
    // for.
    if (added.insert(name).second) support::addAsset(name, support::png(width, height, color));
}

void playAndClear(int frames) {
    support::runFrames(frames);
    stage().scene->removeAllChildren(true);
    support::runFrames(1);
}

std::pair<std::string_view, std::string_view> split(std::string_view input) {
    constexpr std::string_view separator = "\n----\n";
    // The separator includes both line breaks, so a "----" at the very start of the input is not
    // found.
    const auto at = input.find(separator);
    if (at == std::string_view::npos) return {input, {}};
    return {input.substr(0, at), input.substr(at + separator.size())};
}

}  // namespace fuzz
