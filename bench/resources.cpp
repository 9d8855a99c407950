// Stored scripts and the resource library: `require` against the bare steps it takes, and a lookup
// in a large library against one in a small one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "services/app_information.h"
#include "services/resource/stored_file.h"
#include "shared.h"
#include "support/fake_java_side.h"
#include "support/files.h"

namespace {

// Builds its own resource libraries in scratch files and times two things on them. For modules,
// storedModules() encodes 500 generated Lua sources once and installs a library that lists them;
// requireModules then loads them through `require`, while loadDirectly decrypts, inflates and
// compiles the same files by hand. For lookups, lookUp asks a library of 50,000 rows and one of
// 500 for names in the same scattered manner. The module benchmarks share one Lua state and the
// AppInformation singleton, so the search flag is off except while a ReleaseMode lives.
constexpr char version[] = "1";
constexpr int moduleCount = 500;
constexpr std::size_t moduleSize = 20 * 1024;

/// A row of the library: a file's type, its logical name, and its path under the stored files.
struct Entry {
    std::string type, filename, url;
};

/// A library such as the packer writes.
std::string writeLibrary(const std::string& name, const std::vector<Entry>& rows) {
    // SQLite takes an empty file for a new database, so opening it needs no flag to create one.
    const std::string path = support::writeScratchFile(name, "");
    const Database database = openDatabase(path, SQLITE_OPEN_READWRITE);
    const std::string table = ResourceLibrary::tableOf(version);
    // One transaction for all rows: otherwise each INSERT would commit by itself, which is slow
    // for 50,000 of them.
    execute_sqlite3(database.get(), "BEGIN");
    execute_sqlite3(database.get(), "CREATE TABLE " + table +
                                        " (type text, filename text, url text, isload integer)");
    // The index covers the type and filename that a lookup is given, so that a query need not scan
    // the whole table.
    execute_sqlite3(database.get(), "CREATE INDEX " + ResourceLibrary::tableOf("1_by_name") +
                                        " ON " + table + " (type, filename)");
    for (const auto& [type, filename, url] : rows) {
        execute_sqlite3(database.get(), "INSERT INTO " + table + " VALUES (?, ?, ?, 0)",
                        {type, filename, url});
    }
    execute_sqlite3(database.get(), "COMMIT");
    return path;
}

// RequireAll in requireModules builds the same names in Lua, "bench.module7" for 7, so the two
// must change together.
std::string moduleName(int i) {
    return "bench.module" + std::to_string(i);
}

/// About 20 KB of functions, different in each module.
std::string moduleSource(int i) {
    std::string source = "local M = {}\n";
    // Whole functions are added until the size is reached, so a source ends a little above 20,480
    // bytes and remains valid Lua.
    for (int f = 0; source.size() < moduleSize; ++f) {
        source += "function M.step" + std::to_string(f) + "(state, amount)\n" +
                  "    local total = (state.total or 0) + amount * " + std::to_string(i + f) +
                  "\n    if total > 1000 then state.note = \"module " + std::to_string(i) +
                  " went past the mark\" end\n    state.total = total\n    return total\nend\n";
    }
    return source + "return M\n";
}

/// The stored modules, as the release mode of the game finds them: through the library.
struct StoredModules {
    StoredModules() {
        AppInformation& app = *AppInformation::getInstance();
        // Both settings are in place before the first file is encoded, since loadDirectly expects
        // files that are encrypted and compressed.
        app.setValue("enable_asset_encrypt", "1");
        app.setValue("enable_asset_compress", "1");
        std::vector<Entry> rows;
        for (int i = 0; i < moduleCount; ++i) {
            const std::string url = std::string(version) + "/script/module" + std::to_string(i);
            const auto stored = encodeStoredFile(asBytes(moduleSource(i)));
            paths.push_back(
                support::writeScratchFile(ResourceLibrary::folder + url, asText(*stored)));
            rows.push_back({"script", moduleName(i), url});
        }
        // Installed as on a game's first start.
        support::FakeJavaSide::instance().package[ResourceLibrary::fileName] =
            support::readFile(writeLibrary("modules.db", rows));
        app.setValue("packaged_app_version", version);
        app.setValue("packaged_bundle_version", version);
        app.writeablePath = support::scratchFolder();
        // Success needs both a zero result and the search flag switched on by the time init
        // returns. The flag is then cleared for the other benchmarks in the process; ReleaseMode
        // raises it again where it is wanted.
        isInstalled = app.init() == 0 && app.search_file_from_reslib;
        app.search_file_from_reslib = false;
    }

    // Indexed by module number, which loadDirectly relies on.
    std::vector<std::string> paths;
    bool isInstalled = false;
};

const StoredModules& storedModules() {
    static const StoredModules modules;
    return modules;
}

/// While it lives, files are found through the library of the modules, as in a released game.
class ReleaseMode {
public:
    ReleaseMode() {
        app.search_file_from_reslib = true;
        app.enable_custom_lua_loader = true;
    }
    // A copy would put the old flags back when it died, while the first object still needed them
    // changed.
    ReleaseMode(const ReleaseMode&) = delete;
    ReleaseMode& operator=(const ReleaseMode&) = delete;
    ~ReleaseMode() {
        app.search_file_from_reslib = wasSearchingTheLibrary;
        app.enable_custom_lua_loader = wasLoadingItself;
    }

private:
    // Members are initialised in this order and before the constructor's body, so `app` is ready
    // for the next two, and they hold the flags as they were before the change.
    AppInformation& app = *AppInformation::getInstance();
    bool wasSearchingTheLibrary = app.search_file_from_reslib;
    bool wasLoadingItself = app.enable_custom_lua_loader;
};

void requireModules(benchmark::State& state) {
    support::Scripts& scripts = bench::scripts();
    // Built ahead of ReleaseMode: the constructor of the modules ends by clearing the search flag,
    // which would undo the mode if it ran later.
    storedModules();
    // Clearing `package.loaded` makes `require` load each module again; otherwise every iteration
    // after the first would only fetch finished tables.
    scripts.run(R"(
        function RequireAll(count)
            for i = 0, count - 1 do
                local name = "bench.module" .. i
                package.loaded[name] = nil
                require(name)
            end
        end)");
    if (!storedModules().isInstalled) return state.SkipWithError("the library is not installed");
    const ReleaseMode mode;
    lua_State* const lua = scripts.host.getLuaState();
    for (auto _ : state) {
        lua_getglobal(lua, "RequireAll");
        lua_pushinteger(lua, moduleCount);
        if (lua_pcall(lua, 1, 0, 0) != 0) {
            state.SkipWithError(lua_tostring(lua, -1));
            lua_pop(lua, 1);
            break;
        }
    }
    // Collects the garbage outside the timed loop, so that it does not fall into the timing of the
    // next benchmark on this Lua state.
    lua_gc(lua, LUA_GCCOLLECT, 0);
}

std::vector<unsigned char> readWhole(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    fstat(file, &status);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size));
    // read may return less than was asked for, hence the loop. At an error or an early end, the
    // remaining bytes stay zero.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
        if (count <= 0) break;
        done += static_cast<std::size_t>(count);
    }
    close(file);
    return bytes;
}

/// What `require` cannot do without: read, decrypt, inflate and compile each file.
void loadDirectly(benchmark::State& state) {
    const StoredModules& modules = storedModules();
    const AesKey key = AppInformation::getInstance()->generate_key();
    lua_State* const lua = bench::scripts().host.getLuaState();
    // One context serves all files, since each EVP_DecryptInit_ex starts it afresh, and the
    // deleter frees it on the early returns too.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    std::vector<unsigned char> plain;
    std::vector<unsigned char> source;
    for (auto _ : state) {
        for (int i = 0; i < moduleCount; ++i) {
            const std::vector<unsigned char> stored = readWhole(modules.paths[i]);
            // Decryption may need one block more than its input. The input is the file less its
            // first 16 bytes, so the file's full size is just enough.
            plain.resize(stored.size());
            int written = 0;
            int last = 0;
            // A stored file is a 16-byte initialisation vector followed by the ciphertext. The
            // steps must run in this order, as EVP_DecryptFinal_ex writes behind what the update
            // has `written`; at least 4 plain bytes must come out for the length read below.
            const bool isDecrypted =
                stored.size() > 16 &&
                EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                                   stored.data()) == 1 &&
                EVP_DecryptUpdate(cipher.get(), plain.data(), &written, stored.data() + 16,
                                  static_cast<int>(stored.size() - 16)) == 1 &&
                EVP_DecryptFinal_ex(cipher.get(), plain.data() + written, &last) == 1 &&
                written + last >= 4;
            if (!isDecrypted) {
                state.SkipWithError("a module did not decrypt");
                return;
            }
            const std::size_t compressed = static_cast<std::size_t>(written + last) - 4;
            uLongf length = 0;
            // The last four plain bytes hold the inflated size, lowest byte first: 10 50 00 00 in
            // hexadecimal is 0x5010, or 20,496 bytes.
            for (int b = 0; b < 4; ++b) length |= uLongf{plain[compressed + b]} << (8 * b);
            source.resize(length);
            // `length` goes in as the room in `source` and comes back as the bytes written, which
            // is what the compiler is then given.
            if (uncompress(source.data(), &length, plain.data(), compressed) != Z_OK) {
                state.SkipWithError("a module did not inflate");
                return;
            }
            const std::string name = moduleName(i);
            const bool isLoaded = luaL_loadbuffer(lua, reinterpret_cast<const char*>(source.data()),
                                                  length, name.c_str()) == 0;
            if (!isLoaded) {
                state.SkipWithError(lua_tostring(lua, -1));
                lua_pop(lua, 1);
                return;
            }
            // The chunk is compiled but not called, and is dropped so that the stack does not grow
            // by one for each module.
            lua_pop(lua, 1);
        }
    }
    lua_gc(lua, LUA_GCCOLLECT, 0);
}

/// A library of `count` pictures, and the names to look up in an order that jumps about.
struct Library {
    explicit Library(int count) {
        std::vector<Entry> rows;
        for (int i = 0; i < count; ++i) {
            const std::string name = "picture/p" + std::to_string(i) + ".png";
            rows.push_back({"asset", name, std::string(version) + "/" + name});
        }
        library.open(writeLibrary("library" + std::to_string(count) + ".db", rows));
        // The stride shares no factor with 500 or 50,000, so the picks spread over the whole
        // table: in 500 rows they go 0, 419, 338, and in 50,000 rows 0, 7919, 15838. A count that
        // is a multiple of 7919 would pick row 0 each time.
        for (int i = 0; i < 1000; ++i) names.push_back(rows[(i * 7919) % count].filename);
    }

    ResourceLibrary library;
    std::vector<std::string> names;
};

void lookUp(benchmark::State& state, int count) {
    Library library(count);
    library.library.find(version, "asset", library.names[0]);  // Prepares the query.
    std::size_t next = 0;
    for (auto _ : state) {
        const auto row = library.library.find(version, "asset", library.names[next]);
        if (!row) {
            state.SkipWithError("a row is missing");
            break;
        }
        // Keeps the compiler from dropping a result that is otherwise only tested.
        benchmark::DoNotOptimize(row);
        next = (next + 1) % library.names.size();
    }
}

void largeLibrary(benchmark::State& state) {
    lookUp(state, 50000);
}
void smallLibrary(benchmark::State& state) {
    lookUp(state, 500);
}

BENCHMARK(requireModules)->Name("require/modules")->Unit(benchmark::kMillisecond);
BENCHMARK(loadDirectly)->Name("require/direct")->Unit(benchmark::kMillisecond);
BENCHMARK(largeLibrary)->Name("lookup/50000");
BENCHMARK(smallLibrary)->Name("lookup/500");

}  // namespace
