/*
 * Checks the node tree without looking at what it draws: the order of children, which additions
 * are refused, entering, hit tests, inherited multipliers and bounds. Most tests build a small
 * tree by hand, change one thing and ask the nodes directly, so a Stage is needed only where a
 * running scene matters. Nodes made here without a parent live until the release pool is cleared
 * at the end of a frame.
 */
#include "engine/scene/node.h"

#include "support/matchers.h"
#include "support/stage.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

Node* box(const RectF& rect) {
    Node* const node = Node::create();
    node->setPosition(rect.origin);
    node->setContentSize(rect.size);
    return node;
}

std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const auto& child : parent.getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST(Node, AmongEqualZTheLastAddedOrReorderedIsInFront) {
    Node* const parent = Node::create();
    int tag = 0;
    // The tags 1 to 4 go with these values of z in turn. Sorted by z they give 4, 2, 1, 3, where 1
    // stands before 3 because it was added earlier. Reordering tag 1 to the 5 it already has moves
    // it behind 3 in the list, and so in front on the screen.
    for (const int z : {5, 0, 5, -1}) parent->addChild(Node::create(), z, ++tag);
    EXPECT_THAT(tagsOf(*parent), ElementsAre(4, 2, 1, 3));
    parent->reorderChild(parent->getChildByTag(1), 5);
    EXPECT_THAT(tagsOf(*parent), ElementsAre(4, 2, 3, 1));
    parent->reorderChild(parent->getChildByTag(1), -1);
    EXPECT_THAT(tagsOf(*parent), ElementsAre(4, 1, 2, 3));
}

TEST(Node, RefusesChildrenThatWouldBreakTheTree) {
    const Stage stage;
    Node* const root = Node::create();
    Node* leaf = root;
    // The root counts as height 1, so the chain ends with exactly the greatest number of nodes
    // allowed and one more child is too many.
    for (int height = 1; height < Node::maxTreeHeight; ++height) {
        leaf->addChild(Node::create());
        leaf = leaf->getChildren().at(0);
    }
    // The leaf's parent is an ancestor too, but is refused first for having a parent. The root has
    // none and so reaches the check for ancestors, which keeps the tree free of cycles.
    const std::pair<Node*, const char*> cases[] = {{nullptr, "null"},
                                                   {leaf->getParent(), "has a parent"},
                                                   {root, "ancestor"},
                                                   {stage.scene, "running scene"},
                                                   {Node::create(), "too tall"}};
    for (const auto& refused : cases) {
        EXPECT_THAT(logOf([&] { leaf->addChild(refused.first); }), HasSubstr(refused.second));
        EXPECT_EQ(leaf->getChildrenCount(), 0);
    }
}

TEST(Node, EnterCallbacksMayChangeTheTree) {
    struct Guest : Node {
        void onEnter() override {
            Node::onEnter();
            ++entries;
            if (onArrival) onArrival();
        }
        int entries = 0;
        std::function<void()> onArrival;
    };
    Stage stage;
    Node* const parent = Node::create();
    const auto first = make<Guest>(), removed = make<Guest>(), added = make<Guest>();
    parent->addChild(first);
    parent->addChild(removed);
    // This runs while the parent is still letting its children enter. The removed sibling must not
    // be entered any more, and the added one must be entered once, not both by addChild and by the
    // pass in progress.
    first->onArrival = [&] {
        removed->removeFromParent(true);
        parent->addChild(added);
    };
    stage.add(parent);
    EXPECT_EQ(removed->entries, 0);
    EXPECT_EQ(added->entries, 1);
}

TEST(Node, IsHitUpToItsEdgesAndNeverWhenScaledToNothing) {
    Node* const node = box({{10, 10}, {20, 20}});
    EXPECT_TRUE(node->isTouchHitSelf({30, 30}));
    EXPECT_FALSE(node->isTouchHitSelf({30.1F, 30}));
    // A scale of 0 has no inverse that could take the point into the node's own space, so nothing
    // is hit.
    node->setScaleX(0);
    EXPECT_FALSE(node->isTouchHitSelf({10, 15}));

    Node* const point = box({{10, 10}, {}});
    // As the edges count, a box without size is still hit at exactly its own position.
    EXPECT_TRUE(point->isTouchHitSelf({10, 10}));
    EXPECT_FALSE(point->isTouchHitSelf({10, 10.01F}));
}

TEST(Node, SettingAMultiplierDropsTheParentsUntilItIsAddedAgain) {
    Node* const parent = Node::create();
    Node* const child = Node::create();
    parent->addChild(child);
    parent->setColorMultiplier({0.5F, 1, 1, 1});
    // Setting the multiplier makes the combined value the node's own 0.5; the parent's factor
    // comes in again when the child is added, and 0.5 * 0.5 = 0.25.
    child->setColorMultiplier({0.5F, 1, 1, 1});
    EXPECT_EQ(child->getCombinedColorMultiplier().r, 0.5F);
    child->removeFromParent(false);
    parent->addChild(child);
    EXPECT_EQ(child->getCombinedColorMultiplier().r, 0.25F);
}

TEST(Bounds, UniteTheOwnBoxWithTheChildrenThatCount) {
    Node* const node = box({{100, 0}, {10, 10}});
    Node* const child = box({{20, 0}, {30, 10}});
    // The turn is clockwise about the child's origin, so its 30 by 10 box covers x from 20 to 30
    // and y from -30 to 0. Joined with the node's own 10 by 10, this gives 30 by 40 from (0, -30),
    // and the node's position adds 100 for the parent.
    child->setRotation(90);
    node->addChild(child);
    EXPECT_THAT(node->getBoundRect(), IsRect(100, -30, 30, 40));
    EXPECT_THAT(node->getBoundRectAsSelf(), IsRect(0, -30, 30, 40));

    child->setIsVisible(false);
    // With its child hidden the node answers an empty rectangle to its parent, yet its own box
    // when asked as itself. Passing false lets hidden children count.
    EXPECT_EQ(node->getBoundRect(), RectF{});
    EXPECT_THAT(node->getBoundRectAsSelf(), IsRect(0, 0, 10, 10));
    EXPECT_THAT(node->getBoundRect(false), IsRect(100, -30, 30, 40));

    Director::instance().setContentScaleFactor(2);
    RectF pixels;
    node->getBoundRecInParentInPixels(pixels, false);
    // The pixel version is the last rectangle times the content scale of 2.
    EXPECT_THAT(pixels, IsRect(200, -60, 60, 80));
}

TEST(Bounds, OfAnEmptyNodeAreItsPosition) {
    EXPECT_THAT(box({{3, 4}, {}})->getBoundRect(), IsRect(3, 4, 0, 0));
}

}  // namespace
