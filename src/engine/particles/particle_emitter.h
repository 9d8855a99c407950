#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/particles/particle_description.h"

namespace engine {

struct Particle {
    PointF birthplace;  ///< Where the emitter stood in the world.
    PointF offset;      ///< From the birthplace, along the emitter's axes.
    PointF velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float age = 0;
    float lifespan = 0;
    ColorRGBAF startColor, endColor;
    float startSize = 0, endSize = 0;
    float startRotation = 0, endRotation = 0;

    ColorRGBAF getColor() const;
    float getSize() const { return atAge(startSize, endSize); }
    float getRotation() const { return atAge(startRotation, endRotation); }

private:
    float atAge(float start, float end) const { return start + (end - start) * (age / lifespan); }
};

/// Lets particles be born, fly and die. The same seed and the same steps give the same particles,
/// and no step allocates.
class ParticleEmitter {
public:
    ParticleEmitter(const ParticleDescription& description, std::uint32_t seed);

    /// Lets time pass for an emitter that stands at `place` in the world.
    void advance(float elapsed, PointF place);
    /// No more are born; those that live go on.
    void stop() { isEmitting = false; }
    /// Starts again, without particles.
    void reset();

    /// Oldest first.
    std::span<const Particle> getParticles() const { return particles; }

    const ParticleDescription description;

private:
    void move(Particle& particle, float elapsed) const;
    void emit(float elapsed, PointF place);
    Particle makeParticle(PointF place);
    float pick(Varying<float> value);
    ColorRGBAF pickColor(const Varying<ColorRGBAF>& color);

    std::vector<Particle> particles;
    std::minstd_rand random;
    bool isEmitting = true;
    float emittedTime = 0;
    float birthsDue = 0;
};

}  // namespace engine
