#pragma once

#include "platform/java_side.h"

namespace engine {

struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;  ///< Seconds.
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& sample) = 0;
};

/// The device's sensor, which is switched on while it has a delegate.
class Accelerometer {
public:
    static Accelerometer& instance() {
        static Accelerometer accelerometer;
        return accelerometer;
    }

    /// The delegate is not held. Null switches the sensor off.
    void setDelegate(AccelerometerDelegate* value) {
        delegate = value;
        platform::java().setAccelerometerEnabled(delegate != nullptr);
    }

    /// Input from the Java side.
    void deliver(const Acceleration& sample) {
        if (delegate) delegate->didAccelerate(sample);
    }

private:
    AccelerometerDelegate* delegate = nullptr;
};

}  // namespace engine
