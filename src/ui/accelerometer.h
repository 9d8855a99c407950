#pragma once

#include <map>

#include "engine/input/accelerometer.h"
#include "ui/script/callbacks.h"

/// A sample of the sensor, as an object that callbacks can be given.
class QXAcceleration : public engine::Object, public engine::Acceleration {
public:
    QXAcceleration(double x, double y, double z, double timestamp)
        : Acceleration{x, y, z, timestamp} {}
    explicit QXAcceleration(const Acceleration& sample = {}) : Acceleration(sample) {}

    void init(double newX, double newY, double newZ, double newTimestamp) {
        init({newX, newY, newZ, newTimestamp});
    }
    void init(const Acceleration& sample) { Acceleration::operator=(sample); }
};

/// Sums every sample, and hands those that reach the threshold to the callbacks.
class QXAccelerometerDelegate : public engine::AccelerometerDelegate {
public:
    /// A callback may add and delete callbacks; those it adds start with the next sample.
    void didAccelerate(const engine::Acceleration& sample) override;

    void addCallback(int id, engine::Object* target, FuncCallFuncODelegate::Member member);
    void addCallback(int id, int targetId, int functionId);
    void delCallback(int id);
    bool isEmpty() const { return nativeCallbacks.empty() && scriptCallbacks.empty(); }

private:
    friend class QXAccelerometer;
    using Sample = const engine::Ref<QXAcceleration>;

    std::map<int, engine::Ref<FuncCallFuncODelegate>> nativeCallbacks;
    std::map<int, engine::Ref<QXLuaFunctionDelegate>> scriptCallbacks;
    bool isNew = false;
    Sample latestAcceleration = engine::make<QXAcceleration>();
    Sample currentAcceleration = engine::make<QXAcceleration>();
    Sample allAcceleration = engine::make<QXAcceleration>();
    double distance = 0;
};

/// The device's accelerometer. The first callback switches it on, and closing the last one off.
class QXAccelerometer {
public:
    QXAccelerometer() = delete;

    /// Switches delivery on and starts the sum afresh. False when it is on already.
    static bool open();
    // Each adds a callback, which gets the current sample, and answers its id.
    static int open(engine::Object* target, FuncCallFuncODelegate::Member member);
    static int open(int targetId, int functionId);
    /// Switches delivery off and keeps the callbacks.
    static void close();
    static void close(int id);
    static bool getIsOpened() { return isOpened; }

    /// A sample passes when one of its components is at least this large.
    static double getDistance() { return delegate().distance; }
    static void setDistance(double value) { delegate().distance = value; }

    /// A copy, with a pending release, of the first sample that passed since one was last consumed.
    static QXAcceleration* getQXAcceleration(bool consume);
    /// Whether that sample has yet to be consumed.
    static bool getIsNew() { return delegate().isNew; }
    /// Consumes it.
    static void setIsNew() { delegate().isNew = false; }

    // These two change with the next sample.
    /// The last sample that passed.
    static QXAcceleration* getCurrentQXAcceleration() { return delegate().currentAcceleration; }
    /// The sum of all samples since delivery was switched on.
    static QXAcceleration* getAllQXAcceleration() { return delegate().allAcceleration; }

    static inline bool isOpened = false;

private:
    static QXAccelerometerDelegate& delegate();

    static inline int index = 0;  ///< The last id given out.
};
