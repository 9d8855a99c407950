/*
 * Builds a scene node from a parsed map, with one child for each tile layer. Loading works out
 * each tile's place, size and turn once and keeps the finished quad, so drawing a layer only walks
 * a list. Map data has y down in pixels, while nodes and quads have y up and are divided by the
 * content scale, so offsets change sign on the way.
 */
#include "engine/tilemap/tiled_map.h"

#include "engine/io/file_utils.h"
#include "engine/render/view.h"
#include "engine/tilemap/tile_looks.h"
#include "platform/log.h"

namespace engine {
namespace {

struct Tile {
    Ref<Texture> texture;
    Quad quad;
};

class TileLayer : public Node {
public:
    void draw() override {
        // The opacity of the map file's layer alone: the tree neither fades nor tints the tiles.
        const ColorRGBA8 color{255, 255, 255, toComponent(getAlpha() * 255.0F)};
        for (const auto& [texture, quad] : tiles) {
            if (texture->getName())
                Renderer::instance().drawQuad(texture->getMaterial(), quad, color);
        }
    }

    std::vector<Tile> tiles;
};

SizeF pixelSizeOf(const TmxMap& map) {
    const auto columns = static_cast<float>(map.columns);
    const auto rows = static_cast<float>(map.rows);
    // Halves count: 3 columns by 2 rows of 64 by 32 tiles make 2.5 tiles, a box of 160 by 80.
    if (map.isIsometric) return map.tileSize * ((columns + rows) / 2);
    return {columns * map.tileSize.width, rows * map.tileSize.height};
}

/// The bottom-left corner of the box around a cell, in pixels with y up.
PointF cornerOf(const TmxMap& map, int index) {
    const int row = index / map.columns;
    PointF cell{static_cast<float>(index % map.columns), static_cast<float>(row)};
    if (map.isIsometric) {
        // A column leads half a tile right and down, a row half a tile left and down; rows - 1
        // keeps the leftmost cell at 0. With 3 by 2 cells of 64 by 32, index 4 gives (0.5, 1) and
        // the corner (32, 16).
        cell = PointF{cell.x - cell.y + static_cast<float>(map.rows - 1), cell.x + cell.y} / 2;
    }
    return {cell.x * map.tileSize.width,
            pixelSizeOf(map).height - (cell.y + 1) * map.tileSize.height};
}

void turn(Quad& quad, std::uint32_t cell) {
    auto& [bottomLeft, bottomRight, topLeft, topRight] = quad.coordinates;
    // The diagonal flip must come first, as the others act on its result: with the horizontal one
    // it makes a quarter turn clockwise. The sides swap too, while the bottom-left corner stays.
    if (cell & TmxMap::flippedDiagonally) {
        std::swap(bottomLeft, topRight);
        std::swap(quad.rect.size.width, quad.rect.size.height);
    }
    if (cell & TmxMap::flippedHorizontally)
        quad.coordinates = {bottomRight, bottomLeft, topRight, topLeft};
    if (cell & TmxMap::flippedVertically)
        quad.coordinates = {topLeft, topRight, bottomLeft, bottomRight};
}

Tile makeTile(const TmxMap& map, const TileLook& look, int index, std::uint32_t cell) {
    const auto& [texture, region] = look.laid;
    // A tile larger than its cell reaches up and to the right.
    const RectF place{cornerOf(map, index) + PointF{look.offset.x, -look.offset.y}, region.size};
    Tile tile{texture, texture->makeQuad(place / contentScale(), region)};
    turn(tile.quad, cell);
    return tile;
}

Ref<TileLayer> makeLayer(const TmxMap& map, const TileLooks& looks, const TmxMap::Layer& source) {
    auto layer = make<TileLayer>();
    layer->setAlpha(source.opacity);
    layer->setIsVisible(source.isVisible);
    layer->setPosition(PointF{source.offset.x, -source.offset.y} / contentScale());
    for (int index = 0; index < std::ssize(source.cells); ++index) {
        const std::uint32_t cell = source.cells[index];
        if ((cell & TmxMap::tileIdMask) == 0) continue;
        // The lookup throws for an absent id, so it relies on gatherTileLooks covering every tile
        // that the cells name.
        if (const auto& look = looks.at(cell & TmxMap::tileIdMask)) {
            layer->tiles.push_back(makeTile(map, *look, index, cell));
        }
    }
    return layer;
}

}  // namespace

TiledMap* TiledMap::create(const std::string& tmxPath) {
    const auto xml = FileUtils::getFileData(tmxPath);
    // Stands unless parseTmx has a more exact reason to put in its place.
    std::string failure = xml ? "is malformed" : "cannot be read";
    const auto map = xml ? parseTmx(*xml, tmxPath, &failure) : std::nullopt;
    TiledMap* const node = map ? create(*map) : nullptr;
    if (!node) platform::log("tiled map '%s' %s", tmxPath.c_str(), failure.c_str());
    return node;
}

TiledMap* TiledMap::create(const TmxMap& map) {
    const auto looks = gatherTileLooks(map);
    if (!looks) return nullptr;
    auto node = make<TiledMap>();
    node->setContentSize(pixelSizeOf(map) / contentScale());
    for (const TmxMap::Layer& source : map.layers) node->addChild(makeLayer(map, *looks, source));
    return node.autorelease();
}

}  // namespace engine
