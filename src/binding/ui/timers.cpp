/*
 * Registers the scheduler for scripts, which can construct one or use the shared one.
 */
#include "binding/tables.h"
#include "ui/script/scheduler.h"

namespace binding {

void defineTimers(Api& api) {
    // `scheduleScriptFunc` takes a single handler rather than a target and function pair. The
    // interval passes through `engine::saturate` first, so the scheduler gets that result, not the
    // script's raw number.
    api.define<QXScheduler, engine::Object>("QXScheduler", Collected)
        .constructor<>()
        .method("update", &QXScheduler::update)
        .method("unscheduleAll", &QXScheduler::unscheduleAll)
        .method("scheduleScriptFunc",
                [](QXScheduler& scheduler, Handler handler, float interval, bool repeat) {
                    return scheduler.scheduleScriptFunc(static_cast<unsigned>(handler.id),
                                                        engine::saturate(interval), repeat);
                })
        .method("unscheduleScriptEntry", &QXScheduler::unscheduleScriptEntry)
        .function("sharedQXScheduler", &QXScheduler::sharedQXScheduler);
}

}  // namespace binding
