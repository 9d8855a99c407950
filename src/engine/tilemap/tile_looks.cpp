#include "engine/tilemap/tile_looks.h"

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "engine/io/file_utils.h"
#include "platform/log.h"

namespace engine {
namespace {

/// Pictures come premultiplied, so the colour matches at whatever alpha it was stored with.
void makeTransparent(Image& image, ColorRGB8 color) {
    for (std::size_t at = 0; at < image.pixels.size(); at += 4) {
        std::uint8_t* const pixel = &image.pixels[at];
        const ColorRGBA8 keyed = premultiply({color.r, color.g, color.b, pixel[3]});
        if (std::memcmp(pixel, &keyed, sizeof keyed) == 0) std::memset(pixel, 0, sizeof keyed);
    }
}

std::optional<Image> load(const TmxMap::Picture& picture) {
    const auto file = FileUtils::getFileData(picture.path);
    std::string reason = "cannot be read";
    auto image = file ? decodeImage(*file, &reason) : std::nullopt;
    if (!image) {
        platform::log("tileset picture '%s' %s%s; the map goes without its tiles",
                      picture.path.c_str(), file ? "cannot be decoded: " : "", reason.c_str());
        return {};
    }
    if (picture.transparentColor) makeTransparent(*image, *picture.transparentColor);
    return image;
}

/// The map's pictures, each read once; null for one that cannot be had.
class Pictures {
public:
    const Image* get(const TmxMap::Picture& picture) {
        const auto& color = picture.transparentColor;
        const std::pair key{picture.path, color ? color->r << 16 | color->g << 8 | color->b : -1};
        auto found = loaded.find(key);
        if (found == loaded.end()) found = loaded.emplace(key, load(picture)).first;
        return found->second ? &*found->second : nullptr;
    }

private:
    std::map<std::pair<std::string, int>, std::optional<Image>> loaded;
};

std::set<std::uint32_t> usedTiles(const TmxMap& map) {
    std::set<std::uint32_t> ids;
    for (const TmxMap::Layer& layer : map.layers) {
        for (const std::uint32_t cell : layer.cells) {
            if (const std::uint32_t id = cell & TmxMap::tileIdMask) ids.insert(id);
        }
    }
    return ids;
}

/// The tile `number` of a grid, counted row by row.
std::optional<TileCut> cutFromGrid(const TmxMap::Tileset& set, std::uint32_t number,
                                   const Image& image) {
    const auto countAlong = [&](int side, int tileSide) {
        return std::max(side - set.margin + set.spacing, 0) / (tileSide + set.spacing);
    };
    const int columns = countAlong(image.width, set.tileWidth);
    if (number >= static_cast<unsigned>(columns * countAlong(image.height, set.tileHeight))) {
        return {};
    }
    const int index = static_cast<int>(number);
    const auto start = [&](int place, int tileSide) {
        return set.margin + place * (tileSide + set.spacing);
    };
    return TileCut{&image, start(index % columns, set.tileWidth),
                   start(index / columns, set.tileHeight), set.tileWidth, set.tileHeight};
}

std::optional<TileCut> cutFromRegion(const RectF& region, const Image& image) {
    const auto x = static_cast<int>(region.origin.x);
    const auto y = static_cast<int>(region.origin.y);
    const auto width = static_cast<int>(region.size.width);
    const auto height = static_cast<int>(region.size.height);
    const TileCut cut{&image, x, y, width ? width : image.width - x,
                      height ? height : image.height - y};
    const bool isInside = cut.width > 0 && cut.height > 0 && x + cut.width <= image.width &&
                          y + cut.height <= image.height;
    return isInside ? std::optional(cut) : std::nullopt;
}

/// A tile that the map uses; it has no cut when its picture cannot be had.
struct Wanted {
    std::uint32_t id;
    PointF offset;
    std::optional<TileCut> cut;
};

/// Nothing when no tileset has the tile, or when it lies beyond its picture.
std::optional<Wanted> find(const TmxMap& map, std::uint32_t id, Pictures& pictures) {
    const auto following = map.tilesets.upper_bound(id);
    if (following == map.tilesets.begin()) return {};
    const auto& [firstId, set] = *std::prev(following);
    const std::uint32_t number = id - firstId;

    const auto own = set.collectionTiles.find(number);
    const bool hasOwn = own != set.collectionTiles.end();
    const TmxMap::Picture& picture = hasOwn ? own->second.picture : set.picture;
    if (picture.path.empty()) return {};
    const Image* const image = pictures.get(picture);
    if (!image) return Wanted{id, set.offset, {}};

    auto cut =
        hasOwn ? cutFromRegion(own->second.region, *image) : cutFromGrid(set, number, *image);
    if (!cut) return {};
    return Wanted{id, set.offset, cut};
}

}  // namespace

std::optional<TileLooks> gatherTileLooks(const TmxMap& map) {
    Pictures pictures;
    std::vector<Wanted> wanted;
    for (const std::uint32_t id : usedTiles(map)) {
        auto tile = find(map, id, pictures);
        if (!tile) return {};
        wanted.push_back(*tile);
    }

    std::vector<TileCut> cuts;
    for (const Wanted& tile : wanted) {
        if (tile.cut) cuts.push_back(*tile.cut);
    }
    auto laid = layTiles(cuts);

    TileLooks looks;
    auto next = laid.begin();
    for (const Wanted& tile : wanted) {
        auto& look = looks[tile.id];
        if (!tile.cut) continue;
        if (*next) {
            look = TileLook{std::move(**next), tile.offset};
        } else {
            platform::log("tile %u is larger than the textures of this device", tile.id);
        }
        ++next;
    }
    return looks;
}

}  // namespace engine
