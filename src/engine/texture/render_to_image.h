#pragma once

#include <functional>
#include <optional>

#include "engine/core/color.h"
#include "engine/texture/image.h"

namespace engine {

/// Renders into a texture and reads it back. `draw` paints the world's first `width` by `height`
/// points over the background, unclipped, one content pixel to the pixel. Nothing when the device
/// cannot make such a target; `draw` is not called then.
std::optional<Image> renderToImage(int width, int height, const ColorRGBAF& background,
                                   const std::function<void()>& draw);

}  // namespace engine
