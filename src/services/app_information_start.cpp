// The settings database, the installation of the resource library, and the modes.

#include <sys/stat.h>

#include <cstdio>

#include "engine/io/message_box.h"
#include "services/app_information.h"
#include "util/file_utils.h"

namespace {

constexpr const char* createSettings =
    "CREATE TABLE if not exists app_setting (name varchar(64) primary key,value varchar(128))";
constexpr const char* replaceSetting = "REPLACE INTO app_setting (name, value) VALUES (?, ?)";

enum class Health { sound, damaged, unreadable };

/// SQLite opens any file, and only finds out later that it is no database. A file that is busy or
/// cannot be read may well be sound, so only one that SQLite read and found wrong is damaged.
Health healthOf(sqlite3* database) {
    if (!database) return Health::unreadable;
    const Statement check = prepareStatement(database, "PRAGMA quick_check");
    const int result = check ? sqlite3_step(check.get()) : sqlite3_errcode(database);
    if (result == SQLITE_ROW) {
        return columnText(check.get(), 0) == "ok" ? Health::sound : Health::damaged;
    }
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Health::damaged
                                                                 : Health::unreadable;
}

/// Moves a file to the first free name of `path.damaged-N`, so that an earlier one is never
/// overwritten, and answers that name; empty when it could not be moved. Its journal needs no
/// move: SQLite has played or dropped it by the time that it finds the damage.
std::string setAside(const std::string& path) {
    std::string aside;
    struct stat taken {};
    int number = 0;
    do aside = path + ".damaged-" + std::to_string(++number);
    while (lstat(aside.c_str(), &taken) == 0);
    return std::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
}

/// SQLite would play the journal of an interrupted update into whatever file has the name now.
void removeJournalsOf(const std::string& database) {
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        std::remove((database + suffix).c_str());
}

}  // namespace

int CreateFolderAndCopyFile(const std::string& source, const std::string& destination) {
    QXFileUtils::createDirectoryIfNotExits(folderOf(destination));
    return QXFileUtils::copyFile(source, destination, 1);
}

int AppInformation::init(int mode) {
    is_first_run_after_install = QXFileUtils::fileExists(reslibFilename) != 1;
    log(QX_LOG_DEBUG, "first run after install %d", is_first_run_after_install);

    if (!openSettings()) {
        reportFailure("Can't open setting database!", settingFilename);
        return -1;
    }
    log(QX_LOG_DEBUG, "setting database: %s", settingFilename.c_str());

    const std::string installedBundle = getAppSetting("BundleVersion");
    const std::string packagedBundle = getValue("packaged_bundle_version");
    log(QX_LOG_DEBUG, "APP_VERSION: %s", getValue("packaged_app_version").c_str());
    log(QX_LOG_DEBUG, "BUNDLE_VERSION: %s", packagedBundle.c_str());
    log(QX_LOG_DEBUG, "BUNDLE_VERSION in setting db: %s", installedBundle.c_str());
    is_first_run_after_upgrade = packagedBundle != installedBundle;

    reslibDb.close();
    if ((is_first_run_after_upgrade || is_first_run_after_install) && !installResourceLibrary()) {
        reportFailure("Can't install resource library!", reslibFilename);
    }

    const std::string version = getAppSetting("version");
    log(QX_LOG_DEBUG, "APP_VERSION in setting db: %s", version.c_str());
    if (version.empty() || version == "dev") {
        setCurrentMode(APP_DEV_MODE, "dev");
    } else {
        setCurrentMode(mode, version);
    }
    return reslibDb.open(reslibFilename) ? 0 : -1;
}

/// Damaged settings are kept for a look later, and the game starts with fresh ones as on its first
/// run, which installs the resource library again.
bool AppInformation::openSettings() {
    const auto open = [this] {
        settingsDb = openDatabase(settingFilename, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        return healthOf(settingsDb.get());
    };
    Health health = open();
    if (health == Health::damaged) {
        settingsDb.reset();
        const std::string aside = setAside(settingFilename);
        if (aside.empty()) {
            log(QX_LOG_ERROR, "setting database %s is damaged, and cannot be set aside",
                settingFilename.c_str());
            return false;
        }
        log(QX_LOG_WARNING, "setting database %s is damaged: kept as %s, starting a fresh one",
            settingFilename.c_str(), aside.c_str());
        health = open();
    }
    if (health != Health::sound) settingsDb.reset();
    return settingsDb != nullptr;
}

/// Until its last step, `BundleVersion` differs from the package's, so that the next start takes
/// up an installation that failed or was killed.
bool AppInformation::installResourceLibrary() {
    execute_sqlite3(settingsDb.get(), createSettings);
    if (!is_first_run_after_upgrade) {
        execute_sqlite3(settingsDb.get(), "DELETE FROM app_setting WHERE name = 'BundleVersion'");
    }

    const bool isCopied = CreateFolderAndCopyFile(ResourceLibrary::fileName, reslibFilename) == 0;
    log(QX_LOG_DEBUG, "copy reslib\nsrc: %s\ndest: %s", ResourceLibrary::fileName,
        reslibFilename.c_str());
    if (!isCopied) return false;
    removeJournalsOf(reslibFilename);
    return recordInstallation();
}

bool AppInformation::recordInstallation() {
    sqlite3* const database = settingsDb.get();
    // One statement is one transaction.
    return execute_sqlite3(database, std::string(replaceSetting) + ", (?, ?), (?, ?)",
                           {"BundleVersion", getValue("packaged_bundle_version"),  //
                            "version", getValue("packaged_app_version"),           //
                            "apk_extracted", "0"}) == SQLITE_OK;
}

void AppInformation::reportFailure(const char* message, const std::string& path) {
    log(QX_LOG_ERROR, "%s [%s]", message, path.c_str());
    engine::showMessageBox(message, "ERROR");
}

void AppInformation::setCurrentMode(int newMode, const std::string& version) {
    mode = newMode;
    log(QX_LOG_DEBUG, "mode[%d] version[%s]", mode, version.c_str());
    currentVersion = mode == APP_DEV_MODE ? "dev" : version;
    if (mode < APP_DEV_MODE || mode > APP_RELEASE_MODE) return;

    enable_gc = true;
    search_file_from_reslib = mode != APP_DEV_MODE;
    enable_custom_lua_loader = search_file_from_reslib || os_platform == "android";
    enable_lua_error_alert = mode != APP_RELEASE_MODE;
    setEnableLogFastFlush(mode != APP_RELEASE_MODE);
}

std::string AppInformation::getAppSetting(const std::string& name) const {
    const Statement query =
        prepareStatement(settingsDb.get(), "SELECT value FROM app_setting WHERE name = ?");
    if (!query) return setting_not_exists;
    bindTexts(query.get(), {name});
    return sqlite3_step(query.get()) == SQLITE_ROW ? columnText(query.get(), 0)
                                                   : setting_not_exists;
}

void AppInformation::setAppSetting(const std::string& name, const std::string& value) {
    execute_sqlite3(settingsDb.get(), replaceSetting, {name, value});
}
