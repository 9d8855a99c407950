#pragma once

#include "engine/scene/layer.h"
#include "movieclip/display/movie_clip.h"

namespace vostrel {

/// Scripts may set any other number, which changes no look.
enum ButtonStatus {
    BUTTON_STATUS_NORMAL = 1,
    BUTTON_STATUS_ROLL_OUT = 2,
    BUTTON_STATUS_DOWN = 3,
};

/// A clip that stays on its first frame and looks pressed under a finger: by its children "down"
/// and "normal" if it has either, else by a translucent layer. Clicks go to whoever listens.
class QXBaseButton : public QXMovieClip {
public:
    using QXMovieClip::QXMovieClip;
    /// Unlike a clip's, these leave `init` to the caller.
    static QXBaseButton* node(const std::string& name) {
        return engine::autoreleased<QXBaseButton>(name);
    }
    static QXBaseButton* node(int symbolId) { return engine::autoreleased<QXBaseButton>(symbolId); }

    bool init() override;

    /// -1 until `init`.
    int getButtonStatus() const { return buttonStatus; }
    void setButtonStatus(int status);
    bool getIsSelected() const { return isSelected; }
    /// A selected button stays down, whatever fingers do.
    void setIsSelected(bool value);
    bool getIsButtonEnable() const { return isButtonEnable; }
    /// Whether the look follows touches.
    void setIsButtonEnable(bool value);
    bool getIsButtonDisable() const { return isButtonDisable; }
    /// A disabled button is grey, and not enabled.
    void setIsButtonDisable(bool value);

    void enableTouchCallbacks();
    void disableTouchCallbacks();
    void touchDownCallback(QXEvent*) { followTouch(BUTTON_STATUS_DOWN); }
    void touchUpCallback(QXEvent*) { followTouch(BUTTON_STATUS_NORMAL); }
    void touchMoveCallback(QXEvent*) { followTouch(BUTTON_STATUS_ROLL_OUT); }

    // The two looks.

    void decectWhichStatusSwitchFunc();
    void fromPsdButtonStatusSwitchFunc(int status);
    void defaultButtonStatusSwitchFunc(int status);

    bool getIsAutoColorMaskEnable() const { return isAutoColorMaskEnable; }
    /// While this is off, the layer is not shown again.
    void setIsAutoColorMaskEnable(bool value) { isAutoColorMaskEnable = value; }
    void setIsColorMasked(bool value);
    /// Made on first use, over the button's bounds and in the mask colour of that moment.
    engine::ColorLayer* getColorMaskLayer();
    engine::ColorRGBA8 getMaskColor() const { return maskColor; }
    void setMaskColor(engine::ColorRGBA8 color) { maskColor = color; }

    int buttonIntName = -1;     ///< Free for scripts.
    std::string buttonStrName;  ///< Free for scripts.

    static inline bool defaultAutoColorMaskEnable = true;

private:
    static constexpr engine::ColorRGBA8 defaultMaskColor{126, 126, 126, 126};

    void followTouch(ButtonStatus status) {
        if (!isSelected) setButtonStatus(status);
    }
    void adoptOwnGreySprite();
    void showStateSprites(bool isDownShown, bool isNormalShown);

    void (QXBaseButton::*statusSwitchFunc)(int) = &QXBaseButton::defaultButtonStatusSwitchFunc;
    int buttonStatus = -1;
    bool isButtonEnable = false;
    bool isButtonDisable = false;
    bool isSelected = false;

    bool isAutoColorMaskEnable = defaultAutoColorMaskEnable;
    bool isColorMasked = false;
    engine::ColorRGBA8 maskColor = defaultMaskColor;
    engine::Ref<engine::ColorLayer> colorMaskLayer;

    engine::Weak<engine::Node> downSprite;
    engine::Weak<engine::Node> normalSprite;
    bool hasOwnGreySprite = false;
};

}  // namespace vostrel
