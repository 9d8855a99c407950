#pragma once

#include "engine/scene/node.h"
#include "ui/node/editable_texture.h"

namespace vostrel {

/// Renders a node into a texture. `area` is in the parent's space with the node at its origin; null
/// takes the node's bounds. Both answer null when the texture cannot be made.
class QXDrawTexture {
public:
    QXDrawTexture() = delete;

    /// Over transparency, with a pending release.
    static EditableTexture* drawTexture2DMutableFromNode(engine::Node* node,
                                                         const engine::RectF* area);
    /// Over white, after the scene has been drawn once.
    static engine::Ref<engine::Texture> drawTexture2DFromNodeFast(engine::Node* node,
                                                                  const engine::RectF* area);
};

}  // namespace vostrel
