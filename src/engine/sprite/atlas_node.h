#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/texture/texture.h"

namespace engine {

/// Shows a row of equal tiles cut from one texture. It tints with the tree, but does not fade.
class AtlasNode : public Node {
public:
    /// The tile size is in pixels. Null unless the texture holds at least one tile.
    static AtlasNode* create(Texture* texture, int tileWidth, int tileHeight);

    /// Tiles are numbered row by row from the texture's top-left corner.
    void setTiles(const std::vector<int>& tiles);
    void setColor(ColorRGB8 value) { color = value; }
    void setOpacity(std::uint8_t value) { opacity = value; }

    void draw() override;

private:
    Ref<Texture> texture;
    SizeF tileSize;
    int tilesPerRow = 1;
    std::vector<Quad> quads;
    ColorRGB8 color = whiteRGB;
    std::uint8_t opacity = 255;
};

}  // namespace engine
