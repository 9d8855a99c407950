#pragma once

#include "movieclip/element/element.h"

namespace vostrel {

/// What the three kinds of text share.
class LabelElement : public QXMovieClipElement {
public:
    /// A label may keep a picture as large as its box.
    int getWeight() const override;

protected:
    /// Makes the label the display node and places it by its corner.
    void adopt(engine::Node* label);
    void ignoreTouches();
};

/// Starts empty: scripts fill in the text, in the player's language.
class QXMovieClipTextElement : public LabelElement {
public:
    bool createSelf() override;
};

class QXMovieClipNumberTextElement : public LabelElement {
public:
    bool createSelf() override;
};

class QXMovieClipInputTextElement : public LabelElement {
public:
    bool createSelf() override;
};

}  // namespace vostrel
