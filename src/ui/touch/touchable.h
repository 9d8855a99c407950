#pragma once

#include <span>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace vostrel {

/// The nodes that a touch concerns: the one that takes it, then its ancestors up to the root.
using TrackList = std::vector<engine::Ref<engine::Node>>;
using Track = std::span<const engine::Ref<engine::Node>>;

bool isOnTrack(Track track, const engine::Node* node);

/// The hit test and the bubbling, for the touch that is being handled.
class touchable {
public:
    touchable() = delete;

    static void initOneTouch(engine::Touch* touch, engine::TouchSet* event);

    static bool checkHitNodeRect(const engine::Node& node);
    /// Tests the node alone, and records a hit.
    static bool visitDoNode(engine::Node& node, int depth);
    /// Tests a subtree from front to back, and records the first hit.
    static bool visitChildren(engine::Node& node, int depth);

    /// Starts at the highest node above the hit that keeps its children's touches, if there is one.
    static TrackList genTouchTrackList(engine::Node* hitNode);
    /// Sends one event, with `pHitNode` as its origin, to each node of the track that has a
    /// dispatcher, until a listener stops it. With `onlyEnabled`, a node that takes no touches when
    /// its turn comes is passed over. Answers whether any node had a dispatcher.
    static bool dispatchEventBytrackFromBottomToTop(int type, Track track,
                                                    bool onlyEnabled = false);

    // Valid only during one of the router's handlers.
    static inline engine::Touch* pTouch = nullptr;
    static inline engine::TouchSet* pEvent = nullptr;
    static inline engine::PointF touchLocation;
    static inline engine::Weak<engine::Node> pHitNode;
    static inline int hitDeep = -1;  ///< 0 for the scene.
};

}  // namespace vostrel
