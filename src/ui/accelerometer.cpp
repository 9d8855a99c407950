/*
 * Turns sensor samples into callbacks and readings that can be polled. A single delegate adds each
 * sample to a running sum; one that reaches the threshold becomes the current sample, goes to the
 * native callbacks, then to the script ones, and is kept as the latest if the one before it was
 * consumed. Both kinds of callback draw their ids from one counter, so a delivery can stop at the
 * newest id it began with.
 */
#include "ui/accelerometer.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace {

/// The newest id of either kind, 0 for none.
int newestId(const auto& callbacks) {
    return callbacks.empty() ? 0 : callbacks.rbegin()->first;
}

/// Calls, in the order of their ids, the callbacks up to `lastId` that are still there when their
/// turn comes.
void forEachCallback(const auto& callbacks, int lastId, auto call) {
    // The id and the reference are copied before the call, since a callback may erase its own
    // entry, and the next entry is found by id. With ids 1, 2 and 5, where 1 deletes 2, the search
    // above 1 lands on 5.
    for (auto next = callbacks.begin(); next != callbacks.end() && next->first <= lastId;) {
        const auto [id, callback] = *next;
        call(*callback);
        next = callbacks.upper_bound(id);
    }
}

}  // namespace

void QXAccelerometerDelegate::didAccelerate(const engine::Acceleration& sample) {
    QXAcceleration& sum = *allAcceleration;
    sum.init(sum.x + sample.x, sum.y + sample.y, sum.z + sample.z,
             sum.timestamp + sample.timestamp);
    // At the initial threshold of 0 no component counts as slight, so every sample passes. At 0.5,
    // (0.1, -0.6, 0.2) passes on its second component alone.
    const auto isSlight = [&](double component) { return std::fabs(component) < distance; };
    if (isSlight(sample.x) && isSlight(sample.y) && isSlight(sample.z)) return;

    currentAcceleration->init(sample);
    // Ids grow across both kinds, so a native callback may add a script one.
    const int lastId = std::max(newestId(nativeCallbacks), newestId(scriptCallbacks));
    forEachCallback(nativeCallbacks, lastId, [&](const FuncCallFuncODelegate& callback) {
        callback.doCallback(currentAcceleration);
    });
    forEachCallback(scriptCallbacks, lastId, [&](const QXLuaFunctionDelegate& callback) {
        if (!callback.isCallable()) return;
        engine::scriptEngine()->executeQXAccelerationCallback(
            callback.targetId, callback.functionId, currentAcceleration);
    });

    // Read after the callbacks, so one that consumes the latest sample lets this one take its
    // place. Otherwise the unconsumed sample stays.
    if (std::exchange(isNew, true)) {
        platform::log("didAccelerate is not new!!");
    } else {
        latestAcceleration->init(sample);
    }
}

void QXAccelerometerDelegate::addCallback(int id, engine::Object* target,
                                          FuncCallFuncODelegate::Member member) {
    nativeCallbacks[id] = engine::make<FuncCallFuncODelegate>(target, member);
}

void QXAccelerometerDelegate::addCallback(int id, int targetId, int functionId) {
    scriptCallbacks[id] = QXLuaFunctionDelegate::takeOver(targetId, functionId);
}

void QXAccelerometerDelegate::delCallback(int id) {
    if (nativeCallbacks.erase(id) == 0) scriptCallbacks.erase(id);
}

QXAccelerometerDelegate& QXAccelerometer::delegate() {
    static auto* const qxAccelerometerDelegate = new QXAccelerometerDelegate;
    return *qxAccelerometerDelegate;
}

bool QXAccelerometer::open() {
    if (std::exchange(isOpened, true)) return false;
    // Cleared before delivery starts, so the first sample is added to zero.
    delegate().allAcceleration->init({});
    engine::Accelerometer::instance().setDelegate(&delegate());
    return true;
}

int QXAccelerometer::open(engine::Object* target, FuncCallFuncODelegate::Member member) {
    // Counting up first makes 1 the first id, which leaves 0 to mean none in `newestId`.
    delegate().addCallback(++index, target, member);
    open();
    return index;
}

int QXAccelerometer::open(int targetId, int functionId) {
    delegate().addCallback(++index, targetId, functionId);
    open();
    return index;
}

void QXAccelerometer::close() {
    if (std::exchange(isOpened, false)) engine::Accelerometer::instance().setDelegate(nullptr);
}

void QXAccelerometer::close(int id) {
    if (id < 1 || id > index) return;
    delegate().delCallback(id);
    // Also reached when the id was deleted earlier.
    if (delegate().isEmpty()) close();
}

QXAcceleration* QXAccelerometer::getQXAcceleration(bool consume) {
    if (consume) setIsNew();
    const engine::Acceleration& latest = *delegate().latestAcceleration;
    return engine::autoreleased<QXAcceleration>(latest);
}
