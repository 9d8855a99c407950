/*
 * Turns stored files into Lua chunks: both entry points find the real path, read the file, then
 * decode and compile it under its logical name. `loader_Vostrel` leaves the chunk for `require` to
 * run, while `requireFile` runs it at once. Errors pass between the steps as a value on top of the
 * Lua stack, where `raiseLoadError` picks them up.
 */
#include "services/resource/script_loader.h"

#include <lua.hpp>

#include "engine/io/message_box.h"
#include "services/app_information.h"
#include "services/resource/stored_file.h"

namespace {

/// Pushes the chunk or, answering false, the reason why there is none.
bool loadChunk(lua_State* state, Bytes stored, const std::string& name) {
    const auto source = decodeStoredFile(std::move(stored));
    if (!source) {
        lua_pushliteral(state, "the file cannot be decrypted or inflated");
        return false;
    }
    const std::string_view text = asText(*source);
    return luaL_loadbuffer(state, text.data(), text.size(), name.c_str()) == 0;
}

/// The reason is on top of the stack.
int raiseLoadError(lua_State* state, const std::string& name, const std::string& path) {
    const char* const reason = lua_tostring(state, -1);
    return luaL_error(state, "error loading module %s from file %s :\n\t%s", name.c_str(),
                      path.c_str(), reason ? reason : "(error object is not a string)");
}

}  // namespace

int loader_Vostrel(lua_State* state) {
    const std::string name = luaL_checkstring(state, 1);
    // With the name alone on the stack, returning 1 answers the name itself when nothing is pushed
    // after it. Lua takes a string from a searcher as a note and tries the next one.
    lua_settop(state, 1);
    AppInformation& app = *AppInformation::getInstance();
    if (!app.enable_custom_lua_loader) return 1;

    const std::string path = app.getRealFileName(name, "script");
    auto stored = readStoredFile(path);
    if (stored && !loadChunk(state, std::move(*stored), name)) raiseLoadError(state, name, path);
    return 1;
}

void requireFile(lua_State* state, const std::string& name, const std::string& type) {
    const std::string path = ulvoGetRealFileName(name, type);
    auto stored = readStoredFile(path);
    if (!stored) return;
    // Whichever of the two fails leaves its message on top of the stack. The script's own results
    // are dropped.
    if (loadChunk(state, std::move(*stored), name) && lua_pcall(state, 0, 0, 0) == 0) return;

    // Comes before the raise, which does not return.
    engine::showMessageBox("requireFile file(" + name + ") failed!", "Notification");
    raiseLoadError(state, name, path);
}
