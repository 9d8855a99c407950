#pragma once

#include <map>
#include <string>

#include "engine/texture/texture.h"

namespace engine {

/// Loads each picture file once.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null, with a log line, when the picture does not load. A picture read with
    /// `greyIsCoverage` is cached apart from the same file read without.
    Texture* addImage(const std::string& path, bool greyIsCoverage = false);
    /// Destroys the textures that only the cache holds.
    void removeUnusedTextures();
    /// Rebuilds every texture in a new GL context, cached or not.
    static void reloadAllTextures() { ReloadableTextureRecord::reloadAllTextures(); }

    int getCount() const { return static_cast<int>(textures.size() + coverages.size()); }

private:
    std::map<std::string, Ref<Texture>> textures;
    std::map<std::string, Ref<Texture>> coverages;
};

}  // namespace engine
