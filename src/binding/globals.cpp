/*
 * Registers what scripts find as globals: constants, the kinds of ids that stand for script
 * functions, targets and events, and two functions that build values. Constants with a native
 * counterpart take their value from it; the others are literals, on which scripts may depend.
 */
#include "binding/tables.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "services/app_information.h"
#include "util/logger.h"

namespace binding {

using namespace engine;

void defineConstants(Api& api) {
    api.constant("QX_LOG_DEBUG", QX_LOG_DEBUG);
    api.constant("QX_LOG_INFO", QX_LOG_INFO);
    api.constant("QX_LOG_WARNING", QX_LOG_WARNING);
    api.constant("QX_LOG_ERROR", QX_LOG_ERROR);

    // No native operation takes these.
    api.constant("archive_autoDetectType", -1);
    api.constant("archive_textType", 1);
    api.constant("archive_binaryType", 2);
    api.constant("archive_xmlType", 3);

    api.constant("QXTextAlignmentLeftTop", 0);
    api.constant("CTextAlignmentCenterMid", 1);  // Scripts know it by this name.
    api.constant("QXTextAlignmentRight", 2);

    // Tens: 1 top, 2 bottom, 3 middle. Units: 1 left, 2 right, 3 centre.
    api.constant("QXAlignCenter", 33);
    // 13 is top (1) and centre (3); 31 further down is middle (3) and left (1). A script can split
    // one by dividing by ten.
    api.constant("QXAlignTop", 13);
    api.constant("QXAlignTopRight", 12);
    api.constant("QXAlignRight", 32);
    api.constant("QXAlignBottomRight", 22);
    api.constant("QXAlignBottom", 23);
    api.constant("QXAlignBottomLeft", 21);
    api.constant("QXAlignLeft", 31);
    api.constant("QXAlignTopLeft", 11);

    api.constant("APP_DEV_MODE", APP_DEV_MODE);
    api.constant("APP_TEST_MODE", APP_TEST_MODE);
    api.constant("APP_RELEASE_MODE", APP_RELEASE_MODE);
    api.constant("APP_NETWORK_NO", APP_NETWORK_NO);
    api.constant("APP_NETWORK_WIFI", APP_NETWORK_WIFI);
    api.constant("APP_NETWORK_3G", APP_NETWORK_3G);
}

void declareIdKinds(Api& api) {
    // No value of these types ever reaches a script.
    api.declare<Function>("QX_LUA_FUNCTION");
    // The id kinds serve as parameter types, as in the `setLuaCallbackAtFrame` of QXMovieClip,
    // which unwraps them to their ids.
    api.declare<Target>("QX_LUA_FUNCTION_TARGET");
    api.declare<Event>("QX_LUA_EVENT");
}

void defineValueFactories(Api& api) {
    // The source factor comes first; both are plain unsigned numbers, so a swap goes unnoticed.
    api.global("createBlendFunc", [](unsigned source, unsigned destination) {
        return BlendFactors{source, destination};
    });
    // The end point comes before the two control points, unlike the order in which a curve is
    // drawn.
    api.global("createBezierConfig", [](PointF end, PointF first, PointF second) {
        return BezierPath{end, first, second};
    });
}

}  // namespace binding
