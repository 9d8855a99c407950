#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/texture/texture.h"

namespace engine {

/// The part of a decoded picture that a tile shows, in pixels from its top-left corner. It lies
/// inside the picture and is not empty.
struct TileCut {
    const Image* image = nullptr;
    std::optional<ColorRGB8> transparentColor;  ///< Copied as clear, at whatever alpha.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One number for each key colour, and -1 for none, to tell copies apart by.
inline int colorKeyOf(const std::optional<ColorRGB8>& color) {
    return color ? color->r << 16 | color->g << 8 | color->b : -1;
}

/// Where a tile came to lie: a region of a texture, in pixels from its top-left corner.
struct LaidTile {
    Ref<Texture> texture;
    RectF region;
};

/// Lays tiles side by side into as few textures as the device allows, each framed by a copy of its
/// own outermost pixels. Sampling linearly right at a tile's edge then reads the tile's own colour,
/// not its neighbour in the picture nor the blank margin around it, which would show as a seam
/// wherever a tile edge falls between two frame pixels. A tile too large to be framed in a page
/// gets a texture of its own. Equal cuts share one copy, and the textures made hold no more than
/// `budget` pixels in all. Nothing for a tile beyond the budget, or larger than the device's
/// textures.
std::vector<std::optional<LaidTile>> layTiles(std::span<const TileCut> cuts, long long budget);

/// A whole picture with its key colour made clear, kept for a loss of the GL context.
Ref<Texture> makeKeyedTexture(const Image& image, ColorRGB8 transparentColor);

}  // namespace engine
