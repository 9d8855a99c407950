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
void declareIdKinds(Api& api);
void defineValueFactories(Api& api);

// Network.
void defineHttp(Api& api);
void defineSocket(Api& api);

// Services and configuration.
void defineUtilities(Api& api);
void defineConfiguration(Api& api);

// Timers, the accelerometer and notifications.
void defineTimers(Api& api);
void defineAccelerometer(Api& api);
void defineNotifications(Api& api);

// Resource libraries.
void defineSymbolLibrary(Api& api);
void definePixelFormatRule(Api& api);
void defineTextureLibrary(Api& api);

// Events, touch and script actions.
void defineEvents(Api& api);
void defineDispatchers(Api& api);
void defineTouch(Api& api);
void defineScriptActions(Api& api);

// The base node and text nodes.
void defineBaseNode(Api& api);
void defineTextNodes(Api& api);
void defineNumberNodes(Api& api);

// Movie clips and buttons.
void defineMovieClips(Api& api);
void defineButton(Api& api);
void defineMovieClipFactory(Api& api);

// Layouts, scrollers and view containers.
void defineLayouts(Api& api);
void defineGridScroller(Api& api);
void defineLazyScrollers(Api& api);
void defineViewContainers(Api& api);

// Platform bridges.
void defineDialogs(Api& api);
void defineIdleBridges(Api& api);

}  // namespace binding
