#include "engine/tilemap/tiled_map.h"

#include "engine/core/numbers.h"
#include "engine/io/file_utils.h"
#include "engine/render/view.h"
#include "engine/texture/texture_cache.h"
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
    if (map.isIsometric) return map.tileSize * ((columns + rows) / 2);
    return {columns * map.tileSize.width, rows * map.tileSize.height};
}

/// The bottom-left corner of the box around a cell, in pixels with y up.
PointF cornerOf(const TmxMap& map, int index) {
    const int row = index / map.columns;
    PointF cell{static_cast<float>(index % map.columns), static_cast<float>(row)};
    if (map.isIsometric) {
        cell = PointF{cell.x - cell.y + static_cast<float>(map.rows - 1), cell.x + cell.y} / 2;
    }
    return {cell.x * map.tileSize.width,
            pixelSizeOf(map).height - (cell.y + 1) * map.tileSize.height};
}

struct Picture {
    Texture* texture;
    RectF region;
};

std::optional<Picture> findPicture(const TmxMap::Tileset& set, std::uint32_t number) {
    const auto own = set.tilePicturePaths.find(number);
    const bool hasOwn = own != set.tilePicturePaths.end();
    Texture* const texture =
        TextureCache::instance().addImage(hasOwn ? own->second : set.picturePath);
    if (!texture) return {};
    const SizeF size = texture->getContentSizeInPixels();
    if (hasOwn) return Picture{texture, {{}, size}};

    const auto countAlong = [&](float side, int tileSide) {
        return std::max(saturate(side) - set.margin + set.spacing, 0) / (tileSide + set.spacing);
    };
    const int columns = countAlong(size.width, set.tileWidth);
    const int index = static_cast<int>(number);
    if (index >= columns * countAlong(size.height, set.tileHeight)) return {};

    const auto start = [&](int place, int tileSide) {
        return static_cast<float>(set.margin + place * (tileSide + set.spacing));
    };
    return Picture{texture,
                   {{start(index % columns, set.tileWidth), start(index / columns, set.tileHeight)},
                    {static_cast<float>(set.tileWidth), static_cast<float>(set.tileHeight)}}};
}

void turn(Quad& quad, std::uint32_t cell) {
    auto& [bottomLeft, bottomRight, topLeft, topRight] = quad.coordinates;
    if (cell & TmxMap::flippedDiagonally) {
        std::swap(bottomLeft, topRight);
        std::swap(quad.rect.size.width, quad.rect.size.height);
    }
    if (cell & TmxMap::flippedHorizontally)
        quad.coordinates = {bottomRight, bottomLeft, topRight, topLeft};
    if (cell & TmxMap::flippedVertically)
        quad.coordinates = {topLeft, topRight, bottomLeft, bottomRight};
}

std::optional<Tile> makeTile(const TmxMap& map, int index, std::uint32_t cell) {
    const std::uint32_t id = cell & TmxMap::tileIdMask;
    const auto following = map.tilesets.upper_bound(id);
    if (following == map.tilesets.begin()) return {};
    const auto& [firstId, set] = *std::prev(following);
    const auto picture = findPicture(set, id - firstId);
    if (!picture) return {};

    const RectF place{cornerOf(map, index) + PointF{set.offset.x, -set.offset.y},
                      picture->region.size};
    Tile tile{picture->texture,
              picture->texture->makeQuad(place / contentScale(), picture->region)};
    turn(tile.quad, cell);
    return tile;
}

Ref<TileLayer> makeLayer(const TmxMap& map, const TmxMap::Layer& source) {
    auto layer = make<TileLayer>();
    layer->setAlpha(source.opacity);
    layer->setIsVisible(source.isVisible);
    layer->setPosition(PointF{source.offset.x, -source.offset.y} / contentScale());
    for (int index = 0; index < std::ssize(source.cells); ++index) {
        if ((source.cells[index] & TmxMap::tileIdMask) == 0) continue;
        auto tile = makeTile(map, index, source.cells[index]);
        if (!tile) return nullptr;
        layer->tiles.push_back(std::move(*tile));
    }
    return layer;
}

}  // namespace

TiledMap* TiledMap::create(const std::string& tmxPath) {
    const auto xml = FileUtils::getFileData(tmxPath);
    const auto map = xml ? parseTmx(*xml, tmxPath) : std::nullopt;
    TiledMap* const node = map ? create(*map) : nullptr;
    if (!node) {
        platform::log("tiled map '%s' %s", tmxPath.c_str(),
                      xml ? "is malformed" : "cannot be read");
    }
    return node;
}

TiledMap* TiledMap::create(const TmxMap& map) {
    auto node = make<TiledMap>();
    node->setContentSize(pixelSizeOf(map) / contentScale());
    for (const TmxMap::Layer& source : map.layers) {
        const auto layer = makeLayer(map, source);
        if (!layer) return nullptr;
        node->addChild(layer);
    }
    return node.autorelease();
}

}  // namespace engine
