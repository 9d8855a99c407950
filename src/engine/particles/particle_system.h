#pragma once

#include <string>

#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/texture/texture.h"

namespace engine {

/// Shows an emitter's particles, which stay behind in the world when the node moves. They keep the
/// colours that the emitter gives them: neither alpha nor colour multiplier, the node's own or the
/// tree's, changes them. It takes no touches.
///
/// Systems are seeded by the order in which they are made, so a run can be repeated to the pixel.
class ParticleSystem : public Node {
public:
    enum class Kind {
        quads,
        pointSprites,  ///< Cheaper, but they never turn, and the device limits their size.
    };

    /// From a particle property list. Null, with a log line, when it or its picture is of no use.
    static ParticleSystem* create(Kind kind, const std::string& listPath);
    /// The same from a list that has been read.
    static ParticleSystem* create(Kind kind, const Dictionary& list, const std::string& listPath);

    /// No more particles are born; those that live go on.
    void stop() { emitter.stop(); }
    /// Starts again, without particles.
    void reset() { emitter.reset(); }
    int getParticleCount() const { return static_cast<int>(emitter.getParticles().size()); }
    int getCapacity() const { return emitter.description.capacity; }

    void onEnter() override;
    void update(float elapsed) override;

protected:
    ParticleSystem(const ParticleDescription& description, Texture* texture);

    Texture& getTexture() const { return *texture; }
    Material getMaterial() const;

    /// Calls `show(sprite, rotation)` for each particle, in the node's space.
    void forEachShownParticle(auto show) const;

private:
    ParticleEmitter emitter;
    Ref<Texture> texture;
};

}  // namespace engine
