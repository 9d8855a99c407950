#include "binding/sqlite/pointers.h"

#include <map>

#include "binding/sqlite/handle.h"

namespace binding::sqlite {
namespace {

/// One address that `get_ptr` handed out.
struct HandedOut {
    std::weak_ptr<Connection> connection;
    const void* registry;  ///< Of the Lua state that asked: another state's scripts may not use it.
};

/// A light userdata can hold any address, so `open_ptr` trusts none that is not listed here.
std::map<const void*, HandedOut>& handedOut() {
    static std::map<const void*, HandedOut> addresses;
    return addresses;
}

const void* registryOf(lua_State* state) {
    return lua_topointer(state, LUA_REGISTRYINDEX);
}

/// Null once the connection closed, even when SQLite has since given its address to another.
std::shared_ptr<Connection> connectionAt(const void* address, const HandedOut& entry) {
    std::shared_ptr<Connection> connection = entry.connection.lock();
    if (connection && connection->database.get() == address) return connection;
    return nullptr;
}

}  // namespace

int getPointer(lua_State* state) {
    const std::shared_ptr<Connection>& connection =
        Handle::openSelf(state, Handle::OfDatabase).connection;
    sqlite3* const database = connection->database.get();
    auto& addresses = handedOut();
    std::erase_if(addresses,
                  [](const auto& entry) { return !connectionAt(entry.first, entry.second); });
    addresses.insert_or_assign(database, HandedOut{connection, registryOf(state)});
    lua_pushlightuserdata(state, database);
    return 1;
}

int openPointer(lua_State* state) {
    if (!lua_islightuserdata(state, 1)) luaL_typerror(state, 1, "light userdata");
    const void* const address = lua_touserdata(state, 1);
    Handle& handle = Handle::push(state, Handle::OfDatabase);
    const auto& addresses = handedOut();
    const auto found = addresses.find(address);
    std::shared_ptr<Connection> connection;
    if (found != addresses.end() && found->second.registry == registryOf(state)) {
        connection = connectionAt(address, found->second);
    }
    if (!connection) return luaL_argerror(state, 1, "not the address of an open sqlite database");
    handle.connection = std::move(connection);
    handle.borrowsItsConnection = true;
    return 1;
}

}  // namespace binding::sqlite
