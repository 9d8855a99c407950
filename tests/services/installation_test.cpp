#include <filesystem>

#include "packaged_game.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Installation : public PackagedGame {
protected:
    /// Starts, and answers the result and the two first-run flags.
    std::string start() {
        const int result = app.init();
        return std::to_string(result) + (app.is_first_run_after_install ? " install" : "") +
               (app.is_first_run_after_upgrade ? " upgrade" : "");
    }

    std::vector<std::string> rows() const {
        return {app.getAppSetting("BundleVersion"), app.getAppSetting("version"),
                app.getAppSetting("apk_extracted")};
    }
};

TEST_F(Installation, HappensOnTheFirstRunAndOnUpgradesOnly) {
    EXPECT_EQ(start(), "0 install upgrade");
    EXPECT_THAT(rows(), ElementsAre("bundle 1", "1", "0"));
    EXPECT_EQ(app.mode, APP_RELEASE_MODE);
    EXPECT_EQ(app.getRealFileName("a.png"), "release/1/a.png");

    run(app.reslibFilename, "UPDATE version_1 SET url = 'updated'");
    app.setAppSetting("apk_extracted", "1");
    EXPECT_EQ(start(), "0");
    EXPECT_THAT(rows(), ElementsAre("bundle 1", "1", "1"));
    EXPECT_EQ(app.getRealFileName("a.png"), "release/updated");

    packageVersion("2");
    EXPECT_EQ(start(), "0 upgrade");
    EXPECT_THAT(rows(), ElementsAre("bundle 2", "2", "0"));
    EXPECT_EQ(app.getRealFileName("a.png"), "release/2/a.png");

    fs::remove(app.reslibFilename);
    EXPECT_EQ(start(), "0 install");
    EXPECT_THAT(rows(), ElementsAre("bundle 2", "2", "0"));
    EXPECT_THAT(messages(), ElementsAre());
}

TEST_F(Installation, LeavesTheModeToTheStoredVersion) {
    start();
    for (const char* version : {"dev", ""}) {
        app.setCurrentMode(APP_TEST_MODE, "1");
        app.setAppSetting("version", version);
        EXPECT_EQ(start(), "0");
        EXPECT_EQ(app.mode, APP_DEV_MODE);
        EXPECT_EQ(app.currentVersion, "dev");
    }
}

TEST_F(Installation, IsTriedAgainAfterAFullDisk) {
    EXPECT_EQ((support::FullDisk(100000), start()), "-1 install upgrade");
    EXPECT_THAT(messages(), ElementsAre("Can't install resource library!"));
    EXPECT_THAT(rows(), testing::Each("_not_exists_"));
    EXPECT_TRUE(fs::is_empty(fs::path(app.reslibFilename).parent_path()));
    EXPECT_EQ(app.getRealFileName("a.png"), "");
    EXPECT_EQ(start(), "0 install upgrade");

    packageVersion("2");
    EXPECT_EQ((support::FullDisk(100000), start()), "0 upgrade");
    EXPECT_EQ(app.getRealFileName("a.png"), "release/1/a.png");
    EXPECT_EQ(start(), "0 upgrade");
    EXPECT_EQ(app.getRealFileName("a.png"), "release/2/a.png");
}

TEST_F(Installation, IsTriedAgainAfterAKill) {
    const auto dieWhileCopying = [this] {
        const support::FullDisk disk(100000);
        disk.killWriter();
        start();
    };
    EXPECT_EXIT(dieWhileCopying(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(start(), "0 install upgrade");

    const std::string installed = support::readFile(app.reslibFilename);
    packageVersion("2");
    EXPECT_EXIT(dieWhileCopying(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(support::readFile(app.reslibFilename) == installed);
    EXPECT_EQ(start(), "0 upgrade");
    EXPECT_EQ(app.getRealFileName("a.png"), "release/2/a.png");
}

TEST_F(Installation, IsTriedAgainWhenItsRowsWereNotWritten) {
    start();
    app.setAppSetting("version", "7");
    fs::remove(app.reslibFilename);
    run(app.settingFilename,
        "CREATE TRIGGER fault BEFORE INSERT ON app_setting WHEN new.name = 'apk_extracted' "
        "BEGIN SELECT raise(ABORT, 'disk full'); END");
    start();
    EXPECT_THAT(rows(), ElementsAre("_not_exists_", "7", "0"));

    run(app.settingFilename, "DROP TRIGGER fault");
    start();
    EXPECT_EQ(app.getRealFileName("a.png"), "release/1/a.png");
}

TEST_F(Installation, KeepsTheJournalOfAKilledUpdateOffTheNewLibrary) {
    start();
    const auto dieWhileUpdating = [this] {
        const Database library = openDatabase(app.reslibFilename, SQLITE_OPEN_READWRITE);
        execute_sqlite3(library.get(), "BEGIN");
        execute_sqlite3(library.get(), "UPDATE version_1 SET url = 'half done'");
        sqlite3_db_cacheflush(library.get());
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileUpdating(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(app.getRealFileName("a.png"), "release/1/a.png");

    EXPECT_EXIT(dieWhileUpdating(), testing::KilledBySignal(SIGKILL), "");
    packageVersion("2");
    start();
    EXPECT_EQ(app.getRealFileName("a.png"), "release/2/a.png");
}

TEST_F(Installation, DamagedSettingsAreReportedAndCostNoLibrary) {
    start();
    run(app.reslibFilename, "UPDATE version_1 SET url = 'updated'");
    const std::string library = support::readFile(app.reslibFilename);
    std::string damaged = support::readFile(app.settingFilename);
    std::fill(damaged.begin() + 4096, damaged.end(), 'x');

    for (const std::string& content : {damaged, std::string(5000, 'x')}) {
        app.settingFilename = support::writeScratchFile("damaged", content);
        EXPECT_EQ(app.init(), -1);
        app.setAppSetting("version", "2");
        EXPECT_EQ(app.getAppSetting("version"), "_not_exists_");
    }
    EXPECT_EQ(messages(), std::vector<std::string>(2, "Can't open setting database!"));
    EXPECT_TRUE(support::readFile(app.reslibFilename) == library);
}

TEST_F(Installation, ADamagedLibraryIsReportedByTheLookup) {
    java.package[ResourceLibrary::fileName] = std::string(5000, 'x');
    start();
    EXPECT_EQ(app.getRealFileName("a.png"), "");
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("file is not a database")));
}

}  // namespace
