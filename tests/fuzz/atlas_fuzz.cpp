// An atlas's property list over a real picture: its frames are added and drawn as sprites.

#include "engine/io/property_list.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_frame_cache.h"
#include "fuzz.h"
#include "support/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    // Called for its effect: the first call makes the stage and has names resolved in the package.
    fuzz::stage();
    fuzz::addPicture("atlas.png", 64, 32, support::green);

    const Ref<Dictionary> list = parsePropertyList({data, size}, "atlas.plist");
    if (!list) return 0;
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    cache.addSpriteFrames(*list, "atlas.plist", "atlas.png");
    if (const auto* frames = list->get<Dictionary>("frames")) {
        for (const auto& [name, frameList] : *frames) {
            // The list may name a frame that the cache did not take, so the lookup can give null.
            if (SpriteFrame* frame = cache.getSpriteFrameByName(name)) {
                fuzz::stage().add(Sprite::createWithFrame(frame), {32, 32});
            }
        }
    }
    fuzz::playAndClear(1);
    // Comes after playAndClear, which takes the sprites, and with them their use of the frames,
    // off the scene.
    cache.removeUnusedSpriteFrames();
    return 0;
}
