#pragma once

#include "engine/core/object.h"

/// Brings the textures back after the GL context was lost, behind the platform's loading
/// indicator. It goes in steps, so that the indicator is up before the long one.
class QXTextureReloader final : public engine::Object {
public:
    /// With `texture_step_reload` off it reloads at once, and switches that on for the next time.
    static void run();

    void step1(float);
    void step2(float);
    void step3(float);
};
