// A PVR picture: read, and when it reads, uploaded and drawn.

#include "engine/sprite/sprite.h"
#include "engine/texture/pvr.h"
#include "engine/texture/texture_cache.h"
#include "fuzz.h"
#include "support/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    fuzz::stage();
    if (!parsePvr({data, size})) return 0;
    // Sprite::create loads by name, so the bytes go into the package, under one name for all
    // inputs.
    support::addAsset("picture.pvr", asText({data, size}));
    if (Sprite* sprite = Sprite::create("picture.pvr")) fuzz::stage().add(sprite, {32, 32});
    fuzz::playAndClear(1);
    // Drops the texture once its sprite is gone, or the next input could meet it under the same
    // name.
    TextureCache::instance().removeUnusedTextures();
    return 0;
}
