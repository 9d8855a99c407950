/*
 * Registers the lazy scroller for scripts, followed by four kinds derived from it. The common
 * class holds the settings, the callbacks and almost all the methods, and each kind adds a `node`
 * of its own. A list asks for elements and reports invisible ones through two script callbacks,
 * each set as a target and a function. The two helpers for the common class fill one table between
 * them, so a script sees a single class.
 */
#include "binding/tables.h"
#include "widgets/lazy/kinds.h"

namespace binding {
namespace {

using namespace vostrel;
using Lazy = QXScrollerWithDelayInit;

// These are static members, so a script sets them on the class and not on one list. A change
// reaches whatever code reads the value afterwards, in lists of every kind.
void defineSettings(ClassTable<Lazy>& table) {
    table.classVariable("maxSpeedDefault", &Lazy::maxSpeedDefault)
        .classVariable("dampingDefault", &Lazy::dampingDefault)
        .classVariable("defaultReturnDuration", &Lazy::defaultReturnDuration)
        .classVariable("fixedTimeInnerFactor", &Lazy::fixedTimeInnerFactor)
        .classVariable("defaultLeastStartSpeedForSprintMove",
                       &Lazy::defaultLeastStartSpeedForSprintMove)
        .classVariable("defaultFavFactorForFixedIndexMove",
                       &Lazy::defaultFavFactorForFixedIndexMove)
        .classVariable("defaultSprintDuration", &Lazy::defaultSprintDuration)
        .classVariable("defaultLeastDistanceForTriggerTouchMove",
                       &Lazy::defaultLeastDistanceForTriggerTouchMove)
        .classVariable("defaultDirectionTanTouchMove", &Lazy::defaultDirectionTanTouchMove);
}

// Missing trailing arguments of `node` become 1, 0 and false, and those of
// `makeElementVisibleAtIndex` become -1 and false. `refresh` is wrapped to fix its single flag:
// `refresh()` from a script runs as `refresh(true)`, and only an explicit false turns the flag
// off. Most settings come as a getter and setter pair, and a new one should list both if scripts
// are to read back what they set.
void defineFunctions(ClassTable<Lazy>& table) {
    table.function("node", &Lazy::node, Defaults{1, 0, false})
        .method("setVisibleRect", &Lazy::setVisibleRect)
        .method("getIsScrollerTouchEnable", &Lazy::getIsScrollerTouchEnable)
        .method("setIsScrollerTouchEnable", &Lazy::setIsScrollerTouchEnable)
        .method("getScrollDistance", &Lazy::getScrollDistance)
        .method("setScrollDistance", &Lazy::setScrollDistance)
        .method("getBuffElementSize", &Lazy::getBuffElementSize)
        .method("setBuffElementSize", &Lazy::setBuffElementSize)
        .method("getAllowMaxMoveSpeed", &Lazy::getAllowMaxMoveSpeed)
        .method("setAllowMaxMoveSpeed", &Lazy::setAllowMaxMoveSpeed)
        .method("getIsAllowIgnoreScrollCheckWhenDrag", &Lazy::getIsAllowIgnoreScrollCheckWhenDrag)
        .method("setIsAllowIgnoreScrollCheckWhenDrag", &Lazy::setIsAllowIgnoreScrollCheckWhenDrag)
        .method("getIsMustStopAtFxiedIndex", &Lazy::getIsMustStopAtFxiedIndex)
        .method("setIsMustStopAtFxiedIndex", &Lazy::setIsMustStopAtFxiedIndex)
        .method("getBasicFavFactor", &Lazy::getBasicFavFactor)
        .method("setBasicFavFactor", &Lazy::setBasicFavFactor)
        .method("getLeastDistanceForStartMove", &Lazy::getLeastDistanceForStartMove)
        .method("setLeastDistanceForStartMove", &Lazy::setLeastDistanceForStartMove)
        .method("getScrollIndex", &Lazy::getScrollIndex)
        .method("setToScrollIndex", &Lazy::setToScrollIndex)
        .method("makeElementVisibleAtIndex", &Lazy::makeElementVisibleAtIndex, Defaults{-1, false})
        .method(
            "refresh", [](Lazy& list, bool requests) { list.refresh(requests); }, Defaults{true})
        .method("getPBgNodeForTouchHit", &Lazy::getPBgNodeForTouchHit)
        .method("setPBgNodeForTouchHit", &Lazy::setPBgNodeForTouchHit)
        .method("getIsUseTouchMoveAsDown", &Lazy::getIsUseTouchMoveAsDown)
        .method("setIsUseTouchMoveAsDown", &Lazy::setIsUseTouchMoveAsDown)
        .method("getOffsetX", &Lazy::getOffsetX)
        .method("setOffsetX", &Lazy::setOffsetX)
        .method("getOffsetY", &Lazy::getOffsetY)
        .method("setOffsetY", &Lazy::setOffsetY)
        .method("getAllowMinDirectionTanTouchMove", &Lazy::getAllowMinDirectionTanTouchMove)
        .method("setAllowMinDirectionTanTouchMove", &Lazy::setAllowMinDirectionTanTouchMove)
        .method("getAllowMaxDirectionTanTouchMove", &Lazy::getAllowMaxDirectionTanTouchMove)
        .method("setAllowMaxDirectionTanTouchMove", &Lazy::setAllowMaxDirectionTanTouchMove)
        .method("getIsEnableDirectionCheck", &Lazy::getIsEnableDirectionCheck)
        .method("setIsEnableDirectionCheck", &Lazy::setIsEnableDirectionCheck)
        .method("setLuaRequestElementCallback",
                [](Lazy& list, Target target, Function function) {
                    // The callback is handed over as two ids, so the list receives no wrapper
                    // objects from the script side.
                    list.setLuaRequestElementCallback(target.id, function.id);
                })
        .method("setLuaElementInVisibleNotifyCallback",
                [](Lazy& list, Target target, Function function) {
                    // Set separately from the request callback, so a script that needs both has to
                    // make both calls.
                    list.setLuaElementInVisibleNotifyCallback(target.id, function.id);
                })
        .method("checkAndRequestElements", &Lazy::checkAndRequestElements)
        .method("checkArriveBoundAndLockScrollDistance",
                &Lazy::checkArriveBoundAndLockScrollDistance)
        .method("getScrollDistanceNearestAndCanPassBoundCheck",
                &Lazy::getScrollDistanceNearestAndCanPassBoundCheck)
        .method("resetNeedVisibleStatus", &Lazy::resetNeedVisibleStatus);
}

// Registers one kind with the common scroller as its base. `node` is taken from `Kind`, so the
// script gets that kind and not the plain scroller. It has no defaults here, so a script passes
// every argument, unlike with `node` of the common class. The table is returned for further
// chaining.
template <class Kind>
ClassTable<Kind> defineKind(Api& api, std::string_view name) {
    return api.define<Kind, Lazy>(name).function("node", &Kind::node);
}

}  // namespace

void defineLazyScrollers(Api& api) {
    // Kept in a named variable because both helpers take a non-const reference, which a temporary
    // cannot bind to. The common class comes first, as the four kinds below name it as their base.
    auto table = api.define<Lazy, QXLayoutWithDelayInit>("QXScrollerWithDelayInit");
    defineSettings(table);
    defineFunctions(table);

    defineKind<QXHorSingleRowScroller>(api, "QXHorSingleRowScroller");
    defineKind<QXVerSingleColScroller>(api, "QXVerSingleColScroller");
    // Both page kinds list `setVisibleRect` themselves, while the row and column kinds take it
    // from the base table. The pointer is to the member of `Lazy`, so a version in the page class
    // would run only if the function is virtual.
    defineKind<QXHorPageScroller>(api, "QXHorPageScroller")
        .method("setVisibleRect", &Lazy::setVisibleRect);
    defineKind<QXVerPageScroller>(api, "QXVerPageScroller")
        .method("setVisibleRect", &Lazy::setVisibleRect);
}

}  // namespace binding
