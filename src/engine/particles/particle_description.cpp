/*
 * Turns a loosely typed dictionary into the typed settings of one emitter. `read` settles first
 * whether the list is usable at all, then lets a `Reader` fill the fields, building each key from
 * a stem and a suffix. The floats all pass through `Reader::number`, so one clamp bounds what the
 * emitter later multiplies and adds.
 */
#include "engine/particles/particle_description.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace engine {
namespace {

constexpr double gravityEmitter = 0;
/// Far beyond any screen, and small enough for sums and products to stay finite.
constexpr double maxMagnitude = 1e6;

// Holds only a reference, so it must not outlive the list.
class Reader {
public:
    explicit Reader(const Dictionary& list) : list(list) {}

    float number(const std::string& key) const {
        const double value = list.getNumber(key);
        // Tested first because `std::clamp` hands NaN back unchanged. An infinity needs no test:
        // it becomes plus or minus 1e6.
        if (std::isnan(value)) return 0;
        return static_cast<float>(std::clamp(value, -maxMagnitude, maxMagnitude));
    }
    PointF point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }
    ColorRGBAF color(const std::string& key) const {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"),
                number(key + "Alpha")};
    }

    Varying<float> varying(const std::string& key) const {
        return {number(key), number(key + "Variance")};
    }
    // The variance key is shortened, so `varying` does not fit: "radial" reads
    // "radialAcceleration" and "radialAccelVariance".
    Varying<float> acceleration(const std::string& direction) const {
        return {number(direction + "Acceleration"), number(direction + "AccelVariance")};
    }

    /// `fallback` unless the key holds one of GL's factors.
    unsigned blendFactor(const std::string& key, unsigned fallback) const {
        const auto factor = saturate<unsigned>(list.getNumber(key, fallback));
        // For example 0x0302 is kept, while 0x0309 gives `fallback`.
        return factor <= blendOne || (factor >= 0x0300 && factor <= 0x0308) ? factor : fallback;
    }

private:
    const Dictionary& list;
};

}  // namespace

std::optional<ParticleDescription> ParticleDescription::read(const Dictionary& list) {
    // A list that asks for 25000 gets 10000, which also bounds the memory an emitter reserves.
    const int capacity = std::min(saturate(list.getNumber("maxParticles")), maxCapacity);
    if (capacity < 1 || list.getNumber("emitterType") != gravityEmitter) return {};

    const Reader in(list);
    // Designated initializers must follow the order in which the struct declares its fields.
    return ParticleDescription{
        .capacity = capacity,
        .duration = in.number("duration"),
        .blend = {in.blendFactor("blendFuncSource", straightBlend.source),
                  in.blendFactor("blendFuncDestination", straightBlend.destination)},
        .gravity = in.point("gravity"),
        .source = {in.point("sourcePosition"), in.point("sourcePositionVariance")},
        .lifespan = in.varying("particleLifespan"),
        .angle = in.varying("angle"),
        .speed = in.varying("speed"),
        .radialAcceleration = in.acceleration("radial"),
        .tangentialAcceleration = in.acceleration("tangential"),
        .startColor = {in.color("startColor"), in.color("startColorVariance")},
        .endColor = {in.color("finishColor"), in.color("finishColorVariance")},
        .startSize = in.varying("startParticleSize"),
        .endSize = in.varying("finishParticleSize"),
        .startRotation = in.varying("rotationStart"),
        .endRotation = in.varying("rotationEnd"),
    };
}

}  // namespace engine
