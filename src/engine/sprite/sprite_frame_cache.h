#pragma once

#include <map>
#include <string>

#include "engine/core/collections.h"
#include "engine/sprite/sprite_frame.h"

namespace engine {

/// The frames of the loaded atlases, by name. A name keeps the first frame that it was given.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // An atlas that is malformed, or whose picture does not load, adds nothing and logs a line.

    /// Takes the picture that the list's metadata name, or else the PNG named like the list.
    bool addSpriteFramesWithFile(const std::string& listPath);
    /// Takes the picture of that asset name.
    bool addSpriteFramesWithFile(const std::string& listPath, const std::string& pictureName);
    /// From a list that has been read; `listPath` is for the log.
    bool addSpriteFrames(const Dictionary& list, const std::string& listPath,
                         const std::string& picturePath);

    /// The path of the picture that `addSpriteFramesWithFile` takes for a list.
    static std::string getPicturePath(const Dictionary& list, const std::string& listPath);

    SpriteFrame* getSpriteFrameByName(std::string_view name) const;

    /// Drops each frame that no sprite shows.
    void removeUnusedSpriteFrames();
    /// Drops the atlases, whole, of which neither the texture nor any frame is in use.
    void removeUnusedSpriteFramesWithSameTexture();

private:
    std::map<std::string, Ref<SpriteFrame>, std::less<>> frames;
};

}  // namespace engine
