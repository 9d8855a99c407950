#pragma once

#include "engine/scene/application.h"

/// Configures everything and hands over to the boot script; then follows the activity into the
/// background and back.
class LaunchDelegate final : public engine::Application {
public:
    ~LaunchDelegate() override;

    bool initInstance() override { return true; }
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};
