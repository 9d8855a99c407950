#include "ui/text/text_node.h"

namespace vostrel {

QXTextNode* QXTextNode::node(const char* text, engine::SizeF box, QXTextAlign code,
                             const char* font, float size) {
    auto label = engine::make<QXTextNode>();
    return autoreleasedIf(label->initWithString(text, box, code, font, size), label);
}

QXTextNode* QXTextNode::node(const char* text, const char* font, float size) {
    auto label = engine::make<QXTextNode>();
    return autoreleasedIf(label->initWithString(text, font, size), label);
}

}  // namespace vostrel
