#include "ui/text/base_number_text_node.h"

#include <algorithm>
#include <charconv>

#include "engine/core/numbers.h"
#include "ui/script/callbacks.h"
#include "util/file_utils.h"

namespace vostrel {
namespace {

using engine::LabelAlignment;

constexpr QXTextAlign topLeft = 11;

/// What one digit of an alignment code means along its axis.
LabelAlignment alignmentOfDigit(int digit) {
    if (digit == 2) return LabelAlignment::right;
    return digit == 3 ? LabelAlignment::center : LabelAlignment::left;
}

std::string formatNumber(float num, int places) {
    const int whole = engine::saturate(num);
    if (engine::isNearZero(static_cast<float>(static_cast<double>(num) - whole))) {
        return std::to_string(whole);
    }
    // Unlike printf, this writes a point whatever locale the Java side has set.
    char text[QXBaseNumberTextNode::maxDecimalPlaces + 64];
    return {text, std::to_chars(text, std::end(text), num, std::chars_format::fixed, places).ptr};
}

}  // namespace

QXBaseNumberTextNode* QXBaseNumberTextNode::node(float num, engine::SizeF box, QXTextAlign code,
                                                 const char* fntFile, float fontSize,
                                                 float fntFontSize) {
    return create<QXBaseNumberTextNode>(num, box, code, fntFile, fontSize, fntFontSize);
}

QXBaseNumberTextNode* QXBaseNumberTextNode::node(float num, engine::SizeF box, QXTextAlign code,
                                                 const char* fontName, float fontSize) {
    return create<QXBaseNumberTextNode>(num, box, code, fontName, fontSize);
}

QXBaseNumberTextNode* QXBaseNumberTextNode::node(float num, const char* fontName, float fontSize) {
    return create<QXBaseNumberTextNode>(num, fontName, fontSize);
}

bool QXBaseNumberTextNode::initWithStringQX(float num, engine::SizeF box, QXTextAlign code,
                                            const char* fntFile, float fontSize,
                                            float fntFontSize) {
    if (!engine::isNearZero(fntFontSize)) fontScale = fontSize / fntFontSize;
    if (!initWithString("", fntFile ? fntFile : "", box.width, box.height,
                        alignmentOfDigit(code % 10), alignmentOfDigit(code / 10))) {
        return false;
    }
    setTheNum(num);
    return true;
}

bool QXBaseNumberTextNode::initWithStringQX(float num, engine::SizeF box, QXTextAlign code,
                                            const char* fontName, float fontSize) {
    const std::string fntFile = autoChooseFntFromFontAndSize(fontName, fontSize);
    return initWithStringQX(num, box, code, fntFile.c_str(), fontSize, 0);
}

bool QXBaseNumberTextNode::initWithStringQX(float num, const char* fontName, float fontSize) {
    return initWithStringQX(num, {}, topLeft, fontName, fontSize);
}

std::string QXBaseNumberTextNode::autoChooseFntFromFontAndSize(const char* /*fontName*/,
                                                               float /*fontSize*/) {
    return QXFileUtils::getActualFullPathFromRelativePath("asset/fnt/testBFG.fnt");
}

LabelAlignment QXBaseNumberTextNode::getNumTextAlignFromQXAlign(QXTextAlign code) {
    return alignmentOfDigit(static_cast<int>(toBitmapTextAlign(code)) % 16);
}

void QXBaseNumberTextNode::setTheNum(float num, int digits) {
    const engine::Ref held = this;  // The hook may let go of the label.
    theNum = num;
    setString(convertNumberToStr(num, digits).c_str());
}

void QXBaseNumberTextNode::setFormatByRemainnDigit(int digits) {
    if (digits >= 0) remainDigit = std::min(digits, maxDecimalPlaces);
}

std::string QXBaseNumberTextNode::convertNumberToStr(float num, int digits) {
    setFormatByRemainnDigit(digits);
    engine::ScriptEngine* const scripts = engine::scriptEngine();
    if (numToStrHandler < 1 || !scripts) return formatNumber(num, remainDigit);
    std::string text;
    scripts->executeQXNumToStrFunction(numToStrTarget, numToStrHandler, num, text);
    return text;
}

void QXBaseNumberTextNode::registerNumToStrFunc(int target, int handler) {
    const int oldTarget = std::exchange(numToStrTarget, target);
    const int oldHandler = std::exchange(numToStrHandler, handler);
    if (oldHandler > 0) releaseScriptPair(oldTarget, oldHandler);
    // Without a function the target is never called, nor released later.
    if (handler == 0) releaseScriptPair(target, handler);
}

void QXBaseNumberTextNode::setScale(float value) {
    userScale = value;
    BitmapFontLabel::setScale(fontScale * value);
}

}  // namespace vostrel
