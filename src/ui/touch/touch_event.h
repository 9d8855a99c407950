#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"
#include "ui/event/event.h"

namespace engine {
class Sprite;
}

namespace vostrel {
class QXBaseButton;
class QXMovieClip;
class QXSimpleSprite;
class QXTextNode;
}  // namespace vostrel

/// What a finger did. It travels from the node that was hit up to the scene.
class QXTouchEvent : public QXEvent {
public:
    /// Scripts make touch events too, so any of the three objects may be null.
    QXTouchEvent(int type, engine::Touch* touch, engine::TouchSet* touches, engine::Node* origin);

    /// The node that was hit.
    engine::Node* getPOriginTarget() const { return pOriginTarget; }
    engine::Touch* getPTouch() const { return pTouch; }
    engine::TouchSet* getPEvent() const { return pEvent; }

    /// Where the finger was when the event was made, in world points.
    engine::PointF getTouchLocation() const { return location; }
    /// The same in a node's space; in the world's for a null node.
    engine::PointF getTouchLocationLocal(const engine::Node* node) const;

    // The node whose listeners are being called; null when it is of another class.

    engine::Node* getNodeTarget() const { return getTargetAs<engine::Node>(); }
    engine::Sprite* getSpriteTarget() const;
    vostrel::QXTextNode* getTextTarget() const;
    // Defined in movieclip/, with their classes.
    vostrel::QXSimpleSprite* getSimpleSpriteTarget() const;
    vostrel::QXMovieClip* getMovieClipTarget() const;
    vostrel::QXBaseButton* getButtonTarget() const;

private:
    template <class T>
    T* getTargetAs() const {
        return dynamic_cast<T*>(pTargert.get());
    }

    engine::Ref<engine::Node> pOriginTarget;
    engine::Ref<engine::Touch> pTouch;
    engine::Ref<engine::TouchSet> pEvent;
    engine::PointF location;
};
