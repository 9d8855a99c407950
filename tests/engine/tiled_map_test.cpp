#include "engine/tilemap/tiled_map.h"

#include <functional>

#include "engine/scene/layer.h"
#include "engine/texture/texture_cache.h"
#include "platform/log.h"
#include "support/allocations.h"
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
    std::string packedPvr = pvr(8, 8, [](int, int) { return blue; });
    packedPvr[16] = 0x19;
    const struct {
        std::string name, file, said;
    } pictures[] = {
        {"cut.png", damaged.substr(0, damaged.size() - 20), "cannot be decoded: [a-zA-Z].*"},
        {"text.png", "no picture at all", "cannot be decoded: [a-zA-Z].*"},
        {"zeros.jpg", "\xFF\xD8" + std::string(64, '\0'), "cannot be decoded: [a-zA-Z].*"},
        {"moving.gif", "GIF87a\x0A\0\x0A\0\0\0\0;",
         "cannot be decoded: it is a GIF file, which is not supported;.*"},
        // Not in the package at all.
        {"missing.png", "", "cannot be read;.*"},
        // Compressed, which this device's driver does not take.
        {"packed.pvr", packedPvr, "does not load;.*"},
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

// The orientations that the editor writes but the engine does not draw are named; any other
// orientation, or none, makes the file malformed.
TEST(TiledMap, SaysThatAnOrientationItDoesNotDrawIsNotSupported) {
    const Stage stage;
    stage.java.package["red.png"] = png(10, 10, red);
    const std::string orthogonal = tmx(1, 1, 10, R"(<tileset firstgid="1" tilewidth="10"
        tileheight="10"><image source="red.png"/></tileset>)",
                                       "1");
    const std::string name = R"(orientation="orthogonal")";
    stage.java.package["a.tmx"] = orthogonal;
    ASSERT_TRUE(TiledMap::create("a.tmx"));
    const std::pair<std::string, std::string> cases[] = {
        {R"(orientation="hexagonal" hexsidelength="4" staggeraxis="y" staggerindex="odd")",
         "has the orientation 'hexagonal', which is not supported"},
        {R"(orientation="staggered" staggeraxis="x" staggerindex="even")",
         "has the orientation 'staggered', which is not supported"},
        {R"(orientation="sideways")", "is malformed"},
        {"", "is malformed"}};
    for (const auto& [attributes, said] : cases) {
        std::string file = orthogonal;
        stage.java.package["a.tmx"] = file.replace(file.find(name), name.size(), attributes);
        EXPECT_EQ(logOf([] { EXPECT_FALSE(TiledMap::create("a.tmx")); }),
                  "tiled map 'a.tmx' " + said + "\n");
    }
}

/// The pixels of the textures that keep their own copy for a reload: a map's framed tiles.
long long keptPixels() {
    long long pixels = 0;
    for (const auto& record : ReloadableTextureRecord::reloadableTextures()) {
        if (record.kind != ReloadableTextureRecord::Kind::rawData) continue;
        pixels += 1LL * record.texture->getPixelsWide() * record.texture->getPixelsHigh();
    }
    return pixels;
}

std::string numbered(int count, const std::function<std::string(int)>& text) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text(i);
    return all;
}

/// Red along x and green along y, over one picture of 256 pixels square.
ColorRGBA8 gradient(int x, int y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 100, 255};
}
constexpr long long gradientArea = 256 * 256;

/// The cells "1,2,...,count".
std::string firstIds(int count) {
    return numbered(count,
                    [&](int i) { return std::to_string(i + 1) + (i + 1 < count ? "," : ""); });
}

// Tilesets that each name the whole of one picture, as a grid and as a collection tile: one framed
// copy serves them all.
TEST(TiledMap, FramesEachPartOfAPictureOnce) {
    Stage stage;
    stage.java.package["big.png"] = png(256, 256, gradient);
    const std::string tilesets = numbered(200, [](int i) {
        return platform::format(i % 2 ? R"(<tileset firstgid="%d" tilewidth="256" tileheight="256">
            <image source="big.png"/></tileset>)"
                                      : R"(<tileset firstgid="%d" tilewidth="16" tileheight="16">
            <tile id="0"><image source="big.png"/></tile></tileset>)",
                                i + 1);
    });
    stage.java.package["a.tmx"] = tmx(200, 1, 256, tilesets, firstIds(200));
    const long long before = keptPixels();
    std::string log = logOf([&] {
        stage.add(TiledMap::create("a.tmx"))->setPosition({-256 * 7, 0});
    });
    EXPECT_EQ(log, "");
    EXPECT_LE(keptPixels() - before, 4 * gradientArea);
    EXPECT_THAT(stage.colorAt(0.5F, 0.5F), IsColor(0, 255, 100));
}

// Hundreds of tiles over one picture, each a different part or in a different key colour, from a
// file of a few kilobytes: the framed copies stay within twice the picture and a page of 1,024
// pixels square, and copies in other key colours within the picture once more. Tiles beyond draw
// straight from the picture, unless they need yet another key colour.
TEST(TiledMap, KeepsTheCopiesOfAHostileMapWithinItsPictures) {
    Stage stage(100, 100);
    stage.java.package["big.png"] = png(256, 256, gradient);
    const auto parts = [](const char* trans) {
        return R"(<tileset firstgid="1" tilewidth="256" tileheight="256">)" +
               numbered(
                   200,
                   [&](int i) {
                       return platform::format(
                           R"(<tile id="%d" x="%d"><image source="big.png" trans="%s"/></tile>)", i,
                           i, trans);
                   }) +
               "</tileset>";
    };
    const auto colours = numbered(200, [](int i) {
        return platform::format(R"(<tileset firstgid="%d" tilewidth="256" tileheight="256">
            <image source="big.png" trans="01%02x64"/></tileset>)",
                                i + 1, 255 - i);
    });
    const struct {
        std::string tilesets, said;
        bool isLastShown;
    } cases[] = {
        {parts(""), ".*'a.tmx' draws [0-9]+ tiles straight from their pictures.*", true},
        // The picture's pixel 200 across and 255 down.
        {parts("c8ff64"), ".*'a.tmx' draws [0-9]+ tiles straight from their pictures.*", true},
        {colours, ".*'a.tmx' goes without [0-9]+ tiles: their pictures in other key colours.*",
         false},
    };
    for (const auto& [tilesets, said, isLastShown] : cases) {
        stage.java.package["a.tmx"] = tmx(200, 1, 256, tilesets, firstIds(200));
        stage.scene->removeAllChildren(true);
        const long long before = keptPixels();
        TiledMap* map = nullptr;
        const std::string log = logOf([&] { map = TiledMap::create("a.tmx"); });
        ASSERT_TRUE(map);
        stage.add(map);
        EXPECT_THAT(log, testing::MatchesRegex(said));
        EXPECT_LE(keptPixels() - before, 3 * gradientArea + 1024 * 1024);

        // The bottom row of each tile's part, from its own left edge: framed, from the picture's
        // own texture or its keyed copy, and so again once the textures are made anew.
        for (const bool isReloaded : {false, true}) {
            if (isReloaded) {
                stage.loseContext();
                TextureCache::reloadAllTextures();
            }
            for (const int cell : {0, 199}) {
                map->setPosition({-256.0F * static_cast<float>(cell), 0});
                const bool isShown = cell == 0 || isLastShown;
                const int offset = tilesets == colours ? 0 : cell;
                EXPECT_THAT(stage.colorAt(0.5F, 0.5F),
                            isShown ? IsColor(offset, 255, 100) : IsColor(0, 0, 0))
                    << cell << (isReloaded ? " after a reload of " : " of ")
                    << tilesets.substr(0, 200);
                if (tilesets == parts("c8ff64")) {
                    EXPECT_THAT(stage.colorAt(static_cast<float>(200 - offset) + 0.5F, 0.5F),
                                IsColor(0, 0, 0))
                        << cell << (isReloaded ? " after a reload" : "");
                }
            }
        }
    }
    // Framed, unframed and left out alike, a frame of the map allocates nothing.
    runFrames(2);
    EXPECT_EQ(allocationsDuring([] { runFrames(3); }), 0U);
}

// As before tiles were framed, a PVR picture draws as it is stored: the GPU takes no other form of
// it. It has neither frames nor a key colour, and it comes back after a loss of the GL context.
TEST(TiledMap, DrawsTheTilesOfAPvrPicture) {
    Stage stage(30, 10);
    stage.java.package["tiles.pvr"] = pvr(16, 8, [](int x, int) { return x < 8 ? red : green; });
    stage.java.package["a.tmx"] = tmx(3, 1, 8, R"(
        <tileset firstgid="1" tilewidth="8" tileheight="8"><image source="tiles.pvr"
        trans="ff0000"/></tileset><tileset firstgid="3" tilewidth="8" tileheight="8"><tile id="0"
        x="8"><image source="tiles.pvr"/></tile></tileset>)",
                                      "1,2,3");
    std::string log = logOf([&] { stage.add(TiledMap::create("a.tmx")); });
    EXPECT_EQ(log, "");
    for (const bool isReloaded : {false, true}) {
        if (isReloaded) {
            stage.loseContext();
            TextureCache::reloadAllTextures();
        }
        EXPECT_THAT(stage.colorAt(4, 4), IsColor(255, 0, 0)) << isReloaded;
        EXPECT_THAT(stage.colorAt(12, 4), IsColor(0, 255, 0)) << isReloaded;
        EXPECT_THAT(stage.colorAt(20, 4), IsColor(0, 255, 0)) << isReloaded;
    }
}

}  // namespace
