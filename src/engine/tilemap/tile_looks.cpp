#include "engine/tilemap/tile_looks.h"

#include <set>
#include <string>
#include <utility>

#include "engine/io/file_utils.h"
#include "engine/texture/texture_cache.h"
#include "platform/log.h"

namespace engine {
namespace {

/// Framed copies may take twice the area of the pictures they come from, and a page of this many
/// pixels besides, so that a map of small pictures is framed whole however small its tiles.
constexpr int framedPerPicturePixel = 2;
constexpr long long spareFramedPixels = 1024LL * 1024;

/// A tileset picture file. A PVR file has only its texture: the GPU takes its pixels as they are
/// stored, so its tiles draw straight from it, without frames or a key colour.
struct Picture {
    std::optional<Image> image;
    Ref<Texture> texture;
    int width = 0;
    int height = 0;
};

std::optional<Picture> load(const std::string& path) {
    if (Texture::isPvrPath(path)) {
        Texture* const texture = TextureCache::instance().addImage(path);
        if (!texture) {
            platform::log("tileset picture '%s' does not load; the map goes without its tiles",
                          path.c_str());
            return {};
        }
        const SizeF size = texture->getContentSizeInPixels();
        return Picture{{}, texture, static_cast<int>(size.width), static_cast<int>(size.height)};
    }
    const auto file = FileUtils::getFileData(path);
    std::string reason = "cannot be read";
    auto image = file ? decodeImage(*file, &reason) : std::nullopt;
    if (!image) {
        platform::log("tileset picture '%s' %s%s; the map goes without its tiles", path.c_str(),
                      file ? "cannot be decoded: " : "", reason.c_str());
        return {};
    }
    const int width = image->width;
    const int height = image->height;
    return Picture{std::move(image), nullptr, width, height};
}

/// What a tile that is not framed draws from.
struct Whole {
    Ref<Texture> texture;
    bool isBeyondBudget = false;
};

/// The map's picture files, each read once.
class Pictures {
public:
    /// Null for one that cannot be had.
    const Picture* get(const std::string& path) {
        auto found = loaded.find(path);
        if (found == loaded.end()) {
            found = loaded.emplace(path, load(path)).first;
            if (found->second && found->second->image) {
                decodedArea += 1LL * found->second->width * found->second->height;
            }
        }
        return found->second ? &*found->second : nullptr;
    }

    long long getDecodedArea() const { return decodedArea; }

    /// The picture as one texture, as the tiles of a tileset were drawn before frames: the cache's,
    /// or a copy with the key colour made clear. The copies together take no more than the
    /// pictures, whatever number of key colours a map gives one picture.
    const Whole& whole(const TmxMap::Picture& source) {
        const std::pair key{source.path, colorKeyOf(source.transparentColor)};
        auto found = wholes.find(key);
        if (found != wholes.end()) return found->second;
        const Picture& picture = *get(source.path);
        Whole made;
        if (picture.texture) {
            made.texture = picture.texture;
        } else if (!source.transparentColor) {
            made.texture = TextureCache::instance().addImage(source.path);
        } else if (const long long area = 1LL * picture.width * picture.height;
                   area <= decodedArea - keyedArea) {
            keyedArea += area;
            made.texture = makeKeyedTexture(*picture.image, *source.transparentColor);
        } else {
            made.isBeyondBudget = true;
        }
        return wholes.emplace(key, std::move(made)).first->second;
    }

private:
    std::map<std::string, std::optional<Picture>> loaded;
    std::map<std::pair<std::string, int>, Whole> wholes;
    long long decodedArea = 0;
    long long keyedArea = 0;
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

struct Cut {
    int x, y, width, height;
};

/// The tile `number` of a grid, counted row by row.
std::optional<Cut> cutFromGrid(const TmxMap::Tileset& set, std::uint32_t number,
                               const Picture& picture) {
    const auto countAlong = [&](int side, int tileSide) {
        return std::max(side - set.margin + set.spacing, 0) / (tileSide + set.spacing);
    };
    const int columns = countAlong(picture.width, set.tileWidth);
    if (number >= static_cast<unsigned>(columns * countAlong(picture.height, set.tileHeight))) {
        return {};
    }
    const int index = static_cast<int>(number);
    const auto start = [&](int place, int tileSide) {
        return set.margin + place * (tileSide + set.spacing);
    };
    return Cut{start(index % columns, set.tileWidth), start(index / columns, set.tileHeight),
               set.tileWidth, set.tileHeight};
}

std::optional<Cut> cutFromRegion(const RectF& region, const Picture& picture) {
    const auto x = static_cast<int>(region.origin.x);
    const auto y = static_cast<int>(region.origin.y);
    const auto width = static_cast<int>(region.size.width);
    const auto height = static_cast<int>(region.size.height);
    const Cut cut{x, y, width ? width : picture.width - x, height ? height : picture.height - y};
    const bool isInside = cut.width > 0 && cut.height > 0 && x + cut.width <= picture.width &&
                          y + cut.height <= picture.height;
    return isInside ? std::optional(cut) : std::nullopt;
}

/// A tile that the map uses; it has no cut when its picture cannot be had.
struct Wanted {
    std::uint32_t id;
    PointF offset;
    const TmxMap::Picture* source;
    std::optional<Cut> cut;
};

/// Nothing when no tileset has the tile, or when it lies beyond its picture.
std::optional<Wanted> find(const TmxMap& map, std::uint32_t id, Pictures& pictures) {
    const auto following = map.tilesets.upper_bound(id);
    if (following == map.tilesets.begin()) return {};
    const auto& [firstId, set] = *std::prev(following);
    const std::uint32_t number = id - firstId;

    const auto own = set.collectionTiles.find(number);
    const bool hasOwn = own != set.collectionTiles.end();
    const TmxMap::Picture& source = hasOwn ? own->second.picture : set.picture;
    if (source.path.empty()) return {};
    const Picture* const picture = pictures.get(source.path);
    if (!picture) return Wanted{id, set.offset, &source, {}};

    auto cut =
        hasOwn ? cutFromRegion(own->second.region, *picture) : cutFromGrid(set, number, *picture);
    if (!cut) return {};
    return Wanted{id, set.offset, &source, cut};
}

RectF regionOf(const Cut& cut) {
    return {{static_cast<float>(cut.x), static_cast<float>(cut.y)},
            {static_cast<float>(cut.width), static_cast<float>(cut.height)}};
}

/// How many of a map's tiles were not framed, and why.
struct Shortfall {
    std::size_t unframed = 0;        ///< Beyond the budget, drawn straight from their pictures.
    std::size_t leftOut = 0;         ///< Beyond the budget of keyed copies too.
    std::size_t withoutTexture = 0;  ///< Too large for the device, or refused by its driver.
};

/// One line for each kind, never one for each tile: a small file can name a great many.
void logShortfall(const TmxMap& map, const Shortfall& shortfall) {
    if (shortfall.withoutTexture > 0) {
        platform::log(
            "tiled map '%s' goes without %zu tiles: their pictures give no texture on "
            "this device",
            map.path.c_str(), shortfall.withoutTexture);
    }
    if (shortfall.unframed > 0) {
        platform::log(
            "tiled map '%s' draws %zu tiles straight from their pictures: framed copies "
            "would take more than twice the memory of the pictures",
            map.path.c_str(), shortfall.unframed);
    }
    if (shortfall.leftOut > 0) {
        platform::log(
            "tiled map '%s' goes without %zu tiles: their pictures in other key colours "
            "would take more memory than the pictures themselves",
            map.path.c_str(), shortfall.leftOut);
    }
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

    // Each tile of a decoded picture is framed, by the index of its cut.
    std::vector<TileCut> cuts;
    std::vector<std::optional<std::size_t>> cutOf;
    for (const Wanted& tile : wanted) {
        const Picture* const picture = tile.cut ? pictures.get(tile.source->path) : nullptr;
        if (!picture || !picture->image) {
            cutOf.emplace_back();
            continue;
        }
        const auto& [x, y, width, height] = *tile.cut;
        cutOf.emplace_back(cuts.size());
        cuts.push_back({&*picture->image, tile.source->transparentColor, x, y, width, height});
    }
    // Framed copies are bounded by the pictures that a map decodes, never by the number of its
    // tiles, which a small file could make huge over one large picture.
    auto laid =
        layTiles(cuts, framedPerPicturePixel * pictures.getDecodedArea() + spareFramedPixels);

    TileLooks looks;
    Shortfall shortfall;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Wanted& tile = wanted[i];
        auto& look = looks[tile.id];
        if (!tile.cut) continue;
        if (cutOf[i] && laid[*cutOf[i]]) {
            look = TileLook{std::move(*laid[*cutOf[i]]), tile.offset};
            continue;
        }
        // Beyond the budget, a tile draws as it would without frames: it may show a seam at a
        // scale that is not whole, but it is there.
        const Whole& whole = pictures.whole(*tile.source);
        if (whole.texture) {
            look = TileLook{{whole.texture, regionOf(*tile.cut)}, tile.offset};
            if (cutOf[i]) ++shortfall.unframed;
        } else if (whole.isBeyondBudget) {
            ++shortfall.leftOut;
        } else {
            ++shortfall.withoutTexture;
        }
    }
    logShortfall(map, shortfall);
    return looks;
}

}  // namespace engine
