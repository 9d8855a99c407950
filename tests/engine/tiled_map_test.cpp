#include "engine/tilemap/tiled_map.h"

#include "engine/scene/layer.h"
#include "engine/texture/texture_cache.h"
#include "platform/log.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

using namespace engine;
using namespace support;
using testing::HasSubstr;

namespace {

constexpr ColorRGBA8 clear{};
constexpr ColorRGBA8 magenta{255, 0, 255, 255};

/// An orthogonal map of `columns` by `rows` cells, every cell showing `gid`, over the tilesets.
std::string tmx(int columns, int rows, int tileSide, const std::string& tilesets,
                const std::string& cells) {
    return platform::format(R"(<map orientation="orthogonal" width="%d" height="%d" tilewidth="%d"
        tileheight="%d">%s<layer><data encoding="csv">%s</data></layer></map>)",
                            columns, rows, tileSide, tileSide, tilesets.c_str(), cells.c_str());
}

std::string repeated(const std::string& gid, int count) {
    std::string cells = gid;
    for (int i = 1; i < count; ++i) cells += "," + gid;
    return cells;
}

ColorRGB8 rgb(ColorRGBA8 color) {
    return {color.r, color.g, color.b};
}

/// The colour of a frame pixel in a picture read back from the stage.
ColorRGB8 pixelAt(const Bytes& picture, int frameWidth, int x, int y) {
    const std::uint8_t* pixel = &picture[4 * (static_cast<std::size_t>(y) * frameWidth + x)];
    return {pixel[0], pixel[1], pixel[2]};
}

// A phone 720 pixels wide over 320 points, with pictures of two pixels to the point: a tile edge
// falls between frame pixels at most scales. Each sheet puts something else right beside the tile.
TEST(TiledMap, ShowsNoSeamAtAScaleThatIsNotWhole) {
    Stage stage(320, 100, 720, 225, 2);
    stage.java.package["apart.png"] = png(23, 12, [](int x, int y) {
        const bool isMargin = x % 11 == 0 || y == 0 || y == 11;
        return isMargin ? clear : x < 11 ? red : green;
    });
    stage.java.package["touching.png"] =
        png(20, 10, [](int x, int) { return x < 10 ? red : green; });
    stage.java.package["framed.png"] =
        png(30, 30, [](int x, int y) { return x / 10 == 1 && y / 10 == 1 ? green : blue; });
    const struct {
        std::string tileset, gid;
        ColorRGBA8 color;
    } cases[] = {
        {R"(<tileset firstgid="1" tilewidth="10" tileheight="10" margin="1" spacing="1">
            <image source="apart.png"/></tileset>)",
         "1", red},
        {R"(<tileset firstgid="1" tilewidth="10" tileheight="10" margin="1" spacing="1">
            <image source="apart.png"/></tileset>)",
         "2", green},
        {R"(<tileset firstgid="1" tilewidth="10" tileheight="10"><image source="touching.png"/>
            </tileset>)",
         "1", red},
        {R"(<tileset firstgid="1" tilewidth="10" tileheight="10"><tile id="0" x="10" y="10"
            width="10" height="10"><image source="framed.png"/></tile></tileset>)",
         // Mirrored and turned, which must not bring the neighbours in either.
         "3758096385", green},
    };
    for (const auto& [tileset, gid, color] : cases) {
        stage.java.package["a.tmx"] = tmx(4, 4, 10, tileset, repeated(gid, 16));
        for (const float scale : {1.0F, 2.0F, 0.6F}) {
            stage.scene->removeAllChildren(true);
            stage.add(TiledMap::create("a.tmx"))->setScale(scale);
            // 40 picture pixels are 20 points, 45 frame pixels at the scale of 1.
            const int side = static_cast<int>(45 * scale);
            const Bytes picture = stage.picture();
            int wrong = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const ColorRGB8 shown = pixelAt(picture, 720, x, y);
                    if (!testing::Value(shown, IsColor(color.r, color.g, color.b))) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << tileset << " at " << scale;
        }
    }
}

// Tiles of one picture, each a part of it, drawn at a whole scale: every pixel as it is there.
TEST(TiledMap, CollectionTileShowsItsOwnPartOfThePicture) {
    Stage stage(60, 20);
    const auto paint = [](int x, int y) {
        return ColorRGBA8{static_cast<std::uint8_t>(12 * x), static_cast<std::uint8_t>(12 * y), 200,
                          255};
    };
    stage.java.package["parts.png"] = png(20, 20, paint);
    stage.java.package["a.tmx"] = tmx(3, 1, 20, R"(<tileset firstgid="1" tilewidth="20"
        tileheight="20"><tile id="0" x="10" y="10" width="10" height="10"><image
        source="parts.png" width="20" height="20"/></tile><tile id="1"><image source="parts.png"/>
        </tile><tile id="2" x="0" y="5" width="5"><image source="parts.png"/></tile></tileset>)",
                                      "1,2,3");
    stage.add(TiledMap::create("a.tmx"));

    const struct {
        int x, y, width, height;
    } cuts[] = {{10, 10, 10, 10}, {0, 0, 20, 20}, {0, 5, 5, 15}};
    // As loaded, and again once the textures are made anew in another GL context.
    for (const bool isReloaded : {false, true}) {
        if (isReloaded) {
            stage.loseContext();
            TextureCache::reloadAllTextures();
        }
        const Bytes picture = stage.picture();
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 60; ++x) {
                const auto& cut = cuts[x / 20];
                const int column = x % 20;
                const bool isInside = column < cut.width && y < cut.height;
                const ColorRGBA8 expected =
                    isInside ? paint(cut.x + column, cut.y + cut.height - 1 - y) : clear;
                ASSERT_EQ(pixelAt(picture, 60, x, y), rgb(expected))
                    << x << ", " << y << (isReloaded ? " after a reload" : "");
            }
        }
    }
}

// A tile as wide as the largest page leaves no room for its frame; it is drawn all the same, and
// at a scale that is not whole its far edge shows its own colour.
TEST(TiledMap, ShowsATileTooLargeForAPage) {
    Stage stage(40, 8, 90, 18, 1);
    stage.java.package["wide.png"] =
        png(4096, 4, [](int x, int) { return x < 4090 ? red : green; });
    stage.java.package["a.tmx"] = tmx(1, 1, 10, R"(<tileset firstgid="1" tilewidth="10"
        tileheight="10"><tile id="0"><image source="wide.png"/></tile></tileset>)",
                                      "1");
    std::string log = logOf([&] { stage.add(TiledMap::create("a.tmx"))->setPosition({-4086, 0}); });
    EXPECT_EQ(log, "");
    // The last 6 pixels, green, lie from 4 to 10 points; beyond is the black of the frame.
    EXPECT_THAT(stage.colorAt(2, 1), IsColor(255, 0, 0));
    EXPECT_THAT(stage.colorAt(9.6F, 1), IsColor(0, 255, 0));
    EXPECT_THAT(stage.colorAt(11, 1), IsColor(0, 0, 0));
}

// Over white: the picture's key colour lets it through at any alpha; a colour next to it does not.
TEST(TiledMap, TransColourOfATilesetPictureIsTransparent) {
    Stage stage(40, 10);
    stage.java.package["keyed.png"] = png(10, 10, [](int x, int) {
        const ColorRGBA8 columns[] = {magenta, {255, 0, 255, 128}, {254, 0, 255, 255}, red};
        return columns[std::min(x / 2, 3)];
    });
    stage.java.package["a.tmx"] = tmx(4, 1, 10, R"(
        <tileset firstgid="1" tilewidth="10" tileheight="10"><image source="keyed.png"
        trans="ff00ff"/></tileset><tileset firstgid="2" tilewidth="10" tileheight="10"><tile
        id="0"><image source="keyed.png" trans="#FF00FF"/></tile></tileset>
        <tileset firstgid="3" tilewidth="10" tileheight="10"><image source="keyed.png"/></tileset>
        <tileset firstgid="4" tilewidth="10" tileheight="10"><image source="keyed.png"
        trans="00ff00"/></tileset>)",
                                      "1,2,3,4");
    stage.add(ColorLayer::create({255, 255, 255, 255}, 40, 10));
    stage.add(TiledMap::create("a.tmx"));

    const bool keyed[] = {true, true, false, false};
    for (int cell = 0; cell < 4; ++cell) {
        const float x = static_cast<float>(10 * cell);
        EXPECT_THAT(stage.colorAt(x + 0.5F, 5),
                    keyed[cell] ? IsColor(255, 255, 255) : IsColor(255, 0, 255))
            << cell;
        EXPECT_THAT(stage.colorAt(x + 2.5F, 5),
                    keyed[cell] ? IsColor(255, 255, 255) : IsColor(255, 127, 255))
            << cell;
        EXPECT_THAT(stage.colorAt(x + 4.5F, 5), IsColor(254, 0, 255)) << cell;
        EXPECT_THAT(stage.colorAt(x + 8.5F, 5), IsColor(255, 0, 0)) << cell;
    }
}

TEST(TiledMap, GoesWithoutTheTilesOfAPictureThatDoesNotDecode) {
    Stage stage(30, 10);
    stage.java.package["good.png"] = png(10, 10, red);
    const std::string damaged = png(64, 64, blue);
    const struct {
        std::string name, file, said;
    } pictures[] = {
        {"cut.png", damaged.substr(0, damaged.size() - 20), "cannot be decoded: [a-zA-Z].*"},
        {"text.png", "no picture at all", "cannot be decoded: [a-zA-Z].*"},
        {"zeros.jpg", "\xFF\xD8" + std::string(64, '\0'), "cannot be decoded: [a-zA-Z].*"},
        // Not in the package at all.
        {"missing.png", "", "cannot be read;.*"},
    };
    for (const auto& [name, file, said] : pictures) {
        if (!file.empty()) stage.java.package[name] = file;
        stage.java.package["a.tmx"] = tmx(3, 1, 10,
                                          R"(
            <tileset firstgid="1" tilewidth="10" tileheight="10"><image source="good.png"/>
            </tileset><tileset firstgid="2" tilewidth="10" tileheight="10"><image source=")" +
                                              name + R"("/></tileset>
            <tileset firstgid="10" tilewidth="10" tileheight="10"><tile id="0"><image source=")" +
                                              name + R"("/></tile></tileset>)",
                                          "1,2,10");
        stage.scene->removeAllChildren(true);
        TiledMap* map = nullptr;
        const std::string log = logOf([&] { map = TiledMap::create("a.tmx"); });
        ASSERT_TRUE(map) << name;
        stage.add(map);
        EXPECT_THAT(log, testing::MatchesRegex(".*picture '" + name + "' " + said));
        EXPECT_THAT(stage.colorAt(5, 5), IsColor(255, 0, 0)) << name;
        EXPECT_THAT(stage.colorAt(15, 5), IsColor(0, 0, 0)) << name;
        EXPECT_THAT(stage.colorAt(25, 5), IsColor(0, 0, 0)) << name;
    }
}

}  // namespace
