/*
 * Draws a node of a red and a green half and checks the colours at world points once its grey
 * cover is on. The cover is a picture of the node that is kept when grey is switched off, so
 * changes to the node show only after `cleanGrey`. The other tests use a ready-made picture in its
 * place, let both ways fail, or render part of the node to a texture.
 */
#include "engine/sprite/sprite.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"
#include "ui/node/base_node.h"
#include "ui/node/draw_texture.h"

namespace {

using engine::Node;
using support::IsColor;
using vostrel::QXBaseNode;

/// A node that shows red below green, from (30, 30) to (50, 50), inside a parent that has moved.
class Grey : public testing::Test {
protected:
    Grey() {
        node->setPosition({30, 20});
        // The parent's offset puts the node at (40, 40), so the halves span 30 to 50 across, with
        // red from 30 to 40 in height and green from 40 to 50.
        stage.add(Node::create(), {10, 20})->addChild(node);
        node->addChild(patch(support::red, {-10, -10}));
        node->addChild(patch(support::green, {-10, 0}));
    }

    static Node* patch(engine::ColorRGBA8 color, engine::PointF position) {
        Node* const layer = engine::ColorLayer::create(color, 20, 10);
        layer->setPosition(position);
        return layer;
    }

    support::Stage stage{100, 100, 2};
    QXBaseNode* node = QXBaseNode::node();
};

TEST_F(Grey, CoversTheNodeWithItsOwnPictureInGrey) {
    node->setIsGrey(true);
    // Grey follows the eye's weights, not the mean: full red gives 76 and full green 150.
    EXPECT_THAT(stage.colorAt(31, 31), IsColor(76, 76, 76));
    EXPECT_THAT(stage.colorAt(49, 49), IsColor(150, 150, 150));
    EXPECT_THAT(stage.colorAt(51, 49), IsColor(0, 0, 0));
    node->setIsGrey(false);
    EXPECT_THAT(stage.colorAt(31, 31), IsColor(255, 0, 0));
}

TEST_F(Grey, TakesOnTheNodesOwnScaleAndRotationOnce) {
    struct Look {
        float scale, rotation;
        engine::PointF onRed, onGreen, beside;
    };
    // At scale 2 the node spans 20 to 60. A cover scaled a second time would span 0 to 80 and
    // darken nothing at (61, 59), which must stay black. Turned by 180, red and green change
    // places.
    for (const Look& look :
         {Look{2, 0, {21, 21}, {59, 59}, {61, 59}}, Look{0.5F, 0, {36, 36}, {44, 44}, {46, 44}},
          Look{1, 180, {49, 49}, {31, 31}, {51, 31}}}) {
        SCOPED_TRACE(testing::Message() << "scale " << look.scale << ", turned " << look.rotation);
        node->setIsGrey(false);
        // Without this the picture made for the previous look would be used again.
        node->cleanGrey();
        node->setScale(look.scale);
        node->setRotation(look.rotation);
        node->setIsGrey(true);
        EXPECT_THAT(stage.colorAt(look.onRed.x, look.onRed.y), IsColor(76, 76, 76));
        EXPECT_THAT(stage.colorAt(look.onGreen.x, look.onGreen.y), IsColor(150, 150, 150));
        EXPECT_THAT(stage.colorAt(look.beside.x, look.beside.y), IsColor(0, 0, 0));
        EXPECT_EQ(node->getScale(), look.scale);
        EXPECT_EQ(node->getRotation(), look.rotation);
    }
}

TEST_F(Grey, CoversAClippedNodeWhereverItsParentIs) {
    // In world points the clip is the left half, 30 to 40 across, so (31, 31) stays visible and
    // must be grey.
    node->setScissorRect({{-10, -10}, {10, 20}});
    node->setIsGrey(true);
    EXPECT_THAT(stage.colorAt(31, 31), IsColor(76, 76, 76));
}

TEST_F(Grey, KeepsTheOldLookUntilItIsCleaned) {
    node->setIsGrey(true);
    node->setIsGrey(false);
    node->addChild(patch(support::blue, {-10, -10}));
    node->setIsGrey(true);
    // Blue now lies over the red, but the kept picture still shows the grey of red. After the
    // clean it is 28, the grey of blue.
    EXPECT_THAT(stage.colorAt(31, 31), IsColor(76, 76, 76));
    node->setIsGrey(false);
    node->cleanGrey();
    node->setIsGrey(true);
    EXPECT_THAT(stage.colorAt(31, 31), IsColor(28, 28, 28));
    // The three patches and one cover: the old cover has been replaced, not joined by another.
    EXPECT_EQ(node->getChildrenCount(), 4);
}

TEST_F(Grey, StretchesThePlainPictureOverTheNodeWhenAskedTo) {
    stage.java.package["GreyMaskForBtn.png"] = support::png(16, 16, support::white);
    QXBaseNode::createBitmapByName = [](const char* name) -> Node* {
        return engine::Sprite::create(name);
    };
    QXBaseNode::isNotUseRenderGrey = true;
    node->setIsGrey(true);
    // A half-transparent white moves each channel halfway to 255, so the missing green and blue of
    // red become 127.
    EXPECT_THAT(stage.colorAt(31, 31), IsColor(255, 127, 127));
    // Unstretched, 16 points around the centre would reach only from 32 to 48 and miss both this
    // point and (31, 31).
    EXPECT_THAT(stage.colorAt(49, 49), IsColor(127, 255, 127));
    EXPECT_THAT(stage.colorAt(51, 49), IsColor(0, 0, 0));
}

TEST_F(Grey, IsLeftOutWhenItCannotBeMade) {
    QXBaseNode::createBitmapByName = [](const char*) -> Node* { return nullptr; };
    // Far too large to render, and the hook above makes no picture either. The flag still reads
    // true, but no child is added and the node stays in place.
    node->setContentSize({1e9F, 1e9F});
    node->setIsGrey(true);
    EXPECT_TRUE(node->getIsGrey());
    EXPECT_EQ(node->getChildrenCount(), 2);
    EXPECT_THAT(node->getPosition(), support::IsPoint(30, 20));
}

using DrawTexture = Grey;

TEST_F(DrawTexture, RendersAnAreaOfANodeOverWhite) {
    // From the node's origin the area takes in the right half of the green patch and ten empty
    // points beside it. The sprite spans 70 to 90, so green shows at 75 and the white backing at
    // 85.
    const engine::RectF area{{0, 0}, {20, 10}};
    const auto texture = vostrel::QXDrawTexture::drawTexture2DFromNodeFast(node, &area);
    stage.add(engine::Sprite::createWithTexture(texture), {80, 80});
    EXPECT_THAT(stage.colorAt(75, 80), IsColor(0, 255, 0));
    EXPECT_THAT(stage.colorAt(85, 80), IsColor(255, 255, 255));
}

}  // namespace
