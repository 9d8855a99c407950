#pragma once

#include "engine/core/ref.h"

/// The busy indicator. All objects drive the same one, which goes away once there have been as
/// many `hide`s as `show`s.
class QXMBProgressHUD : public engine::Object {
public:
    static QXMBProgressHUD* getInstance();
    static QXMBProgressHUD* initWithWindow() { return engine::autoreleased<QXMBProgressHUD>(); }
    static QXMBProgressHUD* initWithView() { return initWithWindow(); }

    void show(bool animated);
    void hide(bool animated);
    void hide(bool animated, float /*delay*/) { hide(animated); }
    void setIsShowBackgroundImage(bool isOn) { isShowBackgroundImage = isOn; }

    // Only other platforms have these.

    void setIsDimBackground(bool) {}
    void setBgColor(float /*red*/, float /*green*/, float /*blue*/, float /*alpha*/) {}

private:
    static inline QXMBProgressHUD* _instacnce = nullptr;
    static inline int m_count = 0;

    bool isShowBackgroundImage = false;
};
