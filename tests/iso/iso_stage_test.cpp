/*
 * Draws small maps, objects and a debug grid on a stage and reads the colours back, beside a few
 * tests of the depth and coordinate rules alone. The Iso fixture puts one layer, with id 1, into a
 * world; the map tests place files in the stage's package and then load them by name. Expected
 * points follow from a cell 64 wide and 32 high: a step in x goes 32 right and 16 down, one in y
 * 32 left and 16 down.
 */
#include "iso/iso_stage.h"

#include "engine/tilemap/tiled_map.h"
#include "iso/iso_math.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

using namespace engine;
using namespace vostrel;
using namespace support;

namespace {

const auto isBlack = IsColor(0, 0, 0);
const auto isRed = IsColor(255, 0, 0);
const auto isBlue = IsColor(0, 0, 255);

/// A map of two by two cells over the red and the blue tile.
std::string tmx(const std::string& orientation, const std::string& data) {
    // The source is relative to the map's own folder, so from maps/ it leads to sets/ground.tsx,
    // whose picture is in turn looked up beside it.
    return "<map orientation='" + orientation + R"(' width="2" height="2" tilewidth="64"
        tileheight="32"><tileset firstgid="1" source="../sets/ground.tsx"/><layer>)" +
           data + "</layer></map>";
}

// Tile 1 is red, tile 2 is blue, and 0 leaves its cell empty, here the one at x 0, y 1.
const std::string csv = "<data encoding='csv'>1,2,\n0,1</data>";

/// A window of 200 by 100 points whose layer has its origin at (100, 90).
struct Iso : testing::Test {
    Iso() {
        stage.java.package["sets/ground.tsx"] =
            R"(<tileset tilewidth="64" tileheight="32"><image source="diamonds.png"/></tileset>)";
        stage.java.package["sets/diamonds.png"] = png(128, 32, [](int x, int y) {
            // A diamond that spans the whole width at y 16 and only x 32 at y 0.
            const bool isInside = std::abs(x % 64 - 32) + 2 * std::abs(y - 16) <= 32;
            return isInside ? (x < 64 ? red : blue) : ColorRGBA8{};
        });
        stage.scene->addChild(world);
        world->init(8, 8);
        world->addIsoLayer(layer, 1);
        world->setPosition({100, 90});
    }

    ColorRGB8 colorAtCell(float x, float y) {
        const PointF point = layer->convertToWorldSpace(IsoMath::isoToScreenPoint(x, y, 0));
        return stage.colorAt(point.x, point.y);
    }

    Stage stage{200, 100};
    IsoStage* world = autoreleased<IsoStage>();
    IsoLayer* layer = autoreleased<IsoLayer>();
};

TEST_F(Iso, MapLiesOnTheGridInEveryEncoding) {
    for (const std::string& data : std::initializer_list<std::string>{
             csv, "<data><tile gid='1'/><tile gid='2'/><tile/><tile gid='1'/></data>",
             "<data encoding='base64'>\n  AQAAAAIAAAAAAAAAAQAAAA==\n</data>",
             "<data encoding='base64' compression='zlib'>eJxjZGBgYGKAAEYgBgAAPAAF</data>",
             "<data encoding='base64' compression='gzip'>"
             "H4sIAAAAAAACA2NkYGBgYoAARiAGAD4jVBYQAAAA</data>"}) {
        stage.java.package["maps/a.tmx"] = tmx("isometric", data);
        // Takes off the tiles of the encoding before, which would otherwise hide a map that failed
        // to load.
        layer->removeAllChildren(true);
        layer->showBackGround("maps/a.tmx");
        // Each point is a tenth of a cell from two edges, so a tile off its place would show.
        EXPECT_THAT(colorAtCell(0.1, 0.9), isRed) << data;
        EXPECT_THAT(colorAtCell(1.1, 0.1), isBlue) << data;
        EXPECT_THAT(colorAtCell(0.9, 1.1), isBlack) << data;
        EXPECT_THAT(colorAtCell(1.9, 1.9), isRed) << data;
    }
}

TEST_F(Iso, OrthogonalMapTurnsItsTilesAndFadesItsGroups) {
    // The margin of 2 leaves a tile whose red quarter is 10 by 10. In the map data the top bits of
    // an id turn the tile and the rest names it: 2147483653 is 2^31 + 5, tile 5 mirrored.
    stage.java.package["corner.png"] =
        png(24, 24, [](int x, int y) { return x < 12 && y < 12 ? red : blue; });
    // As it is, mirrored, upside down, and a quarter clockwise.
    stage.java.package["a.tmx"] = R"(
        <map orientation="orthogonal" width="2" height="2" tilewidth="20" tileheight="20">
        <tileset firstgid="5" tilewidth="20" tileheight="20" margin="2"><image source="corner.png"/>
        </tileset><group opacity="0.5"><layer><data encoding="csv">
        5,2147483653,1073741829,2684354565</data></layer></group></map>)";
    stage.add(TiledMap::create("a.tmx"));
    // The red quarter of each tile in turn, at half opacity over black, so 255 becomes 127.
    for (const PointF corner : {PointF{5, 35}, {35, 35}, {5, 5}, {35, 15}}) {
        EXPECT_THAT(stage.colorAt(corner.x, corner.y), IsColor(127, 0, 0)) << corner;
    }
    EXPECT_THAT(stage.colorAt(25, 5), IsColor(0, 0, 127));
}

TEST_F(Iso, MalformedMapGivesNoBackgroundAndALogLine) {
    // In turn: cut-off XML, an unknown orientation, three tiles for four cells, a tile 3 where the
    // tileset ends at 2, cut-off data, and a size of nearly 10^10 cells with no data behind it.
    for (const std::string& file :
         {tmx("isometric", csv).substr(0, 150), tmx("hexagonal", csv),
          tmx("isometric", "<data encoding='csv'>1,2,1</data>"),
          tmx("isometric", "<data encoding='csv'>1,2,1,3</data>"),
          tmx("isometric", "<data encoding='base64' compression='zlib'>eJxjZGBg</data>"),
          std::string("<map orientation='isometric' width='99999' height='99999' tilewidth='1' "
                      "tileheight='1'><layer><data encoding='base64' compression='zlib'/></layer>"
                      "</map>")}) {
        stage.java.package["maps/bad.tmx"] = file;
        EXPECT_THAT(logOf([&] { layer->showBackGround("maps/bad.tmx"); }),
                    testing::HasSubstr("maps/bad.tmx"));
        EXPECT_EQ(layer->getChildrenCount(), 0) << file;
    }
}

TEST_F(Iso, NearerObjectIsDrawnInFront) {
    IsoObject::updateDepthByStage = false;
    const auto tower = [&](ColorRGBA8 color, float cell) {
        auto object = make<IsoObject>();
        object->displayNode->addChild(ColorLayer::create(color, 10, 50));
        world->addIsoObject(object, 1);
        object->setIsoPosition(cell, cell, 0);
        return object;
    };
    const auto first = tower(red, 1), second = tower(blue, 0);
    // The node stands in the middle of its cell: (1.5 + 1.5) * 16 = 48 down.
    EXPECT_THAT(first->displayNode->getPosition(), IsPoint(0, -48));
    EXPECT_THAT(stage.colorAt(105, 80), isRed);
    second->setIsoPosition(1.25, 1.25, 0);
    EXPECT_THAT(stage.colorAt(105, 80), isBlue);
    // The nearest comes first, so second, now at 1.25, leads, and first, given twice, keeps its
    // order.
    EXPECT_THAT(IsoMath::sortIsoObjects({first, second, first}), testing::ElementsAre(1, 0, 2));
}

TEST(IsoDepth, HalvesTheSizesAsWholeCells) {
    // A 3 by 3 box at the origin lies at depth 1 + 1, not 1.5 + 1.5, so a 2 by 2 box at x 0.5,
    // at depth 2.5, is nearer.
    const IsoRect big(0, 0, 3, 3, 1), small(0.5, 0, 2, 2, 1);
    EXPECT_TRUE(small.isFrontOf(big));
    EXPECT_FALSE(big.isFrontOf(small));

    const auto object = [](const IsoRect& box, int bias) {
        auto made = make<IsoObject>();
        made->box = box;
        made->depthBias = bias;
        return made;
    };
    const auto tower = object(big, 0), tile = object(small, 0);
    EXPECT_THAT(IsoMath::sortIsoObjects({tower, tile}), testing::ElementsAre(1, 0));
    // True when the first object lies further back.
    EXPECT_TRUE(IsoObject::compareDepthZ(tower, tile));
    // A bias of 1 brings the tower to 3, in front of the tile.
    EXPECT_FALSE(IsoObject::compareDepthZ(object(big, 1), tile));
}

TEST_F(Iso, DebugGridFollowsItsStep) {
    layer->startShowGrid({{}, {2, 2}}, 2);
    EXPECT_THAT(colorAtCell(2, 0.5), IsColor(20, 163, 41));
    EXPECT_THAT(colorAtCell(0.5, 2), IsColor(20, 163, 41));
    EXPECT_THAT(colorAtCell(1, 0.5), isBlack);
    // A step of 0 draws no lines and also takes away the grid already shown.
    layer->startShowGrid({{}, {2, 2}}, 0);
    EXPECT_THAT(colorAtCell(2, 0.5), isBlack);
}

TEST_F(Iso, ObjectIsReleasedOnlyByTheLayerThatHasIt) {
    // Nothing in the test releases the reference that new gives, so the removal from layer 1 has
    // to. Calls that name layer 99, which the world does not have, or a layer without the object
    // must leave that reference alone.
    const Weak<IsoObject> object = new IsoObject;
    world->addIsoObject(object, 99);
    world->removeIsoObject(object, 1);
    world->addIsoObject(object, 1);
    world->removeIsoObject(object, 99);
    runFrames();
    ASSERT_TRUE(object);
    EXPECT_EQ(layer->getIsoObjectById(0), object);
    world->removeIsoObject(object, 1);
    runFrames();
    EXPECT_FALSE(object);
    EXPECT_EQ(layer->getChildrenCount(), 0);
}

TEST(IsoObject, LetsGoOfItsOldNodeAndMeasuresItsBoxAsGiven) {
    const auto object = make<IsoObject>(2, 3, 4);
    const Weak<Node> first = object->displayNode.get();
    // The constructor has already made a display node, which must die when this one replaces it.
    object->initSprite();
    runFrames();
    EXPECT_FALSE(first);

    object->displayNode->setPosition({100, 50});
    RectF box;
    object->getBoundingRect(box);
    EXPECT_THAT(box, IsRect(52, 106, 80, 64));
}

TEST(IsoMath, ConvertsBothWaysInPoints) {
    Director::instance().setContentScaleFactor(2);
    // In pixels, one cell in x goes 32 right and 16 down and one level goes 32 up, which makes
    // (32, 16); at scale 2 that is (16, 8) points.
    EXPECT_THAT(IsoMath::isoToScreenPoint(1, 0, 1), IsPoint(16, 8));
    EXPECT_TRUE(
        IsoMath::screenToIsoPoint(IsoMath::isoToScreenPoint(3, -2, 0)).isSamePoint({3, -2}));
}

}  // namespace
