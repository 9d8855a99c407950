/*
 * Gives scripts two classes: a reading made of three coordinates and a timestamp, and an
 * accelerometer that is used through the class itself, with no instance. Several calls share one
 * script name there, and the arguments a script passes decide which C++ overload runs.
 */
#include "ui/accelerometer.h"

#include "binding/tables.h"

namespace binding {

void defineAccelerometer(Api& api) {
    // The wrapper around `init` returns nothing, so a script gets no value back from it.
    api.define<QXAcceleration, Qualified<engine::Object>>("QXAcceleration", Collected)
        .constructor<double, double, double, double>()
        .method("init", [](QXAcceleration& sample, double x, double y, double z,
                           double timestamp) { sample.init(x, y, z, timestamp); })
        .variable("x", &QXAcceleration::x)
        .variable("y", &QXAcceleration::y)
        .variable("z", &QXAcceleration::z)
        .variable("timestamp", &QXAcceleration::timestamp);

    // `open()` without arguments answers the number 1 or 0, not a boolean. Lua treats 0 as true,
    // so a script has to compare the result with 1.
    api.define<QXAccelerometer>("QXAccelerometer")
        .function("open", [] { return QXAccelerometer::open() ? 1 : 0; })
        .function("open",
                  [](Qualified<engine::Object*> target, Qualified<engine::CallFunction> member) {
                      return QXAccelerometer::open(target.value, member.value);
                  })
        .function("open",
                  [](Target target, Function function) {
                      // Only the two ids go on to the native side, and its result returns to the
                      // script unchanged.
                      return QXAccelerometer::open(target.id, function.id);
                  })
        .function("close", [] { QXAccelerometer::close(); })
        .function("close", [](int id) { QXAccelerometer::close(id); })
        .function("setDistance", &QXAccelerometer::setDistance)
        .function("getDistance", &QXAccelerometer::getDistance)
        .function("getIsOpened", &QXAccelerometer::getIsOpened)
        .function("getQXAcceleration", &QXAccelerometer::getQXAcceleration)
        .function("getCurrentQXAcceleration", &QXAccelerometer::getCurrentQXAcceleration)
        .function("getAllQXAcceleration", &QXAccelerometer::getAllQXAcceleration)
        .function("setIsNew", &QXAccelerometer::setIsNew)
        .function("getIsNew", &QXAccelerometer::getIsNew)
        .classVariable("isOpened", &QXAccelerometer::isOpened);
}

}  // namespace binding
