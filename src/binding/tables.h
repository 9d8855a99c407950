#pragma once

#include "binding/core/api.h"

// The tables of the script API. core/api.h says how to write one, and script_api.cpp runs them.
namespace binding {

// The engine.
void defineValues(Api& api);
void defineObjects(Api& api);
void defineNodes(Api& api);
void defineDrawables(Api& api);
void defineActions(Api& api);

// Globals.
void defineConstants(Api& api);
void defineValueFactories(Api& api);

// Network.

// Services and configuration.

// Timers, the accelerometer and notifications.

// Resource libraries.

// Events, touch and script actions.

// The base node and text nodes.

// Movie clips and buttons.

// Layouts, scrollers and view containers.

// Platform bridges.

}  // namespace binding
