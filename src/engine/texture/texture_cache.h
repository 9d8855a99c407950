#pragma once

#include <map>
#include <string>

#include "engine/texture/texture.h"

namespace engine {

/// Loads each picture file once.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null, with a log line, when the picture does not load.
    Texture* addImage(const std::string& path);
    /// Destroys the textures that only the cache holds.
    void removeUnusedTextures();
    /// Rebuilds every texture in a new GL context, cached or not.
    static void reloadAllTextures() { ReloadableTextureRecord::reloadAllTextures(); }

    int getCount() const { return static_cast<int>(textures.size()); }

private:
    std::map<std::string, Ref<Texture>> textures;
};

}  // namespace engine
