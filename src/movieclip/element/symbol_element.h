#pragma once

#include "movieclip/element/element.h"

namespace vostrel {

class QXMovieClip;

/// Another symbol, shown as a sprite, a clip or a button. One that cannot be had stays empty.
class QXMovieClipSymbolElement : public QXMovieClipElement {
public:
    explicit QXMovieClipSymbolElement(QXSimpleSprite* owner) : owner(owner) {}

    bool createSelf() override;
    /// Sends a nested clip back to its start.
    void doRest() override;

private:
    QXSimpleSprite* owner;        ///< Null, or the sprite whose cache holds this element.
    QXMovieClip* clip = nullptr;  ///< The display node, unless that is a sprite or a button.
};

}  // namespace vostrel
