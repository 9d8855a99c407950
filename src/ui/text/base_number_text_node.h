#pragma once

#include <string>

#include "engine/text/bitmap_font_label.h"
#include "ui/text/aligned_label.h"

namespace vostrel {

/// A number in a bitmap font. The factories answer null when the font does not load.
class QXBaseNumberTextNode : public engine::BitmapFontLabel {
public:
    /// More places are not shown. Long before, a float has nothing left but zeros.
    static constexpr int maxDecimalPlaces = 1000;

    ~QXBaseNumberTextNode() override { unregisterNumToStrFunc(); }
    static QXBaseNumberTextNode* node(float num, engine::SizeF box, QXTextAlign code,
                                      const char* fntFile, float fontSize, float fntFontSize);
    static QXBaseNumberTextNode* node(float num, engine::SizeF box, QXTextAlign code,
                                      const char* fontName, float fontSize);
    static QXBaseNumberTextNode* node(float num, const char* fontName, float fontSize);

    /// `fntFontSize` is the size that the font was drawn at. From then on, every scale that is set
    /// counts from `fontSize`.
    bool initWithStringQX(float num, engine::SizeF box, QXTextAlign code, const char* fntFile,
                          float fontSize, float fntFontSize);
    // These two take the default font.
    bool initWithStringQX(float num, engine::SizeF box, QXTextAlign code, const char* fontName,
                          float fontSize);
    bool initWithStringQX(float num, const char* fontName, float fontSize);

    /// The path of the default font, whatever is asked for.
    static std::string autoChooseFntFromFontAndSize(const char* fontName, float fontSize);
    /// The horizontal part of a code.
    static engine::LabelAlignment getNumTextAlignFromQXAlign(QXTextAlign code);

    float getTheNum() const { return theNum; }
    /// Negative `digits` keep the decimal places as they are, here and below.
    virtual void setTheNum(float num, int digits = -1);
    void setFormatByRemainnDigit(int digits);
    /// What the hook answers; without one, the number, with decimal places unless it is whole.
    std::string convertNumberToStr(float num, int digits = -1);

    /// Takes over a script handler pair, the hook, that turns every number into its text.
    void registerNumToStrFunc(int target, int handler);
    void unregisterNumToStrFunc() { registerNumToStrFunc(noHook, noHook); }

    float getScale() const override { return userScale; }
    void setScale(float value) override;
    float getScaleX() const override { return withoutFontScale(Node::getScaleX()); }
    void setScaleX(float value) override { Node::setScaleX(fontScale * value); }
    float getScaleY() const override { return withoutFontScale(Node::getScaleY()); }
    void setScaleY(float value) override { Node::setScaleY(fontScale * value); }

protected:
    template <class Label>
    static Label* create(auto... arguments) {
        auto label = engine::make<Label>();
        return autoreleasedIf(label->initWithStringQX(arguments...), label);
    }

private:
    static constexpr int noHook = -1000;

    float withoutFontScale(float scale) const { return fontScale == 0 ? scale : scale / fontScale; }

    float fontScale = 1;
    float userScale = 1;
    float theNum = 0;
    int remainDigit = 2;
    int numToStrTarget = noHook;
    int numToStrHandler = noHook;
};

}  // namespace vostrel
