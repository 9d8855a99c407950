/*
 * Looks a picture up by path in one of two maps, loads it on a miss, and keeps it referenced until
 * a sweep.
 */
#include "engine/texture/texture_cache.h"

#include "engine/core/release_pool.h"

namespace engine {

TextureCache& TextureCache::instance() {
    // Never deleted, so the cached textures are not destroyed during static destruction at exit.
    static auto* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& path, bool greyIsCoverage) {
    auto& cached = greyIsCoverage ? coverages : textures;
    if (const auto found = cached.find(path); found != cached.end()) return found->second;
    auto texture = make<Texture>();
    // A failure is not cached, so the next call tries the file again.
    if (!texture->initWithFile(path, greyIsCoverage)) return nullptr;
    // The map owns the reference; a caller that keeps the pointer past a sweep needs its own.
    return cached[path] = std::move(texture);
}

void TextureCache::removeUnusedTextures() {
    removeUnheld(textures);
    removeUnheld(coverages);
}

}  // namespace engine
