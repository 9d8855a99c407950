/*
 * Copies what SQLite says of a statement's columns into cells, and pushes them to Lua only once
 * the whole row is read. The readers share one signature, so `pushColumns` can pair any of them
 * with any shape. Nothing here steps the statement.
 */
#include "binding/sqlite/row.h"

#include <lua.hpp>

namespace binding::sqlite {
namespace {

Row rowOf(sqlite3_stmt* statement, CellReader read) {
    Row row(sqlite3_column_count(statement));
    for (int column = 0; Cell & cell : row) cell = read(statement, column++);
    return row;
}

// Of columns with the same name the last one wins: `SELECT 1 AS a, 2 AS a` gives `{a = 2}`.
void pushNamed(lua_State* state, const Row& names, const Row& row) {
    lua_createtable(state, 0, static_cast<int>(row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) {
        pushCell(state, names[i]);
        pushCell(state, row[i]);
        lua_rawset(state, -3);
    }
}

// Holds if the trip to double and back changes nothing: 9007199254740993 comes back as
// 9007199254740992, so it fails. The bound is tested first, since the largest integers round up to
// 2^63, and casting that back would be undefined.
bool fitsLuaNumber(sqlite3_int64 integer) {
    const auto number = static_cast<double>(integer);
    return number < 0x1p63 && static_cast<sqlite3_int64>(number) == integer;
}

}  // namespace

Cell cellOf(const char* text) {
    return text ? Cell(text) : Cell();
}

Cell valueOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_INTEGER: {
            const sqlite3_int64 integer = sqlite3_column_int64(statement, column);
            if (fitsLuaNumber(integer)) return static_cast<double>(integer);
            return std::to_string(integer);
        }
        case SQLITE_TEXT: sqlite3_column_text(statement, column);  // Converts it to UTF-8.
    }
    // Text and blobs both end up here. The pointer is null for an empty blob, which becomes an
    // empty string, not nil. The explicit size keeps embedded zero bytes.
    const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

Cell nameOf(sqlite3_stmt* statement, int column) {
    return cellOf(sqlite3_column_name(statement, column));
}

Cell declaredTypeOf(sqlite3_stmt* statement, int column) {
    return cellOf(sqlite3_column_decltype(statement, column));
}

void pushCell(lua_State* state, const Cell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) {
        lua_pushlstring(state, text->data(), text->size());
    } else if (const auto* number = std::get_if<double>(&cell)) {
        lua_pushnumber(state, *number);
    } else {
        lua_pushnil(state);
    }
}

// A nil cell still uses up its place: 1, NULL, 3 fills places 1 and 3.
void pushList(lua_State* state, const Row& row) {
    lua_createtable(state, static_cast<int>(row.size()), 0);
    for (int place = 0; const Cell& cell : row) {
        pushCell(state, cell);
        lua_rawseti(state, -2, ++place);
    }
}

int pushColumns(lua_State* state, sqlite3_stmt* statement, CellReader read, Shape shape) {
    const Row row = rowOf(statement, read);
    switch (shape) {
        case Shape::List: pushList(state, row); return 1;
        case Shape::Named: pushNamed(state, rowOf(statement, nameOf), row); return 1;
        case Shape::Unpacked: break;
    }
    const int count = static_cast<int>(row.size());
    // Lua guarantees a C function only a few free slots, and a row may be wider.
    luaL_checkstack(state, count, "too many columns");
    for (const Cell& cell : row) pushCell(state, cell);
    return count;
}

}  // namespace binding::sqlite
