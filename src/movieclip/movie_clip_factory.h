#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/sprite/sprite.h"
#include "movieclip/display/base_button.h"

namespace vostrel {

/// Turns names into nodes, each ready for use and with a pending release.
class QXMovieClipFactory {
public:
    /// Lets timelines make pictures and particles through the factory, and clips play.
    static void init();

    // Null for a symbol that the library does not have.
    static QXMovieClip* getMovieClipByName(const std::string& name);
    static QXSimpleSprite* getSimpleSpriteByName(const std::string& name);
    static QXBaseButton* getButtonByName(const std::string& name);

    /// Loads the frame's atlas if need be. A frame that cannot be had gives the stand-by picture,
    /// or null when that is missing too.
    static engine::Sprite* getBimapDisplayByName(const std::string& frameName);
    /// Of quads for type 1, else of point sprites. Null for a description that cannot be used.
    static engine::ParticleSystem* getParticleByName(const std::string& name, int particleType);

    /// Whether a symbol or a frame has the name. Nothing is loaded.
    static bool checkExistByName(const char* name);
};

/// Fills and empties the shared libraries behind the factory.
class LoadInfoLib {
public:
    /// Adds to what is loaded, and initialises the factory.
    static void loadInfoLib(const std::string& symbolFileList, const std::string& textureList,
                            const std::string& pixelFormatRules);
    /// Clips that exist go on with the symbols they have.
    static void clearInfoLib();
};

class BaseHelper {};

}  // namespace vostrel
