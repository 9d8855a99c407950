/*
 * Wraps SQLite's C calls so that handles own the connections and statements, and runs single
 * statements from preparing to finalizing.
 */
#include "services/database.h"

#include <cstdio>

Database openDatabase(const std::string& path, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // SQLite usually gives a handle even when opening fails. Owning it before the check lets the
    // early return close it.
    Database database(handle);
    if (result != SQLITE_OK) return nullptr;
    return database;
}

Statement prepareStatement(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (database) sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    return Statement(statement);
}

void bindTexts(sqlite3_stmt* statement, std::initializer_list<std::string_view> texts) {
    int index = 0;
    for (const std::string_view text : texts) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
        // text. Parameters count from 1, hence the increment first.
        sqlite3_bind_text64(statement, ++index, text.empty() ? "" : text.data(), text.size(),
                            SQLITE_STATIC, SQLITE_UTF8);
    }
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* const text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int execute_sqlite3(sqlite3* database, const std::string& sql,
                    std::initializer_list<std::string_view> parameters) {
    Statement statement = prepareStatement(database, sql);
    if (!statement) return database ? sqlite3_errcode(database) : SQLITE_MISUSE;
    bindTexts(statement.get(), parameters);
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        std::printf("ERROR in execute_sqlite3: %s\n", sqlite3_errmsg(database));
    }
    // Finalizing repeats the error of a failed step and gives `SQLITE_OK` after a completed one,
    // so callers never see `SQLITE_DONE`. Releasing the handle first prevents a second finalize.
    return sqlite3_finalize(statement.release());
}
