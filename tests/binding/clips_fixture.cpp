// The symbols of clips_test.lua.
#include "binding/core/api.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "support/assets.h"
#include "support/pictures.h"
#include "support/scripts.h"
#include "support/timelines.h"

using namespace support;
using namespace support::timelines;

namespace {

/// Fills the package for `loadInfoLib("symbols", "textures", "rules")`.
void addClipAssets() {
    // The arguments are a type number, the library item to show and the name of this use of it:
    // part(1, "walk", "clip") places walk under the name clip.
    const auto part = [](int type, const std::string& name, const std::string& instanceName) {
        return element(type, name, {{"instanceName", instanceName}});
    };
    // Parts refer to symbols by name: panel shows walk and square, so both must stay in this table
    // and in the libItems list below. The name red likewise ties the bitmaps to the frames of
    // colors.plist and to the atlas.
    const Fields symbols = {
        {"walk", symbol(5, {layer(5, {keyFrame(0, {bitmap("red")})})})},
        {"square", still({part(2, "red", "picture")})},
        {"panel", still({part(1, "walk", "clip"), part(6, "square", "sprite"),
                         part(7, "square", "button"), part(4, "text", "text"),
                         part(9, "digits", "number"), part(10, "input", "input")})}};
    addAsset("game.json", toJson(timeline(symbols)));
    addAsset("symbols", toPlist({{"game", {{"libItems", Texts{"walk", "square", "panel"}}}}}));
    addAsset("textures", toPlist({{"colors.plist", {{"frames", Texts{"red"}}}}}));
    addAsset("asset/particle/sparks.plist", toPlist({{"maxParticles", 60},
                                                     {"duration", -1},
                                                     {"particleLifespan", 1},
                                                     {"QXAssetID", "colors.png"}}));
    addAtlas("colors", {{"red", red}});
    addBlockFont("asset/fnt/digits");
}

// The id starts at -1, so that is the answer whenever getInt leaves it unset.
int symbolIdOf(const std::string& name) {
    int id = -1;
    vostrel::QXMovieClipInfoLib::instance()->getLibNameStringToInt()->getInt(name, id);
    return id;
}

// Registration itself adds no assets; the package is filled only when a script calls
// AddClipAssets.
const TestApi testApi([](binding::Api& api) {
    api.global("AddClipAssets", addClipAssets);
    api.global("SymbolIdOf", symbolIdOf);
});

}  // namespace
