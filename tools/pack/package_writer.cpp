#include "package_writer.h"

#include <zip.h>

#include <ctime>
#include <deque>
#include <filesystem>
#include <lua.hpp>
#include <set>

#include "engine/io/file_utils.h"
#include "services/resource/resource_library.h"
#include "services/resource/stored_file.h"
#include "services/settings.h"

namespace {

/// The compiler's complaint, which starts with the file and the line.
Failure checkSyntax(const std::string& path, std::string_view source) {
    const CHandle<lua_State, lua_close> state(luaL_newstate());
    // The chunk goes without a name, since Lua would shorten a long one.
    if (luaL_loadbuffer(state.get(), source.data(), source.size(), "=") == 0) return {};
    return path + lua_tostring(state.get(), -1);
}

/// The date of every entry. Zip archives count in local time.
std::time_t fixedDate() {
    std::tm date{.tm_mday = 1, .tm_year = 100};
    return std::mktime(&date);
}

/// A resource library in the making, with the table of the packaged version.
class LibraryBuilder {
public:
    LibraryBuilder() {
        run("CREATE TABLE " + table + " (type text, filename text, url text, isload integer)");
        run("CREATE INDEX " + ResourceLibrary::tableOf(std::string(packagedVersion) + "_by_name") +
            " ON " + table + " (type, filename)");
    }

    void add(const char* type, const GameFile& file) {
        run("INSERT INTO " + table + " VALUES (?, ?, ?, ?)",
            {type, file.getLogicalName(), file.name, std::to_string(ResourceLibrary::ReadOnly)});
    }

    /// The database file; nothing if any step has failed.
    std::optional<Bytes> finish() const {
        if (!isSound) return {};
        sqlite3_int64 size = 0;
        const CHandle<std::uint8_t, sqlite3_free> image(
            sqlite3_serialize(database.get(), "main", &size, 0));
        if (!image) return {};
        return Bytes(image.get(), image.get() + size);
    }

private:
    void run(const std::string& sql, std::initializer_list<std::string_view> parameters = {}) {
        isSound = isSound && execute_sqlite3(database.get(), sql, parameters) == SQLITE_OK;
    }

    const Database database = openDatabase(":memory:", SQLITE_OPEN_READWRITE);
    const std::string table = ResourceLibrary::tableOf(packagedVersion);
    bool isSound = true;
};

class PackageWriter {
public:
    explicit PackageWriter(std::string path) : path(std::move(path)) {}

    Failure write(const std::vector<GameFile>& files) {
        archive.reset(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
        if (!archive) return path + ": cannot be written";
        for (const GameFile& file : files) {
            if (auto failure = add(file)) return failure;
        }
        auto image = library.finish();
        if (!image) return "the resource library cannot be built";
        if (auto failure = addEntry(ResourceLibrary::fileName, sourceOf(std::move(*image)))) {
            return failure;
        }
        if (zip_close(archive.get()) != 0) return archiveFailure(path);
        std::ignore = archive.release();
        return {};
    }

private:
    Failure add(const GameFile& file) {
        if (file.getKind() == GameFile::Script) return addScript(file);

        zip_source_t* const source = zip_source_file(archive.get(), file.path.c_str(), 0, -1);
        if (file.getKind() == GameFile::Static) return addEntry(file.name, source);
        library.add("asset", file);
        return addEntry(ResourceLibrary::folder + file.name, source);
    }

    Failure addScript(const GameFile& file) {
        std::error_code ignored;
        const auto text =
            engine::FileUtils::getFileData(std::filesystem::absolute(file.path, ignored));
        if (!text) return file.path + ": cannot be read";
        if (auto failure = checkSyntax(file.path, asText(*text))) return failure;
        if (!modules.insert(file.getLogicalName()).second) {
            return file.path + ": another script is the module " + file.getLogicalName();
        }
        auto stored = encodeStoredFile(*text);
        if (!stored) return file.path + ": too large";
        library.add("script", file);
        return addEntry(ResourceLibrary::folder + file.name, sourceOf(std::move(*stored)),
                        ZIP_CM_STORE);
    }

    zip_source_t* sourceOf(Bytes content) {
        const Bytes& kept = contents.emplace_back(std::move(content));
        return zip_source_buffer(archive.get(), kept.data(), kept.size(), 0);
    }

    Failure addEntry(const std::string& name, zip_source_t* source, int method = ZIP_CM_DEFAULT) {
        const std::string entry = "assets/" + name;
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), entry.c_str(), source, 0) : -1;
        if (index < 0) {
            zip_source_free(source);
            return archiveFailure(entry);
        }
        zip_set_file_compression(archive.get(), index, method, 0);
        zip_file_set_mtime(archive.get(), index, date, 0);
        return {};
    }

    Failure archiveFailure(const std::string& subject) {
        return subject + ": " + zip_strerror(archive.get());
    }

    const std::string path;
    const std::time_t date = fixedDate();
    LibraryBuilder library;
    std::set<std::string> modules;
    std::deque<Bytes> contents;  ///< The archive reads its entries only when it is closed.
    CHandle<zip_t, zip_discard> archive;
};

}  // namespace

Failure writePackage(const std::vector<GameFile>& files, const std::string& path) {
    return PackageWriter(path).write(files);
}
