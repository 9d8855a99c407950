/*
 * Registers text, input and number labels for scripts. Two templates list what a family of labels
 * shares and return the class table, so the caller can chain the methods that belong to one class.
 * Small forwarding templates turn each argument list into a function of its own.
 */
#include "binding/tables.h"
#include "ui/text/input_text_node.h"
#include "ui/text/number_text_node.h"
#include "ui/text/text_node.h"

namespace binding {
namespace {

using namespace vostrel;
using engine::SizeF;
using Text = const char*;

// Each instantiation fixes one argument list, and the call inside then picks the matching `node`
// of the label. That also lets a shorter list use whatever default arguments `node` has, which a
// plain function pointer would lose.
template <class Label, class... Arguments>
Label* makeNode(Arguments... arguments) {
    return Label::node(arguments...);
}

// The same forwarding for the overloads of `initWithString`, called on an existing label.
template <class... Arguments>
bool initText(QXTextNode& label, Arguments... arguments) {
    return label.initWithString(arguments...);
}

// `node` comes in a form with five arguments and one with three. `Base` is the class whose methods
// the script class inherits.
template <class Label, class Base>
ClassTable<Label> defineTextLabel(Api& api, std::string_view name) {
    return api.define<Label, Base>(name)
        .function("node", &makeNode<Label, Text, SizeF, QXTextAlign, Text, float>)
        .function("node", &makeNode<Label, Text, Text, float>)
        .method("setString", &Label::setString)
        .method("getString", &Label::getString)
        .method("getTextAlignment", &Label::getTextAlignment);
}

// `setString` is left out here because the number label needs wrappers for its two forms.
template <class Label, class Base>
ClassTable<Label> defineNumberLabel(Api& api, std::string_view name) {
    return api.define<Label, Base>(name)
        .function("node", &makeNode<Label, float, SizeF, QXTextAlign, Text, float, float>)
        .function("node", &makeNode<Label, float, SizeF, QXTextAlign, Text, float>)
        .function("node", &makeNode<Label, float, Text, float>)
        .method("getTheNum", &Label::getTheNum);
}

}  // namespace

void defineTextNodes(Api& api) {
    defineTextLabel<QXTextNode, engine::TextLabel>(api, "QXTextNode")
        .method("initWithString", &initText<Text, SizeF, QXTextAlign, Text, float>)
        .method("initWithString", &initText<Text, Text, float>);

    defineTextLabel<QXInputTextNode, engine::TextField>(api, "QXInputTextNode")
        .method("getIsInputEnable", &QXInputTextNode::getIsInputEnable)
        .method("setIsInputEnable", &QXInputTextNode::setIsInputEnable)
        .method("setPlaceHolder", &QXInputTextNode::setPlaceHolder)
        .method("setStringToLabel", &QXInputTextNode::setStringToLabel)
        .method("getStringFromLabel", &QXInputTextNode::getStringFromLabel);
}

void defineNumberNodes(Api& api) {
    using Number = QXBaseNumberTextNode;
    // The shorter `setString` omits `fromUpdate` and leaves that choice to the C++ class.
    defineNumberLabel<Number, engine::BitmapFontLabel>(api, "QXBaseNumberTextNode")
        .method("setTheNum", &Number::setTheNum, Defaults{-1})
        .method("setString", [](Number& label, Text text) { label.setString(text); })
        .method("setString", [](Number& label, Text text,
                                bool fromUpdate) { label.setString(text, fromUpdate); })
        .method("registerNumToStrFunc",
                [](Number& label, Target target, Function function) {
                    label.registerNumToStrFunc(target.id, function.id);
                })
        .method("unregisterNumToStrFunc", &Number::unregisterNumToStrFunc);

    using Rolling = QXNumberTextNode;
    // The number label is the base, so its `setString` and `registerNumToStrFunc` are listed just
    // once. `setTheNum` is listed again with its own arguments: `setTheNum(12.5, true)` runs as
    // `setTheNum(12.5, true, -1)`.
    defineNumberLabel<Rolling, Number>(api, "QXNumberTextNode")
        .method(
            "setTheNum",
            [](Rolling& label, float num, bool roll, int digits) {
                label.setTheNum(num, roll, digits);
            },
            Defaults{-1})
        .method("setTheInt", &Rolling::setTheInt)
        .method("getFinalNum", &Rolling::getFinalNum)
        .method("getMaxRollDuration", &Rolling::getMaxRollDuration)
        .method("setMaxRollDuration", &Rolling::setMaxRollDuration);
}

}  // namespace binding
