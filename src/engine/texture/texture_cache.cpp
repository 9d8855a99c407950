#include "engine/texture/texture_cache.h"

#include "engine/core/release_pool.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static auto* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    if (const auto found = textures.find(path); found != textures.end()) return found->second;
    auto texture = make<Texture>();
    if (!texture->initWithFile(path)) return nullptr;
    return textures[path] = std::move(texture);
}

void TextureCache::removeUnusedTextures() {
    removeUnheld(textures);
}

}  // namespace engine
