/*
 * Turns touches into a button status, and the status into a look. The touch callbacks go through
 * setButtonStatus, which calls the switch function chosen during init: one swaps child sprites,
 * the other shows a colour layer on top. Selection blocks the touch callbacks, and disabling greys
 * the button and unmaps its listeners.
 */
#include "movieclip/display/base_button.h"

#include <utility>

#include "ui/event/event_types.h"

namespace vostrel {
namespace {

// Enabling and disabling share this list, so what one maps the other unmaps with the same type and
// callback.
void forEachTouchCallback(auto visit) {
    visit(TOUCH_EVENT_DOWN, &QXBaseButton::touchDownCallback);
    visit(TOUCH_EVENT_UP_ANYWAY, &QXBaseButton::touchUpCallback);
    visit(TOUCH_EVENT_MOVE_ROLL_OUT, &QXBaseButton::touchMoveCallback);
}

bool hasLook(int status) {
    return status >= BUTTON_STATUS_NORMAL && status <= BUTTON_STATUS_DOWN;
}

}  // namespace

bool QXBaseButton::init() {
    // The base init can run a frame callback that drops the last other reference to the button.
    const engine::Ref<QXBaseButton> held = this;
    if (!QXMovieClip::init()) return false;
    // The base init starts any clip of two or more frames.
    stop();
    if (!greyMask) adoptOwnGreySprite();
    // Must come before the first status is set, which already calls the chosen function.
    decectWhichStatusSwitchFunc();
    setButtonStatus(BUTTON_STATUS_NORMAL);
    maskColor = defaultMaskColor;
    setIsButtonEnable(true);
    isSelected = false;
    return true;
}

void QXBaseButton::adoptOwnGreySprite() {
    greyMask = getChildByTagStr("grey");
    if (!greyMask) return;
    greyMask->setIsVisible(false);
    // Tells setIsButtonDisable that the grey picture can replace the normal one.
    hasOwnGreySprite = true;
}

void QXBaseButton::setButtonStatus(int status) {
    if (status == buttonStatus) return;
    (this->*statusSwitchFunc)(status);
    // Statuses without a look are stored too. After 7, for example, going back to normal counts as
    // a change and applies the normal look again.
    buttonStatus = status;
}

void QXBaseButton::setIsSelected(bool value) {
    if (std::exchange(isSelected, value) == value) return;
    setButtonStatus(value ? BUTTON_STATUS_DOWN : BUTTON_STATUS_NORMAL);
}

void QXBaseButton::setIsButtonEnable(bool value) {
    // The early return keeps the listeners from being mapped twice.
    if (std::exchange(isButtonEnable, value) == value) return;
    if (value) {
        enableTouchCallbacks();
    } else {
        disableTouchCallbacks();
    }
}

void QXBaseButton::setIsButtonDisable(bool value) {
    if (std::exchange(isButtonDisable, value) != value) {
        setIsGrey(value);
        // The fallback overlay is translucent, and needs the button beneath it.
        const bool greyStandsAlone = value && (!isNotUseRenderGrey || hasOwnGreySprite);
        // The down sprite is hidden either way. The normal one stays only if the grey needs it
        // beneath, or when the button is being enabled again.
        showStateSprites(false, !greyStandsAlone);
    }
    // Runs even if the flag did not change, so passing false also enables a button that was
    // switched off by setIsButtonEnable alone.
    setIsButtonEnable(!value);
}

void QXBaseButton::enableTouchCallbacks() {
    forEachTouchCallback([this](int type, auto callback) {
        mapEventListener(getEventDispatcher(), type, this, callback, 0);
    });
}

void QXBaseButton::disableTouchCallbacks() {
    forEachTouchCallback([this](int type, auto callback) {
        unmapEventListener(getEventDispatcher(), type, this, callback);
    });
}

// One of the two children is enough to choose sprites. They are looked up only here, so a child
// added later needs another call.
void QXBaseButton::decectWhichStatusSwitchFunc() {
    downSprite = getChildByTagStr("down");
    normalSprite = getChildByTagStr("normal");
    statusSwitchFunc = downSprite || normalSprite ? &QXBaseButton::fromPsdButtonStatusSwitchFunc
                                                  : &QXBaseButton::defaultButtonStatusSwitchFunc;
}

// Rolling out looks the same as normal, and a status outside the three leaves the sprites as they
// are.
void QXBaseButton::fromPsdButtonStatusSwitchFunc(int status) {
    const bool isDown = status == BUTTON_STATUS_DOWN;
    if (hasLook(status)) showStateSprites(isDown, !isDown);
}

void QXBaseButton::showStateSprites(bool isDownShown, bool isNormalShown) {
    if (downSprite) downSprite->setIsVisible(isDownShown);
    if (normalSprite) normalSprite->setIsVisible(isNormalShown);
}

void QXBaseButton::defaultButtonStatusSwitchFunc(int status) {
    if (hasLook(status)) setIsColorMasked(status == BUTTON_STATUS_DOWN);
}

void QXBaseButton::setIsColorMasked(bool value) {
    const bool wanted = value && isAutoColorMaskEnable;
    // The layer is made only when the mask first has to show, since clearing a mask that is
    // already off changes nothing. With the automatic mask off, even true hides a visible layer.
    if (std::exchange(isColorMasked, wanted) != wanted) getColorMaskLayer()->setIsVisible(wanted);
}

engine::ColorLayer* QXBaseButton::getColorMaskLayer() {
    if (colorMaskLayer) return colorMaskLayer;
    const engine::RectF bounds = getBoundRectAsSelf();
    colorMaskLayer = engine::ColorLayer::create(maskColor, bounds.size.width, bounds.size.height);
    colorMaskLayer->setPosition(bounds.origin);
    // The layer covers the whole button and must not take touches meant for it.
    colorMaskLayer->setIsTouchEnable(false);
    colorMaskLayer->setIsTouchChildren(false);
    addChild(colorMaskLayer, overlayZOrder);
    return colorMaskLayer;
}

}  // namespace vostrel
