/*
 * Draws clipped nodes and measures what shows. `clip` makes a node with a scissor rectangle,
 * `flood` covers far more than the window in red, and `painted` reads the frame back and answers
 * the box around the red. That box is therefore the clip in effect, in points, while the frame has
 * two pixels to the point.
 */
#include "support/allocations.h"
#include "support/matchers.h"
#include "support/stage.h"
#include "ui/node/base_node.h"

namespace {

using engine::Node;
using engine::RectF;
using support::IsRect;
using vostrel::QXBaseNode;

class Clipping : public testing::Test {
protected:
    static QXBaseNode* clip(Node* parent, const RectF& rect) {
        QXBaseNode* const node = QXBaseNode::node();
        node->setScissorRect(rect);
        parent->addChild(node);
        return node;
    }

    /// Paints everything that the node lets through.
    static void flood(Node* parent) {
        Node* const paint = engine::ColorLayer::create({255, 0, 0, 255}, 1000, 1000);
        paint->setPosition({-500, -500});
        parent->addChild(paint);
    }

    /// The box around what is painted, in points.
    RectF painted() {
        // The frame is 200 by 200 pixels of four bytes. Looking at the red byte is enough, because
        // the flood is pure red.
        const Bytes pixels = stage.picture();
        std::optional<RectF> box;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const RectF pixel{{static_cast<float>(x), static_cast<float>(y)}, {1, 1}};
                if (pixels[(y * 200 + x) * 4] != 0) box = unite(box.value_or(pixel), pixel);
            }
        }
        // Halving turns pixels into points. With nothing painted the box is empty and at the
        // origin.
        return box.value_or(RectF{}) / 2;
    }

    support::Stage stage{100, 100, 2};
};

TEST_F(Clipping, FollowsTheNodesPlaceAndScaleEvenMirrored) {
    QXBaseNode* const node = clip(stage.scene, {{5, 5}, {10, 20}});
    flood(node);
    node->setPosition({50, 10});
    node->setScale(2);
    // The corner is at 50 + 2 * 5 = 60 and 10 + 2 * 5 = 20. The scissor box below is the same area
    // in frame pixels, so twice that.
    EXPECT_THAT(painted(), IsRect(60, 20, 20, 40));
    EXPECT_THAT(node->freshScissorBoxRect(), IsRect(120, 40, 40, 80));
    node->setScaleX(-2);
    // Mirrored, x runs from 50 - 2 * 5 = 40 down to 50 - 2 * 15 = 20. The box still needs a
    // positive width.
    EXPECT_THAT(painted(), IsRect(20, 20, 20, 40));
    node->setHaveScissorRect(false);
    EXPECT_THAT(painted(), IsRect(0, 0, 100, 100));
}

TEST_F(Clipping, ShowsWhatIsInsideEveryEnclosingClip) {
    QXBaseNode* const outer = clip(stage.scene, {{10, 10}, {40, 40}});
    Node* const between = Node::create();
    outer->addChild(between);
    QXBaseNode* const inner = clip(between, {{30, 0}, {60, 30}});
    flood(inner);
    // The outer clip spans 10 to 50 both ways, the inner one 30 to 90 by 0 to 30. They share 30 to
    // 50 by 10 to 30.
    EXPECT_THAT(painted(), IsRect(30, 10, 20, 20));
    // This lies wholly outside the outer clip, so the overlap must come out empty and not with a
    // negative size.
    inner->setScissorRect({{60, 60}, {20, 20}});
    EXPECT_THAT(painted(), IsRect(0, 0, 0, 0));

    // Each clip ends with its node.
    flood(outer);
    EXPECT_THAT(painted(), IsRect(10, 10, 40, 40));
    EXPECT_EQ(support::allocationsDuring([] { support::runFrames(); }), 0U);
    flood(stage.scene);
    EXPECT_THAT(painted(), IsRect(0, 0, 100, 100));
}

TEST_F(Clipping, FollowsAMaskNodeAndKeepsItsLastBox) {
    QXBaseNode* const node = stage.add(QXBaseNode::node());
    flood(node);
    Node* const mask = Node::create();
    mask->setContentSize({20, 10});
    node->setScissorMaskNode(mask);
    // One frame passes with the mask in its old place, so the next picture shows that the box is
    // taken afresh.
    support::runFrames();
    mask->setPosition({30, 40});
    EXPECT_THAT(painted(), IsRect(30, 40, 20, 10));
    node->setScissorMaskNode(nullptr);
    mask->setPosition({0, 0});
    EXPECT_THAT(painted(), IsRect(30, 40, 20, 10));
}

TEST_F(Clipping, NeitherHangsNorLeaksWhenTheMaskIsTheNodeOrItsAncestor) {
    for (const bool isOwnMask : {true, false}) {
        Node* const parent = stage.add(Node::create());
        const engine::Weak node = clip(parent, {});
        flood(node);
        node->setScissorMaskNode(isOwnMask ? node : parent);
        EXPECT_THAT(painted(), IsRect(0, 0, 100, 100));
        parent->removeFromParent(true);
        support::runFrames(2);
        // A node that owned itself or its ancestor through the mask would outlive the removal, and
        // the weak reference would still be set.
        EXPECT_FALSE(node);
    }
}

}  // namespace
