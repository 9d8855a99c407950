/*
 * Loads small timelines written in the tests, plays them as clips or sprites, and checks the child
 * nodes and pixels that result. Much of it turns on node reuse: which node serves which element,
 * when a nested clip or particle system starts again, and what a tween changes between two key
 * frames. The rest covers text colours, paths to descendants, elements that cannot be made, cycles
 * and the limits on nesting. Frame indexes count from 0, and a clip from show() is already
 * playing.
 */
#include <cstdlib>

#include "clip_stage.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/library/texture_pixel_format_rule.h"
#include "support/files.h"
#include "ui/text/input_text_node.h"
#include "ui/text/number_text_node.h"
#include "ui/text/text_node.h"

using namespace support;
using namespace support::timelines;
using namespace vostrel;
using engine::Node;
using testing::ElementsAre;

namespace {

using FrameBuilder = ClipStage;

int countNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.getChildren()) count += countNodes(*child);
    return count;
}

// Full red and blue without green make the sparks magenta. With 600 particles living 10 seconds,
// the usual rate of count over lifespan is 60 a second, which fits the one particle a frame that
// the restart test counts.
void addSparks() {
    addAsset("asset/particle/spark.png", png(8, 8, white));
    addAsset("asset/particle/sparks.plist", toPlist({{"maxParticles", 600},
                                                     {"duration", -1},
                                                     {"particleLifespan", 10},
                                                     {"startParticleSize", 10},
                                                     {"finishParticleSize", -1},
                                                     {"startColorRed", 1},
                                                     {"finishColorRed", 1},
                                                     {"startColorBlue", 1},
                                                     {"finishColorBlue", 1},
                                                     {"startColorAlpha", 1},
                                                     {"finishColorAlpha", 1},
                                                     {"textureFileName", "spark.png"}}));
}

// Needs python3 on the path. It gives the reader a property list that toPlist did not write; a
// failed conversion is reported but does not stop the caller.
std::string rewrittenByPlistlib(const std::string& json) {
    const std::string from = writeScratchFile("timeline.json", json);
    const std::string to = scratchFolder() + "timeline.plist";
    const std::string convert =
        "python3 -c 'import json, plistlib, sys; "
        "plistlib.dump(json.load(sys.stdin), sys.stdout.buffer)'";
    EXPECT_EQ(std::system((convert + " <" + from + " >" + to).c_str()), 0);
    return readFile(to);
}

/// A picture slides and fades along the bottom; every other kind stands in the rows above it.
Fields everyKind() {
    // Values in `more` win over the common ones: the button's picture gets alpha 50 instead of 100
    // and so shows as half green, 127.
    const auto at = [](int type, const std::string& name, const char* place, Fields more = {}) {
        const Fields common = {{"instanceName", name},
                               {"position", place},
                               {"alpha", 100},
                               {"rect", "{{0,0},{20,20}}"},
                               {"alignmentType", 11}};
        return element(type, name, with(common, more));
    };
    const auto standing = keyFrame(
        0, {at(1, "clip", "{10,30}"), at(5, "graphic", "{30,30}"), at(6, "sprite", "{50,30}"),
            at(7, "button", "{70,30}"), at(3, "shape", "{90,30}"),
            at(4, "label", "{0,50}", {{"textRed", 255}, {"textGrain", 255}}),
            at(9, "digits", "{25,50}", {{"textGrain", 255}, {"textBlue", 255}}),
            at(10, "field", "{50,50}", {{"textRed", 127}}), at(8, "box", "{75,50}"),
            at(11, "sparks", "{10,90}"), at(11, "sparks", "{30,90}", {{"particleType", 0}}),
            at(12, "unknown", "{50,90}")});
    // The picture moves from x 10 to 90 in ten frames while its alpha falls from 100 to 0, so at
    // frame 5 its centre is at 50 and its red is 127.
    const auto sliding = layer(11, {keyFrame(0, {at(2, "red", "{10,10}")}, 10),
                                    keyFrame(10, {at(2, "red", "{90,10}", {{"alpha", 0}})})});
    return timeline({{"all", symbol(11, {sliding, layer(11, {standing})})},
                     {"clip", still({at(2, "green", "{0,0}")})},
                     {"graphic", still({at(2, "blue", "{0,0}")})},
                     {"sprite", still({at(2, "red", "{0,0}")})},
                     {"button", still({at(2, "green", "{0,0}", {{"alpha", 50}})})}});
}

class Encodings : public ClipStage, public testing::WithParamInterface<std::string> {};
// Both are loaded as all.xml; the parameter decides whether the JSON form or the property list is
// the one that exists.
INSTANTIATE_TEST_SUITE_P(, Encodings, testing::Values("all.xml.json", "all.xml"));

TEST_P(Encodings, DrawEveryKindOfElementAtAKeyFrameAndWithinATween) {
    addSparks();
    addBlockFont("asset/fnt/digits");
    const std::string json = toJson(everyKind());
    addAsset(GetParam(), GetParam().ends_with(".json") ? json : rewrittenByPlistlib(json));
    ASSERT_TRUE(QXMovieClipInfoLib::instance()->loadOneAnimXmlFile(
        engine::autoreleased<QXResFileNameStr>("all.xml")));

    QXMovieClip* const clip = show("all");
    // The two layers hold thirteen elements, and one of them yields no node.
    EXPECT_EQ(clip->getChildrenCount(), 12);
    EXPECT_NE(clip->getChildMovieClipByLongTagStr("graphic"), nullptr);
    EXPECT_EQ(clip->getChildMovieClipByLongTagStr("sprite"), nullptr);
    EXPECT_TRUE(clip->getChildButtonByLongTagStr("button")->getIsButtonEnable());
    EXPECT_THAT(clip->getChildByTagStr("box")->getBoundRect(), IsRect(75, 50, 20, 20));
    EXPECT_FALSE(clip->getChildByTagStr("label")->getIsTouchEnable());
    EXPECT_TRUE(clip->getChildByTagStr("field")->getIsTouchEnable());
    EXPECT_THAT(stage.colorAt(5, 60), IsColor(0, 0, 0)) << "a label starts empty";
    EXPECT_THAT(stage.colorAt(10, 10), IsColor(255, 0, 0));
    // The text is set once, at the first frame, and has to outlast the frames that follow.
    clip->getChildTextByLongTagStr("label")->setString("A");

    runFrames(5);
    EXPECT_THAT(stage.colorAt(10, 10), IsColor(0, 0, 0));
    EXPECT_THAT(stage.colorAt(43, 10), IsColor(127, 0, 0));
    EXPECT_THAT(stage.colorAt(57, 10), IsColor(127, 0, 0));

    EXPECT_THAT(stage.colorAt(10, 30), IsColor(0, 255, 0));
    EXPECT_THAT(stage.colorAt(30, 30), IsColor(0, 0, 255));
    EXPECT_THAT(stage.colorAt(50, 30), IsColor(255, 0, 0));
    EXPECT_THAT(stage.colorAt(70, 30), IsColor(0, 127, 0));
    // textRed and textGrain at 255 show as yellow, so textGrain is the green channel.
    EXPECT_THAT(stage.colorAt(5, 60), IsColor(255, 255, 0));
    EXPECT_THAT(stage.colorAt(30, 60), IsColor(0, 255, 255));
    EXPECT_THAT(stage.colorAt(55, 60), IsColor(127, 0, 0));
    EXPECT_THAT(stage.colorAt(85, 60), IsColor(0, 0, 0));
    EXPECT_THAT(stage.colorAt(10, 90), IsColor(255, 0, 255));
    EXPECT_THAT(stage.colorAt(30, 90), IsColor(255, 0, 255));
}

TEST_F(FrameBuilder, StacksTheFirstLayerAndTheLastElementOnTop) {
    // The first layer lasts one frame, so red covers the rest only at frame 0. The third layer
    // swaps its elements at frame 2, and the one listed last must then come to the front.
    loadSymbols(
        {{"stack", symbol(3, {layer(1, {keyFrame(0, {bitmap("red")})}), layer(3, {keyFrame(2, {})}),
                              layer(3, {keyFrame(0, {bitmap("green"), bitmap("blue")}),
                                        keyFrame(2, {bitmap("blue"), bitmap("green")})})})}});
    QXMovieClip* const clip = show("stack", {50, 50});
    std::vector<int> zOrders;
    for (const auto& child : clip->getChildren()) zOrders.push_back(child->getZOrder());
    // Bottom first: the third layer's two elements share -3 and red has -2, so no number is left
    // free for the empty second layer.
    EXPECT_THAT(zOrders, ElementsAre(-3, -3, -2));
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(255, 0, 0));
    runFrames();
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(0, 0, 255));
    runFrames();
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(0, 255, 0));
}

TEST_F(FrameBuilder, TweensOnlyOneElementTowardsTheSameItemAndTurnsTheShortWay) {
    const auto turned = [](int degrees, const char* skew = "{0,0}", const char* name = "red") {
        return bitmap(name, {{"rotation", degrees}, {"skewValue", skew}});
    };
    // The clip stops at frame 5 of a ten-frame tween, so the expected values are halfway. From 170
    // to -170 is 20 degrees the short way, giving 180; from -170 to 150 is 40 backwards, giving
    // -190. Equal skews of 8 leave the node without skew, while 10 and 30 give 20. The last three
    // rows keep the starting 10 degrees, because the item differs or one side has two elements.
    const struct {
        std::vector<Fields> from, to;
        float rotation, skewX;
    } cases[] = {
        {{turned(170)}, {turned(-170)}, 180, 0},
        {{turned(-170)}, {turned(150)}, -190, 0},
        {{turned(10, "{8,0}")}, {turned(30, "{8,0}")}, 20, 0},
        {{turned(10, "{10,0}")}, {turned(-10, "{30,0}")}, 0, 20},
        {{turned(10)}, {turned(30, "{0,0}", "blue")}, 10, 0},
        {{turned(10)}, {turned(30), turned(30)}, 10, 0},
        {{turned(10), turned(10)}, {turned(30)}, 10, 0},
    };
    for (const auto& [from, to, rotation, skewX] : cases) {
        LoadInfoLib::clearInfoLib();
        listAtlas("colors.plist", {"red", "blue"});
        loadSymbols({{"turn", symbol(11, {layer(11, {keyFrame(0, from, 10), keyFrame(10, to)})})}});
        QXMovieClip* const clip = QXMovieClip::node("turn");
        clip->gotoAndStop(5);
        EXPECT_EQ(clip->getChildren()[0]->getRotation(), rotation);
        EXPECT_EQ(clip->getChildren()[0]->getSkewX(), skewX);
    }
}

TEST_F(FrameBuilder, ReusesNodesInOrderAndOnlyForTheirOwnKind) {
    const Fields box = element(8, "red", named("a"));
    loadSymbols(
        {{"swap",
          symbol(3, {layer(3, {keyFrame(0, {bitmap("red", named("a")), bitmap("red", named("b"))}),
                               keyFrame(1, {box}), keyFrame(2, {bitmap("red", named("b"))})})})}});
    QXMovieClip* const clip = show("swap");
    Node* const first = clip->getChildByTagStr("a");
    Node* const added = Node::create();
    clip->addChildByTagStr(added, 0, "added");

    runFrames();
    // The box that follows is also named a and uses the same item, but it is another kind, so it
    // gets a new node and the bitmap is put aside.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(clip->getChildByTagStr("a"), nullptr);
    EXPECT_EQ(clip->getChildSpriteByLongTagStr("a"), nullptr);

    stage.add(first);  // A script has taken it.
    runFrames();
    // The bitmap made for a now serves b: spares are taken in the order they were made, not by
    // name, and even from another parent. The node added by hand stays in the clip throughout.
    EXPECT_THAT(clip->getChildren(), ElementsAre(first, added));
    EXPECT_EQ(clip->getChildByTagStr("b"), first);
}

TEST_F(FrameBuilder, RestartsClipsAndParticlesThatComeBack) {
    addSparks();
    const std::vector both{element(1, "inner", named("inner")), element(11, "sparks", named("fx"))};
    // The outer symbol has three frames and its layer two, so frame 2 is empty and going there
    // takes both nodes out.
    loadSymbols({{"inner", symbol(50, {})},
                 {"outer", symbol(3, {layer(2, {keyFrame(0, both)})})},
                 {"picture", still(both)}});
    QXMovieClip* const outer = show("outer");
    outer->stop();
    QXMovieClip* const inner = outer->getChildMovieClipByLongTagStr("inner");
    auto* const sparks = static_cast<engine::ParticleSystem*>(outer->getChildByTagStr("fx"));
    runFrames(6);
    // Frame 1 belongs to the same key frame, so the clip and the particles carry on from where
    // they were.
    outer->gotoAndStop(1);
    EXPECT_EQ(inner->getCurrentFrameIndex(), 5);
    EXPECT_EQ(sparks->getParticleCount(), 6);

    // Coming back after an absence starts both from nothing and also undoes this stop, or the
    // inner clip would not reach frame 2.
    inner->stop();
    outer->gotoAndStop(2);
    outer->gotoAndStop(0);
    runFrames(2);
    EXPECT_EQ(inner->getCurrentFrameIndex(), 2);
    EXPECT_EQ(sparks->getParticleCount(), 2);

    QXSimpleSprite* const sprite = stage.add(QXSimpleSprite::node("picture"));
    for (int round = 0; round < 2; ++round) {
        runFrames(4);
        sprite->resetToFrame(7);
        EXPECT_EQ(sprite->getChildMovieClipByLongTagStr("inner")->getCurrentFrameIndex(), 0);
    }
}

TEST_F(FrameBuilder, RestartsANestedClipOnItsFirstReuseUnlessATweenMadeIt) {
    const Fields inner = element(1, "inner", named("inner"));
    loadSymbols(
        {{"inner", symbol(50, {})},
         {"tweened",
          symbol(9, {layer(9, {keyFrame(0, {}), keyFrame(2, {inner}, 6), keyFrame(6, {inner})})})},
         {"placed", symbol(9, {layer(9, {keyFrame(0, {}), keyFrame(2, {inner})})})}});
    const std::pair<const char*, int> cases[] = {{"tweened", 4}, {"placed", 0}};
    for (const auto& [name, frameAfterReuse] : cases) {
        QXMovieClip* const outer = show(name);
        outer->gotoAndStop(3);
        const QXMovieClip* const nested = outer->getChildMovieClipByLongTagStr("inner");
        runFrames(4);
        ASSERT_EQ(nested->getCurrentFrameIndex(), 4) << name;
        // Frames 3 and 4 share the key frame at 2, so this step reuses the nested clip made at
        // frame 3. The placed one goes back to 0, and the tweened one keeps its 4.
        outer->gotoAndStop(4);
        EXPECT_EQ(nested->getCurrentFrameIndex(), frameAfterReuse) << name;
    }
}

// A 1 in the three channels means no tint, so the white font stays white; 2 is taken as a real
// colour and gives nearly black digits.
TEST_F(FrameBuilder, LeavesABitmapFontItsOwnColourOnlyForTheColourOne) {
    addBlockFont("asset/fnt/digits");
    const auto digits = [](int channel) {
        return still({element(9, "digits",
                              {{"position", "{40,40}"},
                               {"rect", "{{0,0},{20,20}}"},
                               {"textRed", channel},
                               {"textGrain", channel},
                               {"textBlue", channel}})});
    };
    loadSymbols({{"one", digits(1)}, {"two", digits(2)}});
    const std::pair<const char*, engine::ColorRGB8> cases[] = {{"one", {255, 255, 255}},
                                                               {"two", {2, 2, 2}}};
    for (const auto& [name, look] : cases) {
        QXMovieClip* const clip = show(name);
        EXPECT_THAT(stage.colorAt(45, 50), IsColor(look.r, look.g, look.b)) << name;
        clip->removeFromParent(true);
    }
}

TEST_F(FrameBuilder, FindsDescendantsByPath) {
    loadSymbols({{"panel", still({bitmap("red", named("icon"))})},
                 {"screen", still({element(6, "panel", named("panel"))})}});
    const QXSimpleSprite* const screen = QXSimpleSprite::node("screen");
    // Empty parts of a path are skipped. A path has to start at a direct child, and one with no
    // names in it finds nothing.
    EXPECT_NE(screen->getChildSpriteByLongTagStr(".panel..icon"), nullptr);
    for (const char* path : {"", ".", "icon", "panel.icon.icon", "unheard.panel"}) {
        EXPECT_EQ(screen->getChildByLongTagStr(path), nullptr) << path;
    }
}

TEST_F(FrameBuilder, HalvesBoxesWithoutHighDefinition) {
    QXTexturePixelFormatRule::instance()->acceptBytes(asBytes(R"({"rules": [], "hd": "0"})"));
    const Fields size = {{"rect", "{{0,0},{40,20}}"}};
    loadSymbols({{"boxes", still({element(8, "box", size), element(10, "field", size)})}});
    for (const auto& child : show("boxes")->getChildren()) {
        // An hd value of 0 halves both sides, 40 by 20 to 20 by 10, for the box and the text field
        // alike.
        EXPECT_EQ(child->getContentSize(), (engine::SizeF{20, 10}));
    }
}

TEST_F(FrameBuilder, LeavesOutWhatCannotBeMadeAndTriesAgain) {
    loadSymbols(
        {{"gaps", symbol(2, {layer(2, {keyFrame(0, {bitmap("late"), element(11, "none"),
                                                    element(9, "none"), element(1, "none")})})})}});
    QXMovieClip* const clip = show("gaps");
    // Of the four elements only the clip gets a node: an unknown clip name gives an empty clip of
    // length 0.
    ASSERT_EQ(clip->getChildrenCount(), 1);
    EXPECT_EQ(static_cast<QXMovieClip&>(*clip->getChildren()[0]).getFrameLength(), 0);

    // The failure is not remembered: once a stand-by picture exists, the next frame builds the
    // bitmap that was left out.
    addAsset("static/WhenCannotFindShowThis.png", png(4, 4, white));
    runFrames();
    EXPECT_EQ(clip->getChildrenCount(), 2);
}

TEST_F(FrameBuilder, EndsACycleWithAnEmptyNodeEvenWhenItClosesLater) {
    loadSymbols({{"self", still({element(1, "self")})},
                 {"hen", symbol(1000, {layer(1000, {keyFrame(2, {element(1, "egg")})})})},
                 {"egg", symbol(1000, {layer(1000, {keyFrame(2, {element(1, "hen")})})})}});
    EXPECT_EQ(countNodes(*show("self")), 2);
    QXMovieClip* const hen = show("hen");
    // The second hen is wanted only when egg reaches its own frame 2, well after hen was made, so
    // the cycle has to be noticed as frames are built. The three nodes are hen, egg and the empty
    // one.
    runFrames(30);
    EXPECT_EQ(countNodes(*hen), 3);
}

TEST_F(FrameBuilder, BoundsNestingInDepthAndInWidth) {
    Fields symbols;
    for (int level = 0; level < 300; ++level) {
        const std::string below = std::to_string(level + 1);
        symbols.emplace_back("deep" + std::to_string(level), still({element(1, "deep" + below)}));
        // Two children at a level double the nodes each time, so without a limit wide0 would have
        // about 2^301 of them.
        symbols.emplace_back("wide" + std::to_string(level),
                             still({element(1, "wide" + below), element(6, "wide" + below)}));
    }
    loadSymbols(symbols);
    EXPECT_EQ(countNodes(*show("deep0")), QXSimpleSprite::maxNestingDepth + 1);
    EXPECT_LT(countNodes(*show("wide0")), QXSimpleSprite::maxNestedWeight);
    // Levels 290 to 299 give 1023 nodes, and wide300, which is not defined, adds 1024 empty ones,
    // 2047 together. What wide0 used up does not count against this clip.
    EXPECT_EQ(countNodes(*show("wide290")), 2047) << "each sprite has an allowance of its own";
}

}  // namespace
