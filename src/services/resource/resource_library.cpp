/*
 * Looks up rows through one prepared statement, which `find` prepares again when the version
 * changes or after `close`.
 */
#include "services/resource/resource_library.h"

std::string ResourceLibrary::tableOf(const std::string& version) {
    // `%w` doubles each double quote, so the version 2"1 gives "version_2""1" and stays one
    // identifier. A table name cannot be a bound parameter.
    const CHandle<char, sqlite3_free> name(sqlite3_mprintf("\"version_%w\"", version.c_str()));
    return name ? name.get() : "";
}

std::string ResourceLibrary::queryOf(const std::string& version) {
    return "SELECT url, isload FROM " + tableOf(version) + " WHERE type = ? AND filename = ?";
}

bool ResourceLibrary::open(const std::string& path) {
    close();
    // Writable, so that SQLite can roll back an update that was killed half way.
    database = openDatabase(path, SQLITE_OPEN_READWRITE);
    return database != nullptr;
}

void ResourceLibrary::close() {
    // The statement goes before its connection, which SQLite would otherwise keep half closed
    // until the statement is finalized.
    query.reset();
    database.reset();
}

std::optional<ResourceLibrary::Row> ResourceLibrary::find(const std::string& version,
                                                          const std::string& type,
                                                          const std::string& name) {
    if (!query || version != queryVersion) {
        query.reset();
        query = prepareStatement(database.get(), queryOf(version));
        queryVersion = version;
    }
    std::optional<Row> row;
    if (query) {
        bindTexts(query.get(), {type, name});
        if (sqlite3_step(query.get()) == SQLITE_ROW) {
            // The texts are copied here, because the reset below ends the life of the column's
            // memory.
            row = {columnText(query.get(), 0), sqlite3_column_int(query.get(), 1)};
        }
    }
    if (row) {
        error.clear();
    } else {
        // Read before the reset, which may replace the connection's message.
        error = database ? sqlite3_errmsg(database.get()) : sqlite3_errstr(SQLITE_CANTOPEN);
    }
    // Needed before the next `find` too, as SQLite refuses to bind to a statement that is still
    // running.
    sqlite3_reset(query.get());
    return row;
}
