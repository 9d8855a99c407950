/*
 * Draws small scenes into a test window and compares the colours at chosen points with values
 * worked out by hand. The fixture puts its pictures into the package first, the tests build nodes
 * from them, and each reading shows the scene as it stands at that moment. Where no node offers
 * what is to be tested, a Painter calls the renderer from within its own draw. Points are chosen
 * inside an area or just beyond its edge, so that a wrong transform, unit or order changes the
 * colour.
 */
#include "engine/action/action.h"
#include "engine/sprite/atlas_node.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_frame_cache.h"
#include "engine/text/text_label.h"
#include "engine/texture/render_to_image.h"
#include "engine/texture/texture_cache.h"
#include "engine/tilemap/tiled_map.h"
#include "support/allocations.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

using namespace engine;
using namespace support;

namespace {

const auto isBlack = IsColor(0, 0, 0);
const auto isRed = IsColor(255, 0, 0);
const auto isGreen = IsColor(0, 255, 0);
const auto isBlue = IsColor(0, 0, 255);
const auto isWhite = IsColor(255, 255, 255);

/// Red and green above, blue and white below.
std::string quarters(int width, int height) {
    // In the picture y counts from the top, while on the stage it grows upwards, so the rows with
    // a small y appear at the higher points.
    return png(width, height, [=](int x, int y) {
        return y < height / 2 ? (x < width / 2 ? red : green) : (x < width / 2 ? blue : white);
    });
}

/// Paints with the renderer directly.
struct Painter : Node {
    // The function runs whenever the node is drawn, under that node's transform, so whatever it
    // captures by reference must outlive the last frame that is drawn.
    explicit Painter(std::function<void()> paint) : paint(std::move(paint)) {}
    void draw() override { paint(); }

    std::function<void()> paint;
};

/// A window of 100 by 100 points, with two pixels to the point.
struct Drawing : testing::Test {
    // With two pixels to the point, quarters.png covers 40 by 20 points and white.png 20 by 20.
    Drawing() {
        stage.java.package["quarters.png"] = quarters(80, 40);
        stage.java.package["white.png"] = png(40, 40, white);
    }

    Stage stage{100, 100, 2};
};

TEST_F(Drawing, NegativeZGoesBehindTheParentAndTheRestInFront) {
    Node* const parent = stage.add(ColorLayer::create(red, 20, 10));
    parent->addChild(ColorLayer::create(blue, 10, 10), 0);
    parent->addChild(ColorLayer::create(green, 30, 10), -1);
    // All three start at the same corner, so their widths tell them apart: blue covers the first
    // 10 points, red shows up to 20 and green, which lies behind, from 20 to 30.
    EXPECT_THAT(stage.colorAt(5, 5), isBlue);
    EXPECT_THAT(stage.colorAt(15, 5), isRed);
    EXPECT_THAT(stage.colorAt(25, 5), isGreen);
    EXPECT_THAT(stage.colorAt(35, 5), isBlack);
}

TEST_F(Drawing, TransformsTurnAboutTheAnchor) {
    // Unchanged, the middle of the red quarter lies at (-10, 5) from the centre, so at (40, 55). A
    // quarter turn goes clockwise and moves that quarter to x from 50 to 60 and y from 50 to 70. A
    // scale of -2 mirrors it and stretches it over x from 50 to 90. The skew adds x to y, so (-18,
    // 5) goes to (-18, -13), which is (32, 37).
    const struct {
        std::function<void(Node&)> change;
        PointF redQuarter;
    } cases[] = {
        {[](Node&) {}, {40, 55}},
        {[](Node& n) { n.setAnchorPoint({}); }, {60, 65}},
        {[](Node& n) { n.setRotation(90); }, {55, 68}},
        {[](Node& n) { n.setScaleX(-2); }, {85, 55}},
        {[](Node& n) { n.setSkewY(45); }, {32, 37}},
        {[](Node& n) { n.getParent()->setScale(0.5); }, {20, 27}},
    };
    for (const auto& [change, redQuarter] : cases) {
        stage.scene->removeAllChildren(true);
        // The change is made after adding because the last case needs the parent. That case scales
        // the scene itself, which removing the children does not undo, so it has to stay the last
        // one.
        change(*stage.add(Sprite::create("quarters.png"), {50, 50}));
        EXPECT_THAT(stage.colorAt(redQuarter.x, redQuarter.y), isRed) << redQuarter;
    }
}

TEST_F(Drawing, AlphaAndColourMultiplyDownTheTree) {
    Node* const parent = stage.add(Node::create(), {50, 50});
    Sprite* const sprite = Sprite::create("white.png");
    parent->addChild(sprite);
    parent->setAlpha(0.5);
    parent->setColorMultiplier({1, 0.5, 0, 1});
    sprite->setAlpha(0.5);
    sprite->setOpacity(255);
    // The alphas multiply to 0.25, and 255 * 0.25 is cut to 63; the green factor halves that to
    // 31. Setting the opacity to 255 does not undo setAlpha, and getOpacity reports the combined
    // 63.
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(63, 31, 0));
    EXPECT_EQ(sprite->getOpacity(), 63);

    sprite->setIgnoreAlpha(true);
    // Ignoring alpha drops the sprite's own factor as well as the inherited one, but the colour
    // multiplier still applies.
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(255, 127, 0));
}

TEST_F(Drawing, ColourLayersAndTileLayersKeepTheirOwnColours) {
    stage.java.package["one.tmx"] = R"(
        <map orientation="orthogonal" width="1" height="1" tilewidth="40" tileheight="40">
        <tileset firstgid="1" tilewidth="40" tileheight="40"><image source="white.png"/></tileset>
        <layer opacity="0.5"><data encoding="csv">1</data></layer></map>)";
    Node* const parent = stage.add(Node::create());
    parent->setAlpha(0.5);
    parent->setColorMultiplier({1, 0.5, 0, 1});
    ColorLayer* const layer = ColorLayer::create({255, 255, 255, 255}, 20, 20);
    TiledMap* const map = TiledMap::create("one.tmx");
    Sprite* const sprite = Sprite::create("white.png");
    for (Node* const node : std::initializer_list<Node*>{layer, map, sprite}) {
        // Both factors are set before the node is added, since setting a multiplier on a node that
        // is already in a tree drops its parent's share.
        node->setAlpha(0.5);
        node->setColorMultiplier({0.5, 0, 1, 1});
        parent->addChild(node);
    }
    map->setPosition({40, 0});
    sprite->setPosition({85, 10});

    EXPECT_THAT(stage.colorAt(10, 10), isWhite);
    // The map is dimmed by the opacity of its own layer, 0.5, and by nothing from the tree. The
    // sprite takes everything: alpha 0.25 times red 0.5 gives 31, and its green and blue meet a
    // factor of 0.
    EXPECT_THAT(stage.colorAt(50, 10), IsColor(127, 127, 127));
    EXPECT_THAT(stage.colorAt(85, 10), IsColor(31, 0, 0)) << "a sprite fades and tints";
}

TEST_F(Drawing, FactorsBeyondTheirRangeDoNotWrap) {
    Sprite* const sprite = stage.add(Sprite::create("white.png"), {50, 50});
    sprite->setAlpha(1.5);
    // Factors are limited to the range from 0 to 1, and NAN counts as 0. Unlimited, 1.5 * 255 =
    // 382 would become 126 when cut to a byte.
    sprite->setColorMultiplier({1.5, -0.5, NAN, 1});
    EXPECT_THAT(stage.colorAt(50, 50), isRed);
}

TEST_F(Drawing, HalfAlphaShowsHalfOfWhatIsBehindInEveryFormat) {
    stage.add(ColorLayer::create(blue));
    using enum TexturePixelFormat;
    for (const auto format : {RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1}) {
        // The scope has to be open before initWithFile, which takes its format from the default.
        // The texture is loaded without the cache, which could answer with the one made for an
        // earlier format.
        const DefaultPixelFormatScope scope(format);
        const auto texture = make<Texture>();
        ASSERT_TRUE(texture->initWithFile("white.png"));
        EXPECT_EQ(texture->getPixelFormat(), format);
        Sprite* const sprite = stage.add(Sprite::createWithTexture(texture), {50, 50});
        sprite->setColor({255, 0, 0});
        sprite->setAlpha(0.5);
        EXPECT_THAT(stage.colorAt(50, 50), IsColor(127, 0, 128)) << static_cast<int>(format);
        // A sprite left in place would lie under the next one and mix its red into the blue.
        sprite->removeFromParent(true);
    }
}

TEST_F(Drawing, BatchedSpritesAndAtlasNodesDoNotFadeWithTheTree) {
    stage.scene->setAlpha(0.5);
    SpriteBatch* const batch = stage.add(SpriteBatch::create(), {80, 80});
    batch->addChild(Sprite::create("white.png"));
    batch->setIgnoreAlpha(true);
    Texture* const tiles = TextureCache::instance().addImage("quarters.png");
    AtlasNode* const row = stage.add(AtlasNode::create(tiles, 40, 20));
    // Tiles of 40 by 20 pixels cut the picture into its four quarters, counted along the rows from
    // the upper left: 3 is white and 0 is red. On the stage each is 20 by 10 points.
    row->setTiles({3, 0});
    row->setColorMultiplier({0.5, 1, 1, 1});

    EXPECT_THAT(stage.colorAt(80, 80), isWhite);
    // The batch still inherits the alpha and reports it, although it is not drawn with it. The row
    // takes its own colour multiplier but not the alpha of the scene.
    EXPECT_EQ(batch->getCombinedAlpha(), 0.5);
    EXPECT_THAT(stage.colorAt(10, 5), IsColor(127, 255, 255));
    EXPECT_THAT(stage.colorAt(30, 5), IsColor(127, 0, 0));
}

TEST_F(Drawing, RotatedAndTrimmedAtlasFrameStandsUpright) {
    // The size of a rotated frame is given as it stands upright, so 40 by 80 pixels stand for the
    // whole picture of 80 by 40. The list names no picture, so quarters.png is found by the list's
    // own name.
    stage.java.package["quarters.plist"] = propertyList(R"(
        <key>frames</key><dict><key>tall</key><dict>
            <key>frame</key><string>{{0,0},{40,80}}</string><key>rotated</key><true/>
            <key>offset</key><string>{20,0}</string><key>sourceSize</key><string>{80,80}</string>
        </dict></dict>)");
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("quarters.plist"));
    stage.add(Sprite::createWithFrame(cache.getSpriteFrameByName("tall")), {50, 50});
    // The untrimmed frame would cover 40 by 40 points from (30, 30). The offset of 20 pixels moves
    // the 20 points that are left to the right, to x from 50 to 70, so 45 is empty. Turned
    // upright, the right half of the picture, green over white, becomes the top row.
    EXPECT_THAT(stage.colorAt(45, 60), isBlack);
    EXPECT_THAT(stage.colorAt(55, 60), isGreen);
    EXPECT_THAT(stage.colorAt(65, 60), isWhite);
    EXPECT_THAT(stage.colorAt(55, 40), isRed);
}

TEST_F(Drawing, ScissorTakesContentPixels) {
    Director::instance().setContentScaleFactor(4);
    stage.add(autoreleased<Painter>([] {
        Renderer& renderer = Renderer::instance();
        renderer.drawQuad({}, Quad::covering({{}, {100, 100}}), blue);
        // At four content pixels to the point this is the square from (10, 20) to (20, 30). Taken
        // as the window's pixels, two to the point, it would lie twice as far out.
        renderer.setScissor(RectF{{40, 80}, {40, 40}});
        renderer.drawQuad({}, Quad::covering({{}, {100, 100}}), red);
        // The renderer is shared, so a scissor left on would also clip whatever is drawn after
        // this node.
        renderer.setScissor({});
    }));
    EXPECT_THAT(stage.colorAt(10, 20), isRed);
    EXPECT_THAT(stage.colorAt(19.5, 29.5), isRed);
    EXPECT_THAT(stage.colorAt(20, 25), isBlue);
    EXPECT_THAT(stage.colorAt(15, 19.5), isBlue);
}

TEST_F(Drawing, LinesAndPointSpritesFollowTheirNode) {
    const Material quartered = TextureCache::instance().addImage("quarters.png")->getMaterial();
    // From the node at (50, 50) the line runs along y = 30 from x = 50 to 80. The point sprite is
    // 20 points wide and so reaches from 40 to 60; measured in pixels it would end at 45 and miss
    // the reading at 42.
    const PointF ends[] = {{0, -20}, {30, -20}};
    const PointSprite sprites[] = {{{}, 20, white}};
    const auto paint = [&] {
        Renderer::instance().drawLines(ends, {0, 1, 0, 1}, 4);
        Renderer::instance().drawPointSprites(quartered, sprites);
    };
    stage.add(autoreleased<Painter>(paint), {50, 50});
    EXPECT_THAT(stage.colorAt(70, 30), isGreen);
    EXPECT_THAT(stage.colorAt(42, 58), isRed);
    EXPECT_THAT(stage.colorAt(38, 58), isBlack);
}

TEST_F(Drawing, RenderingToAnImageLeavesTheFrameAlone) {
    std::optional<Image> image;
    // The sprite never gets a parent, so this reference is what keeps it alive.
    const Ref<Sprite> sprite = Sprite::create("quarters.png");
    sprite->setAnchorPoint({});
    const auto render = [&] { image = renderToImage(50, 20, {}, [&] { sprite->visit(); }); };
    stage.add(autoreleased<Painter>(render), {30, 30})->addChild(ColorLayer::create(blue, 9, 9));
    // The blue child is drawn after the image, so it lands in its place only if the window's
    // target and transform have been put back. The sprite would have been red at (5, 15) had it
    // been drawn on the window.
    EXPECT_THAT(stage.colorAt(35, 35), isBlue);
    EXPECT_THAT(stage.colorAt(5, 15), isBlack);

    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 100);
    // The image is 100 by 40 pixels, its rows start at the top, and the sprite fills the left 80
    // columns. The first pixel is therefore red and the last one transparent.
    EXPECT_THAT(ByteView(image->pixels).first(4), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(ByteView(image->pixels).last(4), testing::Each(0));
    EXPECT_FALSE(renderToImage(0, 10, {}, [] {}));
    // At two pixels to the point this width is 2 to the power of 31, one more than a 32-bit int
    // can hold.
    EXPECT_FALSE(renderToImage(1 << 30, 1 << 30, {}, [] {}));
}

TEST_F(Drawing, SamePictureComesBackAfterTheContextIsLost) {
    stage.add(Sprite::create("quarters.png"), {50, 80});
    stage.add(autoreleased<TextLabel>(), {50, 50})->initWithString("text", "Sans", 10);
    const auto raw = make<Texture>();
    const auto pixels = std::make_shared<Bytes>(30 * 30 * 3, 200);
    raw->initWithData(*pixels, TexturePixelFormat::RGB888, 30, 30, {30, 30});
    // This texture comes from memory and has no file to be read again, so it needs these bytes to
    // be uploaded anew.
    raw->keepForReload(pixels);
    stage.add(Sprite::createWithTexture(raw), {50, 20});
    const Bytes before = stage.picture();

    stage.loseContext();
    // It takes a GL name that one of the others had.
    Sprite* const newcomer = stage.add(Sprite::create("white.png"), {10, 10});
    // The old sprite must not show the newcomer's white merely because its lost texture had the
    // same name.
    EXPECT_THAT(stage.colorAt(40, 85), isBlack);
    TextureCache::reloadAllTextures();
    EXPECT_THAT(stage.colorAt(10, 10), isWhite);
    newcomer->removeFromParent(true);
    EXPECT_TRUE(stage.picture() == before);
}

TEST_F(Drawing, SpritesOfOneAtlasTakeOneDrawCallAndNoAllocation) {
    addAtlas("atlas", {{"0", red}, {"1", green}});
    auto& cache = SpriteFrameCache::instance();
    cache.addSpriteFramesWithFile("atlas.plist");
    for (int i = 0; i < 2000; ++i) {
        SpriteFrame* const frame = cache.getSpriteFrameByName(std::to_string(i % 2));
        // The moves last 9 seconds, so actions are still running during the frames that are
        // counted.
        stage.add(Sprite::createWithFrame(frame))->runAction(MoveTo::create(9, {100, 100}));
    }
    // The first frames may allocate while buffers grow to their size; only the steady state has to
    // do without.
    runFrames(2);
    EXPECT_EQ(allocationsDuring([] { runFrames(3); }), 0U);
    EXPECT_EQ(Renderer::instance().getDrawCallCount(), 1);
    // Shows that the counter does notice allocations, without which the 0 above would prove
    // nothing.
    EXPECT_GT(allocationsDuring([] { Node::create(); }), 0U);
}

}  // namespace
