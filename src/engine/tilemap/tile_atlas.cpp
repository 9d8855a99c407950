#include "engine/tilemap/tile_atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <tuple>

#include "engine/texture/pixel_format.h"

namespace engine {
namespace {

/// The copied edge on each side of a tile.
constexpr int frame = 1;
/// A page may not hold more than a picture may.
constexpr int maxPageSide = 4096;

struct Slot {
    std::size_t page = 0;
    int x = 0;  ///< Of the framed tile's top-left corner.
    int y = 0;
};

int framedWidth(const TileCut& cut) {
    return cut.width + 2 * frame;
}

int framedHeight(const TileCut& cut) {
    return cut.height + 2 * frame;
}

bool fitsAPage(const TileCut& cut, int limit) {
    return framedWidth(cut) <= limit && framedHeight(cut) <= limit;
}

/// About square, so that few pages are needed and little of them stays blank, and no wider than
/// the budget would fill.
int pageWidthFor(std::span<const TileCut> cuts, int limit, long long budget) {
    long long area = 0;
    int widest = 0;
    for (const TileCut& cut : cuts) {
        if (!fitsAPage(cut, limit)) continue;
        area += 1LL * framedWidth(cut) * framedHeight(cut);
        widest = std::max(widest, framedWidth(cut));
    }
    area = std::min(area, budget);
    const auto side = static_cast<unsigned>(std::ceil(std::sqrt(static_cast<double>(area))));
    return std::clamp(static_cast<int>(std::bit_ceil(std::max(side, 1U))), widest, limit);
}

/// In rows of tiles, the tallest first, and a new page where a row would not fit. A tile that would
/// take the pages past what is left of the budget is passed over.
std::vector<std::optional<Slot>> placeOnShelves(std::span<const TileCut> cuts, int width, int limit,
                                                long long& budget, std::vector<int>& pageHeights) {
    std::vector<std::size_t> order(cuts.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t i) { return framedHeight(cuts[i]); });

    std::vector<std::optional<Slot>> slots(cuts.size());
    Slot next;
    int shelfHeight = 0;
    for (const std::size_t i : order) {
        if (!fitsAPage(cuts[i], limit)) continue;
        const int tileWidth = framedWidth(cuts[i]);
        const int tileHeight = framedHeight(cuts[i]);
        Slot at = next;
        int shelf = shelfHeight;
        if (at.x + tileWidth > width) at = {at.page, 0, at.y + std::exchange(shelf, 0)};
        if (at.y + tileHeight > limit) {
            at = {at.page + 1, 0, 0};
            shelf = 0;
        }
        const int before = at.page < pageHeights.size() ? pageHeights[at.page] : 0;
        const long long growth = 1LL * width * std::max(at.y + tileHeight - before, 0);
        if (growth > budget) continue;
        budget -= growth;
        if (pageHeights.size() == at.page) pageHeights.push_back(0);
        pageHeights[at.page] = std::max(before, at.y + tileHeight);

        slots[i] = at;
        next = {at.page, at.x + tileWidth, at.y};
        shelfHeight = std::max(shelf, tileHeight);
    }
    return slots;
}

/// Pictures come premultiplied, so the colour matches at whatever alpha it was stored with.
void makeTransparent(std::span<std::uint8_t> pixels, ColorRGB8 color) {
    for (std::size_t at = 0; at + 4 <= pixels.size(); at += 4) {
        std::uint8_t* const pixel = &pixels[at];
        const ColorRGBA8 keyed = premultiply({color.r, color.g, color.b, pixel[3]});
        if (std::memcmp(pixel, &keyed, sizeof keyed) == 0) std::memset(pixel, 0, sizeof keyed);
    }
}

void keyRow(const TileCut& cut, std::uint8_t* row, int length) {
    if (cut.transparentColor) {
        makeTransparent({row, std::size_t{4} * length}, *cut.transparentColor);
    }
}

void copyFramed(const TileCut& cut, Image& page, Slot slot) {
    const Image& source = *cut.image;
    const auto pixelOf = [](auto& image, int x, int y) {
        return &image.pixels[4 * (static_cast<std::size_t>(y) * image.width + x)];
    };
    for (int row = -frame; row < cut.height + frame; ++row) {
        const int sourceY = cut.y + std::clamp(row, 0, cut.height - 1);
        std::uint8_t* const out = pixelOf(page, slot.x, slot.y + frame + row);
        const auto at = [](int pixel) { return std::size_t{4} * pixel; };
        std::memcpy(out + at(frame), pixelOf(source, cut.x, sourceY), at(cut.width));
        for (int side = 0; side < frame; ++side) {
            std::memcpy(out + at(side), out + at(frame), 4);
            std::memcpy(out + at(frame + cut.width + side), out + at(frame + cut.width - 1), 4);
        }
        keyRow(cut, out, framedWidth(cut));
    }
}

/// Keeps its pixels for a loss of the GL context, since nothing else could make them again.
Ref<Texture> makeTexture(const Image& page) {
    auto texture = make<Texture>();
    if (!texture->initWithImage(page)) return nullptr;
    texture->keepForReload(std::make_shared<const Bytes>(packImage(
        page, texture->getPixelFormat(), texture->getPixelsWide(), texture->getPixelsHigh())));
    return texture;
}

int aloneSide(int length) {
    return length + (Texture::storedLength(length) > length ? frame : 0);
}

/// For a tile that its frame would make larger than a page: a texture of its own. The sampler
/// clamps to its edges, which frames it as well; where the device pads the sides to a power of
/// two, a copied edge in the padding does.

std::optional<LaidTile> layAlone(const TileCut& cut) {
    Image alone{aloneSide(cut.width), aloneSide(cut.height), {}};
    alone.pixels.resize(std::size_t{4} * alone.width * alone.height);
    for (int row = 0; row < alone.height; ++row) {
        const int sourceY = cut.y + std::min(row, cut.height - 1);
        std::uint8_t* const out = &alone.pixels[std::size_t{4} * row * alone.width];
        std::memcpy(out,
                    &cut.image->pixels[4 * (std::size_t{1} * sourceY * cut.image->width + cut.x)],
                    std::size_t{4} * cut.width);
        for (int column = cut.width; column < alone.width; ++column)
            std::memcpy(out + std::size_t{4} * column, out + std::size_t{4} * (cut.width - 1), 4);
        keyRow(cut, out, alone.width);
    }
    auto texture = makeTexture(alone);
    if (!texture) return {};
    return LaidTile{std::move(texture),
                    {{}, {static_cast<float>(cut.width), static_cast<float>(cut.height)}}};
}

/// Distinct cuts, each once.
std::vector<std::optional<LaidTile>> layDistinct(std::span<const TileCut> cuts, long long budget) {
    const int limit = std::min(Texture::getMaxSize(), maxPageSide);
    const int width = pageWidthFor(cuts, limit, budget);
    std::vector<int> pageHeights;
    const auto slots = placeOnShelves(cuts, width, limit, budget, pageHeights);

    std::vector<Image> pages;
    pages.reserve(pageHeights.size());
    for (const int height : pageHeights) {
        pages.push_back({width, height, Bytes(std::size_t{4} * width * height)});
    }
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        if (slots[i]) copyFramed(cuts[i], pages[slots[i]->page], *slots[i]);
    }
    std::vector<Ref<Texture>> textures;
    for (Image& page : pages) {
        textures.push_back(makeTexture(page));
        page.pixels = Bytes();
    }

    std::vector<std::optional<LaidTile>> laid(cuts.size());
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const TileCut& cut = cuts[i];
        if (!slots[i]) {
            const long long area = 1LL * aloneSide(cut.width) * aloneSide(cut.height);
            if (fitsAPage(cut, limit) || area > budget) continue;
            budget -= area;
            laid[i] = layAlone(cut);
            continue;
        }
        if (!textures[slots[i]->page]) continue;
        const auto [page, x, y] = *slots[i];
        laid[i] = LaidTile{textures[page],
                           {{static_cast<float>(x + frame), static_cast<float>(y + frame)},
                            {static_cast<float>(cut.width), static_cast<float>(cut.height)}}};
    }
    return laid;
}

}  // namespace

std::vector<std::optional<LaidTile>> layTiles(std::span<const TileCut> cuts, long long budget) {
    // Several tilesets over one picture, or collection tiles of the same part, name equal cuts.
    std::vector<TileCut> distinct;
    std::vector<std::size_t> copyOf;
    std::map<std::tuple<const Image*, int, int, int, int, int>, std::size_t> seen;
    for (const TileCut& cut : cuts) {
        const int key = colorKeyOf(cut.transparentColor);
        const auto [found, isNew] = seen.try_emplace(
            {cut.image, key, cut.x, cut.y, cut.width, cut.height}, distinct.size());
        if (isNew) distinct.push_back(cut);
        copyOf.push_back(found->second);
    }
    const auto laid = layDistinct(distinct, budget);
    std::vector<std::optional<LaidTile>> all;
    all.reserve(cuts.size());
    for (const std::size_t i : copyOf) all.push_back(laid[i]);
    return all;
}

Ref<Texture> makeKeyedTexture(const Image& image, ColorRGB8 transparentColor) {
    Image keyed = image;
    makeTransparent(keyed.pixels, transparentColor);
    return makeTexture(keyed);
}

}  // namespace engine
