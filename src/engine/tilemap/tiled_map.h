#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/tilemap/tmx.h"

namespace engine {

/// Shows a map's tile layers, each a child. The content size is the box around the grid.
class TiledMap : public Node {
public:
    /// Null, with a log line, when the map does not load.
    static TiledMap* create(const std::string& tmxPath);
    /// Null when a cell names a tile that no tileset has. A tileset picture that cannot be had gets
    /// a log line, and its tiles are left out.
    static TiledMap* create(const TmxMap& map);
};

}  // namespace engine
