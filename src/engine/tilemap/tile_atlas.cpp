#include "engine/tilemap/tile_atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>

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

/// About square, so that few pages are needed and little of them stays blank.
int pageWidthFor(std::span<const TileCut> cuts, int limit) {
    long long area = 0;
    int widest = 0;
    for (const TileCut& cut : cuts) {
        if (framedWidth(cut) > limit || framedHeight(cut) > limit) continue;
        area += 1LL * framedWidth(cut) * framedHeight(cut);
        widest = std::max(widest, framedWidth(cut));
    }
    const auto side = static_cast<unsigned>(std::ceil(std::sqrt(static_cast<double>(area))));
    return std::clamp(static_cast<int>(std::bit_ceil(std::max(side, 1U))), widest, limit);
}

/// In rows of tiles, the tallest first, and a new page where a row would not fit.
std::vector<std::optional<Slot>> placeOnShelves(std::span<const TileCut> cuts, int width, int limit,
                                                std::vector<int>& pageHeights) {
    std::vector<std::size_t> order(cuts.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t i) { return framedHeight(cuts[i]); });

    std::vector<std::optional<Slot>> slots(cuts.size());
    Slot next;
    int shelfHeight = 0;
    for (const std::size_t i : order) {
        const int tileWidth = framedWidth(cuts[i]);
        const int tileHeight = framedHeight(cuts[i]);
        if (tileWidth > width || tileHeight > limit) continue;
        if (next.x + tileWidth > width)
            next = {next.page, 0, next.y + std::exchange(shelfHeight, 0)};
        if (next.y + tileHeight > limit) {
            next = {next.page + 1, 0, 0};
            shelfHeight = 0;
        }
        if (pageHeights.size() == next.page) pageHeights.push_back(0);

        slots[i] = next;
        next.x += tileWidth;
        shelfHeight = std::max(shelfHeight, tileHeight);
        pageHeights[next.page] = std::max(pageHeights[next.page], next.y + tileHeight);
    }
    return slots;
}

void copyFramed(const TileCut& cut, Image& page, Slot slot) {
    const Image& source = *cut.image;
    const auto pixelOf = [](auto& image, int x, int y) {
        return &image.pixels[4 * (static_cast<std::size_t>(y) * image.width + x)];
    };
    for (int row = -frame; row < cut.height + frame; ++row) {
        const int sourceY = cut.y + std::clamp(row, 0, cut.height - 1);
        std::uint8_t* const out = pixelOf(page, slot.x, slot.y + frame + row);
        std::memcpy(out + 4 * frame, pixelOf(source, cut.x, sourceY), 4 * cut.width);
        for (int side = 0; side < frame; ++side) {
            std::memcpy(out + 4 * side, out + 4 * frame, 4);
            std::memcpy(out + 4 * (frame + cut.width + side), out + 4 * (frame + cut.width - 1), 4);
        }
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

/// For a tile that its frame would make larger than a page: a texture of its own. The sampler
/// clamps to its edges, which frames it as well; where the device pads the sides to a power of
/// two, a copied edge in the padding does.
std::optional<LaidTile> layAlone(const TileCut& cut) {
    const auto sideOf = [](int length) {
        return length + (Texture::storedLength(length) > length ? frame : 0);
    };
    Image alone{sideOf(cut.width), sideOf(cut.height), {}};
    alone.pixels.resize(std::size_t{4} * alone.width * alone.height);
    for (int row = 0; row < alone.height; ++row) {
        const int sourceY = cut.y + std::min(row, cut.height - 1);
        std::uint8_t* const out = &alone.pixels[std::size_t{4} * row * alone.width];
        std::memcpy(out,
                    &cut.image->pixels[4 * (std::size_t{1} * sourceY * cut.image->width + cut.x)],
                    std::size_t{4} * cut.width);
        for (int column = cut.width; column < alone.width; ++column)
            std::memcpy(out + std::size_t{4} * column, out + std::size_t{4} * (cut.width - 1), 4);
    }
    auto texture = makeTexture(alone);
    if (!texture) return {};
    return LaidTile{std::move(texture),
                    {{}, {static_cast<float>(cut.width), static_cast<float>(cut.height)}}};
}

}  // namespace

std::vector<std::optional<LaidTile>> layTiles(std::span<const TileCut> cuts) {
    const int limit = std::min(Texture::getMaxSize(), maxPageSide);
    const int width = pageWidthFor(cuts, limit);
    std::vector<int> pageHeights;
    const auto slots = placeOnShelves(cuts, width, limit, pageHeights);

    std::vector<Image> pages;
    for (const int height : pageHeights) {
        pages.push_back({width, height, Bytes(std::size_t{4} * width * height)});
    }
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        if (slots[i]) copyFramed(cuts[i], pages[slots[i]->page], *slots[i]);
    }
    std::vector<Ref<Texture>> textures;
    for (const Image& page : pages) textures.push_back(makeTexture(page));

    std::vector<std::optional<LaidTile>> laid(cuts.size());
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        if (!slots[i]) {
            laid[i] = layAlone(cuts[i]);
            continue;
        }
        if (!textures[slots[i]->page]) continue;
        const auto [page, x, y] = *slots[i];
        laid[i] =
            LaidTile{textures[page],
                     {{static_cast<float>(x + frame), static_cast<float>(y + frame)},
                      {static_cast<float>(cuts[i].width), static_cast<float>(cuts[i].height)}}};
    }
    return laid;
}

}  // namespace engine
