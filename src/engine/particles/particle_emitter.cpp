/*
 * Simulates the particles in one vector that never outgrows its first reservation. A step moves
 * and ages the living, removes the expired and then adds newborns at the rate that capacity and
 * mean lifespan give. Offsets are kept apart from birthplaces, so the forces work around the point
 * where each particle was born. One random engine serves every draw, which makes the order of the
 * draws part of the result.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace engine {
namespace {

/// Keeps the birth rate finite.
constexpr float minLifespan = 1e-3F;

}  // namespace

// Each channel goes in a straight line from start to end: from 1 to 0, at age 0.5 of a lifespan of
// 2, it is 0.75. The division needs a lifespan above zero, which `emit` ensures.
ColorRGBAF Particle::getColor() const {
    return {atAge(startColor.r, endColor.r), atAge(startColor.g, endColor.g),
            atAge(startColor.b, endColor.b), atAge(startColor.a, endColor.a)};
}

// Neighbouring seeds would start with nearly the same numbers, so they are spread out first.
ParticleEmitter::ParticleEmitter(const ParticleDescription& description, std::uint32_t seed)
    : description(description), random(std::uint32_t{seed * 0x9E3779B9U}) {
    // Room for the full capacity at once, so `push_back` never reallocates.
    particles.reserve(description.capacity);
}

// The random engine runs on without a new seed, so the particles after a reset differ from those
// of the first run.
void ParticleEmitter::reset() {
    particles.clear();
    isEmitting = true;
    emittedTime = 0;
    birthsDue = 0;
}

void ParticleEmitter::advance(float elapsed, PointF place) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(elapsed > 0)) return;
    for (Particle& particle : particles) move(particle, elapsed);
    // Before the births, so that the dead make room in the same step. `std::erase_if` keeps the
    // order of the rest, on which "oldest first" depends.
    std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifespan; });
    if (isEmitting) emit(elapsed, place);
}

void ParticleEmitter::move(Particle& particle, float elapsed) const {
    const auto [x, y] = particle.offset;
    const float distance = std::sqrt(x * x + y * y);
    // At the birthplace itself there is no outward direction. A division by zero would give NaN
    // and spoil the particle for good.
    const PointF outward = distance > 0 ? particle.offset / distance : PointF{};
    // The tangent is the outward direction after a quarter turn: (1, 0) becomes (0, 1).
    const PointF acceleration = description.gravity + outward * particle.radialAcceleration +
                                PointF{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * elapsed;
    // Uses the velocity just updated, so swapping these two steps would change every path.
    particle.offset = particle.offset + particle.velocity * elapsed;
    particle.age += elapsed;
}

// Births come at the rate that keeps the emitter full. Those that find no room are not made up for.
void ParticleEmitter::emit(float elapsed, PointF place) {
    const auto capacity = static_cast<float>(description.capacity);
    // With a capacity of 100 and a mean lifespan of 2 s, 50 are born per second, and a step of
    // 0.01 s adds half a birth to `birthsDue`.
    const float rate = capacity / std::max(description.lifespan.mean, minLifespan);
    // The cap keeps a very long step from asking for more than one full load.
    birthsDue = std::min(birthsDue + rate * elapsed, capacity);
    const int births = saturate(birthsDue);
    birthsDue -= static_cast<float>(births);

    for (int i = 0; i < births && std::ssize(particles) < description.capacity; ++i) {
        const Particle particle = makeParticle(place);
        // The variance can push a lifespan to zero or below. Such a particle uses up its birth but
        // is not stored, since `atAge` divides by the lifespan.
        if (particle.lifespan > 0) particles.push_back(particle);
    }
    emittedTime += elapsed;
    // Checked after the births, so the step that passes the end still emits. A duration of 0
    // therefore gives exactly one step of births.
    if (description.duration >= 0 && emittedTime > description.duration) stop();
}

Particle ParticleEmitter::makeParticle(PointF place) {
    const ParticleDescription& given = description;
    const float angle = toRadians(pick(given.angle));
    // A braced list is evaluated from left to right, so moving fields or picks changes what a seed
    // produces. The offsets are drawn around 0, not around the mean of `source`, because `place`
    // already says where the emitter stands.
    Particle particle{
        .birthplace = place,
        .offset = {pick({0, given.source.variance.x}), pick({0, given.source.variance.y})},
        .velocity = PointF{std::cos(angle), std::sin(angle)} * pick(given.speed),
        .radialAcceleration = pick(given.radialAcceleration),
        .tangentialAcceleration = pick(given.tangentialAcceleration),
        .lifespan = pick(given.lifespan),
        .startColor = pickColor(given.startColor),
        .endColor = pickColor(given.endColor),
        .startSize = std::max(pick(given.startSize), 0.0F),
        .endSize = std::max(pick(given.endSize), 0.0F),
        .startRotation = pick(given.startRotation),
        .endRotation = pick(given.endRotation),
    };
    // Compares the mean, not the drawn value, which the variance may have shifted. The draw for
    // `endSize` is made in either case.
    if (given.endSize.mean == given.sameAsStartSize) particle.endSize = particle.startSize;
    return particle;
}

// By hand, because the standard's distributions differ between its libraries.
float ParticleEmitter::pick(Varying<float> value) {
    // `std::minstd_rand` gives 1 to modulus - 1, so `unit` lies between 0 and 1. With mean 5,
    // variance 2 and `unit` 0.25 the result is 5 + 2 * -0.5 = 4.
    const double unit = static_cast<double>(random()) / std::minstd_rand::modulus;
    return value.mean + value.variance * static_cast<float>(2 * unit - 1);
}

// A mean of 0.9 with a variance of 0.3 can reach 1.2, hence the clamp of each channel.
ColorRGBAF ParticleEmitter::pickColor(const Varying<ColorRGBAF>& color) {
    const auto channel = [&](float ColorRGBAF::*which) {
        return std::clamp(pick({color.mean.*which, color.variance.*which}), 0.0F, 1.0F);
    };
    return {channel(&ColorRGBAF::r), channel(&ColorRGBAF::g), channel(&ColorRGBAF::b),
            channel(&ColorRGBAF::a)};
}

}  // namespace engine
