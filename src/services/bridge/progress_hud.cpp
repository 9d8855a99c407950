/*
 * Counts shows and hides in a shared counter and tells the Java side which style to display.
 */
#include "services/bridge/progress_hud.h"

#include <climits>

#include "platform/java_side.h"

namespace {

enum Style { Hidden, Plain, WithBackgroundImage };

}  // namespace

QXMBProgressHUD* QXMBProgressHUD::getInstance() {
    if (!_instacnce) _instacnce = new QXMBProgressHUD;
    return _instacnce;
}

void QXMBProgressHUD::show(bool /*animated*/) {
    if (m_count < INT_MAX) ++m_count;
    platform::java().showProgress(isShowBackgroundImage ? WithBackgroundImage : Plain);
}

void QXMBProgressHUD::hide(bool /*animated*/) {
    // A surplus `hide` stops at zero, so a later `show` still needs just one `hide`.
    if (m_count > 0) --m_count;
    if (m_count == 0) platform::java().showProgress(Hidden);
}
