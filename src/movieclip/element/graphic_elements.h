#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/sprite/sprite.h"
#include "movieclip/element/element.h"

namespace vostrel {

class QXMovieClipBitmapElement : public QXMovieClipElement {
public:
    bool createSelf() override;

    /// Makes the picture of a frame name. The factory sets it.
    static inline engine::Sprite* (*createBitmapFunc)(const std::string& name) = nullptr;
};

/// Timelines carry no outlines, so a shape shows nothing.
class QXMovieClipShapeElement : public QXMovieClipElement {
public:
    bool createSelf() override;
};

/// An unseen box: a place to touch, or to put something.
class QXMovieClipRectElement : public QXMovieClipElement {
public:
    bool createSelf() override;
    bool updateByInfo() override;
};

class QXMovieClipParticleElement : public QXMovieClipElement {
public:
    bool createSelf() override;
    void doRest() override { system->reset(); }
    void removeFromStage() override { system->stop(); }
    int getWeight() const override { return 1 + system->getCapacity() / 10; }

    /// Makes the particle system of a name and a type. The factory sets it.
    static inline engine::ParticleSystem* (*createParticleFunc)(const std::string& name,
                                                                int type) = nullptr;

private:
    engine::ParticleSystem* system = nullptr;  ///< The display node.
};

}  // namespace vostrel
