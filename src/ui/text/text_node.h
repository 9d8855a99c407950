#pragma once

#include "engine/text/text_label.h"
#include "ui/text/aligned_label.h"

namespace vostrel {

/// Text in a system font. Sizes are in points; without a box the label is as large as its text.
class QXTextNode : public AlignedLabel<engine::TextLabel> {
public:
    static QXTextNode* node(const char* text, engine::SizeF box, QXTextAlign code, const char* font,
                            float size);
    static QXTextNode* node(const char* text, const char* font, float size);

    using AlignedLabel::initWithString;
    bool initWithString(const char* text, engine::SizeF box, QXTextAlign code, const char* font,
                        float size) {
        return initAligned(text, box, code, font, size);
    }
};

}  // namespace vostrel
