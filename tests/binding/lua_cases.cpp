// Runs the tests that are written in Lua. In any tests/binding/**/NAME_test.lua, a line
//
//     function Case.DoesSomething()
//
// starts the test NAME.DoesSomething. It runs in a process of its own, in the real script host
// (see support/scripts.h), on a stage of 320 by 480 points whose assets come from the fake package.
// A script error that reaches the sink fails it, unless `Test.takeErrors` takes it. Cases assert
// with `Expect`, act through `Test` (below), and get more native help from a `support::TestApi`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <lua.hpp>
#include <regex>
#include <set>

#include "binding/core/api.h"
#include "binding/script_api.h"
#include "engine/texture/texture_cache.h"
#include "services/resource/stored_file.h"
#include "shell/launch_delegate.h"
#include "shell/surface.h"
#include "support/assets.h"
#include "support/clock.h"
#include "support/files.h"
#include "support/pictures.h"
#include "support/scripts.h"
#include "support/stage.h"

namespace {

struct World {
    support::Stage stage{320, 480};
    support::Scripts scripts;
};
World* world = nullptr;

std::string textAt(lua_State* state, int index) {
    std::size_t size = 0;
    const char* const text = luaL_checklstring(state, index, &size);
    return {text, size};
}

engine::PointF pointAt(lua_State* state) {
    return {static_cast<float>(luaL_checknumber(state, 1)),
            static_cast<float>(luaL_checknumber(state, 2))};
}

int pushText(lua_State* state, const std::string& text) {
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

/// Pops a value into the list below it.
void append(lua_State* state) {
    lua_rawseti(state, -2, static_cast<int>(lua_objlen(state, -2)) + 1);
}

/// frames(count = 1): each of 1/60 s, and each ends by clearing the release pool.
int frames(lua_State* state) {
    support::runFrames(luaL_optint(state, 1, 1));
    return 0;
}

/// advanceClock(milliseconds): the wall clock, which stands still from then on.
int advanceClock(lua_State* state) {
    support::advanceClock(luaL_checkinteger(state, 1));
    return 0;
}

/// setClock(milliseconds since 1970): the same clock, stopped at that moment.
int setClock(lua_State* state) {
    support::setClock(luaL_checkinteger(state, 1));
    return 0;
}

/// press, drag, lift(x, y, finger = 0): in world points.
template <void (support::Stage::*act)(engine::PointF, int)>
int finger(lua_State* state) {
    (world->stage.*act)(pointAt(state), luaL_optint(state, 3, 0));
    return 0;
}

/// tap(x, y)
int tap(lua_State* state) {
    world->stage.tap(pointAt(state));
    return 0;
}

/// colorAt(x, y): draws the scene, and answers { r, g, b }.
int colorAt(lua_State* state) {
    const engine::PointF point = pointAt(state);
    const engine::ColorRGB8 color = world->stage.colorAt(point.x, point.y);
    lua_newtable(state);
    for (const int component : {color.r, color.g, color.b}) {
        lua_pushinteger(state, component);
        append(state);
    }
    return 1;
}

/// addAsset(name, content): an entry of the package.
int addAsset(lua_State* state) {
    support::addAsset(textAt(state, 1), textAt(state, 2));
    return 0;
}

/// addFolder(folder, prefix): each file under the folder as an entry of the package, named by the
/// prefix and its path in the folder.
int addFolder(lua_State* state) {
    const std::filesystem::path folder = textAt(state, 1);
    const std::string prefix = textAt(state, 2);
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        const std::string name = prefix + file.path().lexically_relative(folder).string();
        support::addAsset(name, support::readFile(file.path()));
    }
    return 0;
}

/// stored(source): the content of a script as the packer stores it.
int stored(lua_State* state) {
    return pushText(state, std::string(asText(*encodeStoredFile(asBytes(textAt(state, 1))))));
}

/// png(width, height, r, g, b, a = 255): the content of a picture of one colour.
int png(lua_State* state) {
    const auto byte = [&](int index) {
        return static_cast<std::uint8_t>(luaL_optint(state, index, 255));
    };
    return pushText(state, support::png(luaL_checkint(state, 1), luaL_checkint(state, 2),
                                        {byte(3), byte(4), byte(5), byte(6)}));
}

/// addBlockFont(path): a bitmap font of white blocks, 10 by 20.
int addBlockFont(lua_State* state) {
    support::addBlockFont(textAt(state, 1));
    return 0;
}

/// scratchFolder(): ends with '/'.
int scratchFolder(lua_State* state) {
    return pushText(state, support::scratchFolder());
}

/// enterScratchFolder(): makes it the working folder, so that relative paths stay inside it. Search
/// paths are relative to the repository's root, so a case requires what it needs first.
int enterScratchFolder(lua_State*) {
    std::filesystem::current_path(support::scratchFolder());
    return 0;
}

/// javaCalls(method): a list of each call's arguments as texts, oldest first.
int javaCalls(lua_State* state) {
    const auto calls = world->stage.java.callsOf(textAt(state, 1));
    lua_newtable(state);
    for (const auto& call : calls) {
        lua_newtable(state);
        for (const std::string& argument : call) {
            pushText(state, argument);
            append(state);
        }
        append(state);
    }
    return 1;
}

/// answerAction(request, answer): what the Java side says to a platform action.
int answerAction(lua_State* state) {
    world->stage.java.actionAnswers[textAt(state, 1)] = textAt(state, 2);
    return 0;
}

/// takeErrors(): what has reached the sink, as a list of "operation (code): message".
int takeErrors(lua_State* state) {
    lua_newtable(state);
    for (const support::ScriptError& error : world->scripts.takeErrors()) {
        pushText(state, testing::PrintToString(error));
        append(state);
    }
    return 1;
}

/// loseContext(): a new GL context, which the library hears of as the Java side tells it.
int loseContext(lua_State*) {
    world->stage.loseContext();
    surfaceCreated(320, 480);
    return 0;
}

/// pause(), resume(): the game leaves the foreground, or comes back, as on the phone.
engine::Application& application() {
    static auto* const delegate = new LaunchDelegate;
    return *delegate;
}
int pause(lua_State*) {
    application().enterBackground();
    return 0;
}
int resume(lua_State*) {
    application().enterForeground();
    return 0;
}

/// textures(): how many textures the cache keeps.
int textures(lua_State* state) {
    lua_pushinteger(state, engine::TextureCache::instance().getCount());
    return 1;
}

/// openFiles(): how many file descriptors the process has open.
int openFiles(lua_State* state) {
    const std::filesystem::directory_iterator descriptors("/proc/self/fd");
    lua_pushinteger(state, static_cast<int>(std::distance(begin(descriptors), end(descriptors))));
    return 1;
}

/// liveObjects(): how many reference-counted objects exist.
int liveObjects(lua_State* state) {
    lua_pushnumber(state, static_cast<double>(engine::Object::getLiveCount()));
    return 1;
}

void setText(lua_State* state, const char* key, std::string_view text) {
    lua_pushlstring(state, text.data(), text.size());
    lua_setfield(state, -2, key);
}

/// { kind = "object", type = "Node", acceptsNil = true, optional = true }; `type` only if any.
void pushParameter(lua_State* state, const binding::Parameter& parameter) {
    static constexpr const char* kinds[] = {
        "none",  "number",  "boolean",  "string", "object", "takenObject", "value",
        "inOut", "pointer", "function", "target", "event",  "handler",
    };
    lua_newtable(state);
    setText(state, "kind", kinds[static_cast<int>(parameter.kind)]);
    if (parameter.type) setText(state, "type", parameter.type->name);
    lua_pushboolean(state, parameter.acceptsNil);
    lua_setfield(state, -2, "acceptsNil");
    lua_pushboolean(state, parameter.fallback.has_value());
    lua_setfield(state, -2, "optional");
}

/// { name, role = "method" | "classFunction" | "global", result, parameters = { ... } }
void pushEntry(lua_State* state, const binding::Entry& entry) {
    static constexpr const char* roles[] = {"method", "classFunction", "global"};
    lua_newtable(state);
    setText(state, "name", entry.name);
    setText(state, "role", roles[static_cast<int>(entry.role)]);
    pushParameter(state, entry.result);
    lua_setfield(state, -2, "result");
    lua_newtable(state);
    for (const binding::Parameter& parameter : entry.parameters) {
        pushParameter(state, parameter);
        append(state);
    }
    lua_setfield(state, -2, "parameters");
}

/// api(): the classes and globals that scripts see, as the binding's tables describe them:
/// { classes = { { name, base, collected, functions = { entry... }, variables = { { getter,
/// setter } } } }, globals = { entry... } }, in the order of registration.
int api(lua_State* state) {
    lua_newtable(state);
    lua_newtable(state);
    lua_newtable(state);
    for (const binding::Api* described : {&binding::engineApi(), &binding::gameApi()}) {
        for (const binding::Entry& entry : described->getGlobals()) {
            pushEntry(state, entry);
            append(state);
        }
        for (const binding::Class& table : described->getClasses()) {
            lua_newtable(state);
            setText(state, "name", table.type->name);
            if (table.type->base) setText(state, "base", table.type->base->name);
            lua_pushboolean(state, table.type->hasCollector);
            lua_setfield(state, -2, "collected");
            lua_newtable(state);
            for (const binding::Entry& entry : table.functions) {
                pushEntry(state, entry);
                append(state);
            }
            lua_setfield(state, -2, "functions");
            lua_newtable(state);
            for (const binding::Variable& variable : table.variables) {
                lua_newtable(state);
                pushEntry(state, variable.getter);
                lua_setfield(state, -2, "getter");
                if (variable.setter) {
                    pushEntry(state, *variable.setter);
                    lua_setfield(state, -2, "setter");
                }
                append(state);
            }
            lua_setfield(state, -2, "variables");
            lua_rawseti(state, -3, static_cast<int>(lua_objlen(state, -3)) + 1);
        }
    }
    lua_setfield(state, -3, "globals");
    lua_setfield(state, -2, "classes");
    return 1;
}

constexpr luaL_Reg helpers[] = {
    {"frames", frames},
    {"advanceClock", advanceClock},
    {"setClock", setClock},
    {"press", finger<&support::Stage::press>},
    {"drag", finger<&support::Stage::drag>},
    {"lift", finger<&support::Stage::lift>},
    {"tap", tap},
    {"colorAt", colorAt},
    {"addAsset", addAsset},
    {"addFolder", addFolder},
    {"stored", stored},
    {"png", png},
    {"addBlockFont", addBlockFont},
    {"scratchFolder", scratchFolder},
    {"enterScratchFolder", enterScratchFolder},
    {"javaCalls", javaCalls},
    {"answerAction", answerAction},
    {"takeErrors", takeErrors},
    {"liveObjects", liveObjects},
    {"loseContext", loseContext},
    {"pause", pause},
    {"resume", resume},
    {"textures", textures},
    {"openFiles", openFiles},
    {"api", api},
    {},
};

class LuaCase : public testing::Test {
public:
    LuaCase(std::string path, std::string name) : path(std::move(path)), name(std::move(name)) {}

    void TestBody() override {
        World running;
        world = &running;
        lua_State* const state = running.scripts.host.getLuaState();
        luaL_register(state, "Test", helpers);
        lua_pop(state, 1);
        support::resolveNamesInPackage();

        running.scripts.run("Case = {} Test.scene = Director:instance():getRunningScene()");
        if (running.scripts.host.executeScriptFile(path.c_str()) != 0) return;
        // Its failure is read here, not from the error sink: a case may change where script errors
        // go (`catch_lua_error_in_c`, `enable_lua_error_alert`), as the hostile script does.
        const std::string failure =
            running.scripts.run("local ran, failure = xpcall(Case." + name +
                                ", debug.traceback) if not ran then return tostring(failure) end");
        EXPECT_EQ(failure, "");
    }

private:
    std::string path;
    std::string name;
};

void registerCasesOf(const std::filesystem::path& path, const std::string& suite) {
    const std::regex heading(R"(^function Case\.(\w+)\()");
    std::ifstream file(path);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, heading)) continue;
        const std::string name = match[1];
        testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, path.c_str(), number,
                              [=]() -> testing::Test* { return new LuaCase(path, name); });
    }
}

const bool areRegistered = [] {
    constexpr std::string_view suffix = "_test.lua";
    // Tests run in the repository's root.
    const std::filesystem::recursive_directory_iterator files("tests/binding");
    for (const auto& path : std::set<std::filesystem::path>(begin(files), end(files))) {
        const std::string name = path.filename();
        if (name.ends_with(suffix))
            registerCasesOf(path, name.substr(0, name.size() - suffix.size()));
    }
    return true;
}();

}  // namespace
