#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/tilemap/tile_atlas.h"
#include "engine/tilemap/tmx.h"

namespace engine {

/// How a tile that the map's cells name is drawn.
struct TileLook {
    LaidTile laid;
    PointF offset;  ///< The tileset's, in pixels with y down.
};

/// By tile id, over every tile that a cell names; nothing for a tile whose picture cannot be had,
/// which a log line names with the reason.
using TileLooks = std::map<std::uint32_t, std::optional<TileLook>>;

/// Reads each picture once and lays every tile that the map uses into shared textures; the tiles of
/// a PVR picture, and those beyond what framed copies may take, draw straight from the picture's
/// texture. Nothing when a cell names a tile that no tileset has, or that lies beyond its picture.
std::optional<TileLooks> gatherTileLooks(const TmxMap& map);

}  // namespace engine
