/*
 * Turns a list of tile numbers into quads laid side by side when the list is set, so that drawing
 * only has to tint and submit them.
 */
#include "engine/sprite/atlas_node.h"

#include "engine/core/numbers.h"
#include "engine/render/view.h"

namespace engine {

AtlasNode* AtlasNode::create(Texture* texture, int tileWidth, int tileHeight) {
    if (!texture || tileWidth < 1 || tileHeight < 1) return nullptr;
    const int tilesPerRow = saturate(texture->getContentSizeInPixels().width) / tileWidth;
    if (tilesPerRow < 1) return nullptr;

    auto* const node = autoreleased<AtlasNode>();
    node->texture = texture;
    node->tileSize = {static_cast<float>(tileWidth), static_cast<float>(tileHeight)};
    node->tilesPerRow = tilesPerRow;
    return node;
}

void AtlasNode::setTiles(const std::vector<int>& tiles) {
    RectF place{{}, tileSize / contentScale()};
    quads.clear();
    for (const int tile : tiles) {
        // With 8 tiles of 16 by 16 pixels in a row, tile 10 is in row 1, column 2, and its corner
        // is at (32, 16).
        const int row = tile / tilesPerRow;
        const PointF corner{static_cast<float>(tile % tilesPerRow) * tileSize.width,
                            static_cast<float>(row) * tileSize.height};
        quads.push_back(texture->makeQuad(place, {corner, tileSize}));
        place.origin.x = place.right();
    }
    // `place` now stands just past the last tile, so its left edge is the width of the whole row,
    // or 0 for an empty list.
    setContentSize({place.left(), place.size.height});
}

void AtlasNode::draw() {
    if (texture->getName() == 0) return;
    const ColorRGBA8 shown = tint(color, opacity, getCombinedColorMultiplier());
    for (const Quad& quad : quads)
        Renderer::instance().drawQuad(texture->getMaterial(), quad, shown);
}

}  // namespace engine
