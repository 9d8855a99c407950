#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "shell/lua_script_host.h"

namespace binding {
class Api;
}

namespace support {

/// What reached the error sink.
struct ScriptError {
    std::string operation;
    int code = 0;
    std::string message;

    bool operator==(const ScriptError&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ScriptError& error);

/// The real script host as the engine's script engine, with the sample's `runtime.callbacks` and
/// `Expect` (support/lua/expect.lua) loaded. An error that is never taken fails the test.
class Scripts {
public:
    Scripts();
    Scripts(const Scripts&) = delete;
    Scripts& operator=(const Scripts&) = delete;
    ~Scripts();

    /// Runs a chunk, and answers its results as `tostring` shows them, with commas between.
    std::string run(const std::string& chunk);
    void setGlobal(const char* name, engine::Object* object, const char* typeName);
    /// How many function, target and event ids native code has yet to release: "0,0,0" for none.
    std::string liveIds() { return run("return require('runtime.callbacks').liveCounts()"); }
    std::vector<ScriptError> takeErrors() { return std::exchange(errors, {}); }

    LuaScriptHost& host;

private:
    std::vector<ScriptError> errors;
};

/// As a static in a test file, adds classes or globals to what every `Scripts` offers.
struct TestApi {
    explicit TestApi(void (*define)(binding::Api&));
};

}  // namespace support
