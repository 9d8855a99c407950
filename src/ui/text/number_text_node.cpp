#include "ui/text/number_text_node.h"

namespace vostrel {

QXNumberTextNode* QXNumberTextNode::node(float num, engine::SizeF box, QXTextAlign code,
                                         const char* fntFile, float fontSize, float fntFontSize) {
    return create<QXNumberTextNode>(num, box, code, fntFile, fontSize, fntFontSize);
}

QXNumberTextNode* QXNumberTextNode::node(float num, engine::SizeF box, QXTextAlign code,
                                         const char* fontName, float fontSize) {
    return create<QXNumberTextNode>(num, box, code, fontName, fontSize);
}

QXNumberTextNode* QXNumberTextNode::node(float num, const char* fontName, float fontSize) {
    return create<QXNumberTextNode>(num, fontName, fontSize);
}

bool QXNumberTextNode::initWithStringQX(float num, engine::SizeF box, QXTextAlign code,
                                        const char* fntFile, float fontSize, float fntFontSize) {
    finalNum = num;
    return QXBaseNumberTextNode::initWithStringQX(num, box, code, fntFile, fontSize, fntFontSize);
}

bool QXNumberTextNode::initWithStringQX(float num, engine::SizeF box, QXTextAlign code,
                                        const char* fontName, float fontSize) {
    finalNum = num;
    return QXBaseNumberTextNode::initWithStringQX(num, box, code, fontName, fontSize);
}

bool QXNumberTextNode::initWithStringQX(float num, const char* fontName, float fontSize) {
    finalNum = num;
    return QXBaseNumberTextNode::initWithStringQX(num, fontName, fontSize);
}

void QXNumberTextNode::setTheNum(float num, bool roll, int digits) {
    finalNum = num;
    if (!roll) {
        Node::unscheduleUpdate();
        return QXBaseNumberTextNode::setTheNum(num, digits);
    }
    rollElapsed = 0;
    rollSpeed = (num - getTheNum()) / maxRollDuration;
    setFormatByRemainnDigit(digits);
    scheduleUpdate();
}

void QXNumberTextNode::setCurrentRollNum(float elapsed) {
    rollElapsed += elapsed;
    if (rollElapsed < maxRollDuration) {
        QXBaseNumberTextNode::setTheNum(finalNum - (maxRollDuration - rollElapsed) * rollSpeed);
    } else {
        unscheduleUpdate();
    }
}

void QXNumberTextNode::unscheduleUpdate() {
    Node::unscheduleUpdate();
    QXBaseNumberTextNode::setTheNum(finalNum);
}

}  // namespace vostrel
