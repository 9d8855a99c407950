#include "ui/text/input_text_node.h"

#include "ui/event/dispatcher_center.h"

namespace vostrel {
namespace {

QXInputTextNode* emptyField(const char* placeholder, auto... look) {
    auto field = engine::make<QXInputTextNode>();
    const bool isInitialised = field->initWithString("", look...);
    if (isInitialised && placeholder) field->setPlaceHolder(placeholder);
    return autoreleasedIf(isInitialised, field);
}

}  // namespace

QXInputTextNode* QXInputTextNode::node(const char* placeholder, engine::SizeF box, QXTextAlign code,
                                       const char* font, float size) {
    return emptyField(placeholder, box, code, font, size);
}

QXInputTextNode* QXInputTextNode::node(const char* placeholder, const char* font, float size) {
    return emptyField(placeholder, font, size);
}

bool QXInputTextNode::initWithString(const char* text, engine::SizeF box, QXTextAlign code,
                                     const char* font, float size) {
    if (!initAligned(text, box, code, font, size)) return false;
    setIsInputEnable(true);
    return true;
}

bool QXInputTextNode::initWithString(const char* text, const char* font, float size) {
    return initWithString(text, {}, getTextAlignment(), font, size);
}

bool QXInputTextNode::initWithPlaceHolder(const char* placeholder, engine::SizeF box,
                                          QXTextAlign code, const char* font, float size) {
    if (placeholder) placeHolder = placeholder;
    return initWithString(getPlaceHolder(), box, code, font, size);
}

bool QXInputTextNode::initWithPlaceHolder(const char* placeholder, const char* font, float size) {
    return initWithPlaceHolder(placeholder, {}, getTextAlignment(), font, size);
}

void QXInputTextNode::setIsInputEnable(bool value) {
    if (std::exchange(isInputEnable, value) == value) return;
    IQXEventDispatcher* const dispatcher =
        QXObjectEventDispathcerCenter::instance()->createOrGetEventDispatcherByNode(this);
    if (value) {
        dispatcher->addEventListener(TOUCH_EVENT_DOWN, this, &QXInputTextNode::onTouchDownText, 0);
    } else {
        dispatcher->removeEventListener(TOUCH_EVENT_DOWN, this, &QXInputTextNode::onTouchDownText);
        detachWithIME();
    }
}

}  // namespace vostrel
