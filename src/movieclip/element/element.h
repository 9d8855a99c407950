#pragma once

#include "engine/scene/node.h"
#include "movieclip/timeline/element_info.h"

namespace vostrel {

class QXSimpleSprite;

/// Owns the node of one element of a timeline, and places it as the key frames say.
class QXMovieClipElement : public engine::Object {
public:
    /// The element of the info's kind, for the sprite `owner`. Null for an unknown kind, and when
    /// the node cannot be made.
    static engine::Ref<QXMovieClipElement> createElementByInfo(const QXMovieClipElementInfo* info,
                                                               int frameIndex,
                                                               QXSimpleSprite* owner = nullptr);

    virtual bool updateByInfo();
    /// Places the node `elapsed` frames into a tween of `span` frames.
    virtual bool updateByMotionInfo(const QXMovieClipElementInfo* from,
                                    const QXMovieClipElementInfo* to, int elapsed, int span);
    /// Makes the node.
    virtual bool createSelf() { return false; }
    virtual void setCurrentFrameIndex(int index) { currentFrameIndex = index; }
    /// The info must be of the element's own kind.
    virtual void setPInfo(const QXMovieClipElementInfo* info) { pInfo = info; }
    void setPInfoCheckLibname(const QXMovieClipElementInfo* info) { pInfo = info; }
    /// Starts afresh, before a return to the stage. This may run frame callbacks.
    virtual void doRest() {}
    virtual void removeFromStage() {}

    engine::Node* getDisplayNode() const { return displayNode; }
    /// What the node costs in time and memory, counted in pictures.
    virtual int getWeight() const { return 1; }

protected:
    template <class Info>
    const Info& infoAs() const {
        return static_cast<const Info&>(*pInfo);
    }
    /// The size of the info's rectangle at the quality of the resources.
    engine::SizeF getScaledSize() const;

    /// Belongs to the symbol that the owner shows, so it is set again before each placement.
    const QXMovieClipElementInfo* pInfo = nullptr;
    engine::Ref<engine::Node> displayNode;
    int currentFrameIndex = -1;
};

/// Blends two values: `g` is 1 - `f`.
inline float QX_CAL_MID_VALUE_BY_FACTOR(double a, double b, double f, double g) {
    return static_cast<float>(a * g + b * f);
}

}  // namespace vostrel
