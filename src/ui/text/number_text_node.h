#pragma once

#include "ui/text/base_number_text_node.h"

namespace vostrel {

/// A number label that can roll: count, evenly in time, from the number it shows to a new one.
class QXNumberTextNode : public QXBaseNumberTextNode {
public:
    static QXNumberTextNode* node(float num, engine::SizeF box, QXTextAlign code,
                                  const char* fntFile, float fontSize, float fntFontSize);
    static QXNumberTextNode* node(float num, engine::SizeF box, QXTextAlign code,
                                  const char* fontName, float fontSize);
    static QXNumberTextNode* node(float num, const char* fontName, float fontSize);

    // The initialisers of the base, which also make the number the target of any roll.
    bool initWithStringQX(float num, engine::SizeF box, QXTextAlign code, const char* fntFile,
                          float fontSize, float fntFontSize);
    bool initWithStringQX(float num, engine::SizeF box, QXTextAlign code, const char* fontName,
                          float fontSize);
    bool initWithStringQX(float num, const char* fontName, float fontSize);

    /// A roll shows from the next frame on. Either way, one that is running ends.
    void setTheNum(float num, bool roll, int digits = -1);
    /// The base's: shows a number for now, while a roll that is running goes on to its target.
    using QXBaseNumberTextNode::setTheNum;
    void setTheInt(float num, bool roll) { setTheNum(num, roll, 0); }
    /// Where the roll is going, or else the number shown.
    float getFinalNum() const { return finalNum; }

    /// How long every roll lasts, in seconds.
    float getMaxRollDuration() const { return maxRollDuration; }
    void setMaxRollDuration(float seconds) { maxRollDuration = seconds; }

    void update(float elapsed) override { setCurrentRollNum(elapsed); }
    void setCurrentRollNum(float elapsed);
    /// Ends a roll on its final number.
    void unscheduleUpdate();

private:
    float maxRollDuration = 0.3F;
    float rollElapsed = 0;
    float rollSpeed = 0;  ///< Units a second.
    float finalNum = 0;
};

}  // namespace vostrel
