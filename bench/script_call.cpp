// A script turns a button, through the binding and through the barest function there can be.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "engine/scene/node.h"
#include "shared.h"

namespace {

// Compares the cost of calling setRotation from Lua through the engine's binding and through a
// bare C function. scripts() prepares the shared Lua state once, with a button, a bare node and
// one Lua loop for each; callInLoop then runs the chosen loop, 1000 calls to an iteration, so that
// entering Lua from C++ weighs little.
constexpr int callsPerIteration = 1000;
constexpr char bareType[] = "BareNode";

/// What a hand-written binding without bases, overloads or checks beyond the type would do.
int bareSetRotation(lua_State* state) {
    // The userdata holds a pointer to the node, not the node, hence the second dereference.
    // luaL_checkudata raises a Lua error for any value without this metatable.
    auto* const node = *static_cast<engine::Node**>(luaL_checkudata(state, 1, bareType));
    node->setRotation(static_cast<float>(luaL_checknumber(state, 2)));
    return 0;
}

support::Scripts& scripts() {
    static support::Scripts* const scripts = [] {
        support::Scripts* const made = &bench::scripts();
        lua_State* const state = made->host.getLuaState();
        // Lua gets only a raw pointer, so this static reference is what keeps the node alive.
        static const engine::Ref<engine::Node> node = engine::make<engine::Node>();
        *static_cast<engine::Node**>(lua_newuserdata(state, sizeof(engine::Node*))) = node.get();
        // The metatable lands above the userdata, hence -2 in the next call; lua_setglobal then
        // pops the userdata, and the stack is as before.
        luaL_newmetatable(state, bareType);
        lua_setmetatable(state, -2);
        lua_setglobal(state, "bareNode");
        lua_register(state, "bareSetRotation", bareSetRotation);
        made->run(R"(
            local button = QXBaseButton:node("nobody")
            button:retain()
            function TurnButton(count)
                local node = button
                for i = 1, count do node:setRotation(i) end
            end
            function TurnBare(count)
                local node = bareNode
                for i = 1, count do bareSetRotation(node, i) end
            end)");
        return made;
    }();
    return *scripts;
}

void callInLoop(benchmark::State& state, const char* function) {
    lua_State* const lua = scripts().host.getLuaState();
    for (auto _ : state) {
        lua_getglobal(lua, function);
        lua_pushinteger(lua, callsPerIteration);
        if (lua_pcall(lua, 1, 0, 0) != 0) {
            state.SkipWithError(lua_tostring(lua, -1));
            lua_pop(lua, 1);
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * callsPerIteration);
}

void button(benchmark::State& state) {
    callInLoop(state, "TurnButton");
}
void bare(benchmark::State& state) {
    callInLoop(state, "TurnBare");
}

BENCHMARK(button)->Name("setRotation/button");
BENCHMARK(bare)->Name("setRotation/bare");

}  // namespace
