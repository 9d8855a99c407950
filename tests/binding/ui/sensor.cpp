/*
 * Gives scripts a global Accelerate(x, y, z) that delivers one reading, with a fixed fourth value
 * of 1.
 */
#include "binding/core/api.h"
#include "engine/input/accelerometer.h"
#include "support/scripts.h"

namespace {

const support::TestApi sensor([](binding::Api& api) {
    api.global("Accelerate", [](double x, double y, double z) {
        engine::Accelerometer::instance().deliver({x, y, z, 1});
    });
});

}  // namespace
