/*
 * Creates text nodes from the infos of three kinds of label. Each `createSelf` makes a node of the
 * scaled size, gives up with false if it gets none, and sets the node up before `adopt` makes it
 * the display node. Plain and number labels then switch touches off, while input fields keep them.
 */
#include "movieclip/element/text_elements.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "movieclip/library/texture_pixel_format_rule.h"
#include "ui/text/input_text_node.h"
#include "ui/text/number_text_node.h"
#include "ui/text/text_node.h"

namespace vostrel {
namespace {

/// The colour by which a timeline says "leave the bitmap font as it is drawn".
constexpr engine::ColorRGB8 fontsOwnColor{1, 1, 1};

}  // namespace

int LabelElement::getWeight() const {
    const auto [width, height] = getScaledSize();
    // One unit for each 32 by 32 of area above a base of 1: a box of 128 by 64 gives 8192 / 1024 =
    // 8, so 9. The clamp bounds the result to 1 through 65537.
    return 1 + std::clamp(engine::saturate(width * height / (32 * 32)), 0, 1 << 16);
}

void LabelElement::adopt(engine::Node* label) {
    displayNode = label;
    label->setAnchorPoint({0, 0});
    updateByInfo();
}

// Works through `displayNode`, so `adopt` must come first.
void LabelElement::ignoreTouches() {
    displayNode->setIsTouchEnable(false);
    displayNode->setIsTouchChildren(false);
}

bool QXMovieClipTextElement::createSelf() {
    const auto& info = infoAs<QXMovieClipTextElementInfo>();
    auto* const label = QXTextNode::node("", getScaledSize(), info.alignmentType,
                                         info.fontName.c_str(), info.fontSize);
    if (!label) return false;
    label->setColor(info.textColor);
    adopt(label);
    ignoreTouches();
    return true;
}

bool QXMovieClipNumberTextElement::createSelf() {
    const auto& info = infoAs<QXMovieClipNumberTextElementInfo>();
    const float qualityFactor = QXTexturePixelFormatRule::instance()->getQualityFactor();
    auto* const label =
        QXNumberTextNode::node(0, getScaledSize(), info.alignmentType, info.fntFile.c_str(),
                               info.fontSize, info.isScaleFnt / qualityFactor);
    if (!label) return false;
    label->setString(info.textOriginContext.c_str());
    if (info.textColor != fontsOwnColor) label->setColor(info.textColor);
    adopt(label);
    ignoreTouches();
    // Stays after `adopt`, so that this scale replaces whatever `updateByInfo` has set.
    if (!engine::isNearZero(info.isScaleFnt)) label->setScale(1);
    return true;
}

bool QXMovieClipInputTextElement::createSelf() {
    const auto& info = infoAs<QXMovieClipInputTextElementInfo>();
    auto* const field =
        QXInputTextNode::node(info.textOriginContext.c_str(), getScaledSize(), info.alignmentType,
                              info.fontName.c_str(), info.fontSize);
    if (!field) return false;
    field->setColor(info.textColor);
    adopt(field);
    return true;
}

}  // namespace vostrel
