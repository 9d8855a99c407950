// The typed targets of a touch event whose classes ui/ cannot see.
#include "movieclip/display/base_button.h"
#include "ui/touch/touch_event.h"

vostrel::QXSimpleSprite* QXTouchEvent::getSimpleSpriteTarget() const {
    return getTargetAs<vostrel::QXSimpleSprite>();
}

vostrel::QXMovieClip* QXTouchEvent::getMovieClipTarget() const {
    return getTargetAs<vostrel::QXMovieClip>();
}

vostrel::QXBaseButton* QXTouchEvent::getButtonTarget() const {
    return getTargetAs<vostrel::QXBaseButton>();
}
