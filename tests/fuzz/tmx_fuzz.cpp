// A tiled map, then "----" and the external tileset that it may name as "tiles.tsx", shown over
// real pictures: "tiles.png", and "tiles.pvr", which draws straight from its texture.

#include "engine/texture/texture_cache.h"
#include "engine/tilemap/tiled_map.h"
#include "engine/tilemap/tmx.h"
#include "fuzz.h"
#include "support/assets.h"
#include "support/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    fuzz::stage();
    fuzz::addPicture("tiles.png", 64, 64, support::blue);
    static const bool hasPvr = [] {
        support::addAsset("tiles.pvr", support::pvr(32, 16, [](int x, int) {
                              return x < 16 ? support::red : support::green;
                          }));
        return true;
    }();
    (void)hasPvr;

    const auto [map, tileset] = fuzz::split(asText({data, size}));
    support::addAsset("tiles.tsx", tileset);
    if (const auto parsed = parseTmx(asBytes(map), "map.tmx")) {
        if (TiledMap* shown = TiledMap::create(*parsed)) fuzz::stage().add(shown);
    }
    fuzz::playAndClear(1);
    TextureCache::instance().removeUnusedTextures();
    return 0;
}
