#pragma once

#include <optional>

#include "engine/core/collections.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// A value that each particle draws for itself, from `mean - variance` to `mean + variance`.
template <class T>
struct Varying {
    T mean{};
    T variance{};
};

/// What a particle property list says about its gravity emitter. Lengths are in points, times in
/// seconds and angles in degrees. Every number is finite, whatever the list held.
struct ParticleDescription {
    static constexpr int maxCapacity = 10000;
    /// As the mean of `endSize`: a particle keeps the size it was born with.
    static constexpr float sameAsStartSize = -1;

    /// Nothing for a list without particles or with another kind of emitter.
    static std::optional<ParticleDescription> read(const Dictionary& list);

    int capacity = 0;    ///< How many particles live at once.
    float duration = 0;  ///< Of the emission; negative for ever.
    BlendFactors blend;
    PointF gravity;

    Varying<PointF> source;  ///< The mean is where the system stands.
    Varying<float> lifespan;
    Varying<float> angle;  ///< Of the flight, counter-clockwise from the x axis.
    Varying<float> speed;
    Varying<float> radialAcceleration;
    Varying<float> tangentialAcceleration;

    Varying<ColorRGBAF> startColor, endColor;
    Varying<float> startSize, endSize;
    Varying<float> startRotation, endRotation;
};

}  // namespace engine
