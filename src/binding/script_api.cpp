/*
 * Gathers what the `define` functions describe into two `Api` tables, engine and game, and
 * installs both on a Lua interpreter. Each table is built on first use and then shared, so opening
 * a second interpreter installs again but builds nothing.
 */
#include "binding/script_api.h"

#include "binding/core/api.h"
#include "binding/core/runtime.h"
#include "binding/tables.h"

namespace binding {
namespace {

void defineEngine(Api& api) {
    defineValues(api);
    defineObjects(api);
    defineNodes(api);
    defineDrawables(api);
    defineActions(api);
}

void defineGame(Api& api) {
    defineConstants(api);
    declareIdKinds(api);
    defineValueFactories(api);

    // Network.
    defineHttp(api);
    defineSocket(api);

    // Services and configuration.
    defineUtilities(api);
    defineConfiguration(api);

    // Timers, the accelerometer and notifications.
    defineTimers(api);
    defineAccelerometer(api);
    defineNotifications(api);

    // Resource libraries.
    defineSymbolLibrary(api);
    definePixelFormatRule(api);
    defineTextureLibrary(api);

    // Events, touch and script actions.
    defineEvents(api);
    defineDispatchers(api);
    defineTouch(api);
    defineScriptActions(api);

    // The base node and text nodes.
    defineBaseNode(api);
    defineTextNodes(api);
    defineNumberNodes(api);

    // Movie clips and buttons.
    defineMovieClips(api);
    defineButton(api);
    defineMovieClipFactory(api);

    // Layouts, scrollers and view containers.
    defineLayouts(api);
    defineGridScroller(api);
    defineLazyScrollers(api);
    defineViewContainers(api);

    // Platform bridges.
    defineDialogs(api);
    defineIdleBridges(api);
}

// The `Api` is never deleted, so references to it stay good until the process ends, even while
// static objects are being destroyed.
const Api* build(void (*define)(Api&)) {
    auto* const api = new Api;
    define(*api);
    return api;
}

}  // namespace

const Api& engineApi() {
    // A local static is set up once, on the first call, even if several threads arrive together.
    static const Api* const api = build(defineEngine);
    return *api;
}

const Api& gameApi() {
    static const Api* const api = build(defineGame);
    return *api;
}

}  // namespace binding

// The runtime goes first, then the engine half, then the game half, some of whose classes have
// `engine::Object` as their base.
int tolua_Vostrel_open(lua_State* state) {
    binding::openRuntime(state);
    binding::engineApi().install(state);
    binding::gameApi().install(state);
    return 1;
}

// Lua's `require "Vostrel"` looks for exactly this name, `luaopen_` and then the module. The 1
// passed on tells Lua to take one result from the stack.
int luaopen_Vostrel(lua_State* state) {
    return tolua_Vostrel_open(state);
}
