#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "platform/bytes.h"

namespace engine {

/// What a TMX file says. Lengths are in pixels, and y grows downwards.
struct TmxMap {
    /// A cell holds the id of a tile, 0 for none, and in its top bits how the tile is turned.
    enum CellBits : std::uint32_t {
        flippedHorizontally = 1U << 31,
        flippedVertically = 1U << 30,
        flippedDiagonally = 1U << 29,
        tileIdMask = (1U << 28) - 1,
    };

    /// A picture file, and the colour that stands for transparency in it, if one does.
    struct Picture {
        std::string path;
        std::optional<ColorRGB8> transparentColor;
    };

    /// A tile of an image collection: a part of its own picture, in pixels from its top-left
    /// corner. A side of 0 reaches the picture's edge.
    struct CollectionTile {
        Picture picture;
        RectF region;
    };

    /// Either one picture cut into a grid, or a picture for each tile.
    struct Tileset {
        Picture picture;  ///< No path for an image collection.
        std::map<std::uint32_t, CollectionTile> collectionTiles;
        int tileWidth = 0;
        int tileHeight = 0;
        int margin = 0;
        int spacing = 0;
        PointF offset;
    };

    struct Layer {
        std::vector<std::uint32_t> cells;  ///< Row by row.
        float opacity = 1;
        bool isVisible = true;
        PointF offset;
    };

    bool isIsometric = false;
    int columns = 0;
    int rows = 0;
    SizeF tileSize;
    std::map<std::uint32_t, Tileset> tilesets;  ///< By the id of their first tile.
    std::vector<Layer> layers;                  ///< The tile layers, from back to front.
    std::string path;                           ///< That it was read from, for log lines.
};

/// Reads an orthogonal or isometric map of a fixed size; external tilesets and pictures are named
/// relative to `path`. Nothing for a map that is malformed, oversized or of another kind. For a map
/// of an orientation that the editor writes but the engine does not draw, `failure`, where given,
/// says so, in words that follow the map's name.
std::optional<TmxMap> parseTmx(ByteView xml, const std::string& path,
                               std::string* failure = nullptr);

}  // namespace engine
