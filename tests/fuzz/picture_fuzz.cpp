// A PNG or JPEG picture: decoded, and when it decodes, uploaded and drawn, both as it is and as a
// bitmap font's grey page.

#include "engine/sprite/sprite.h"
#include "engine/texture/texture_cache.h"
#include "fuzz.h"
#include "support/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    fuzz::stage();
    if (!decodeImage({data, size})) return 0;
    support::addAsset("picture", asText({data, size}));
    for (const bool greyIsCoverage : {false, true}) {
        Texture* const texture = TextureCache::instance().addImage("picture", greyIsCoverage);
        if (texture) fuzz::stage().add(Sprite::createWithTexture(texture), {32, 32});
    }
    fuzz::playAndClear(1);
    TextureCache::instance().removeUnusedTextures();
    return 0;
}
