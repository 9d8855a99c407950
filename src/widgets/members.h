#pragma once

#include "engine/scene/node.h"

namespace vostrel {

/// No layout or scroller grows beyond this. It keeps a measuring pass within a frame and a list
/// within a few megabytes, and is about where single-precision positions stop being exact.
inline constexpr int maxMemberCount = 100'000;

/// Whether `node` may be shown inside `holder`: it is not null, the holder, or one of its
/// ancestors.
bool canHold(const engine::Node& holder, const engine::Node* node);

/// Makes `node` a child of `holder`, taking it from any other parent. False if it cannot be one.
bool moveInto(engine::Node& holder, engine::Node* node, bool withCleanup);

}  // namespace vostrel
