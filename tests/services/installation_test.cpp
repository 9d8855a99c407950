/*
 * Plays through starts of the game by calling init again and again on the same app object, with
 * the disk filled, files damaged or the process killed in between. Two files carry the state from
 * start to start: the settings, whose rows say what is installed, and the resource library copied
 * from the package. Tests often change a url in the installed library first, so that a later
 * lookup shows whether the library was replaced. Results are summed up as text such as "0 install
 * upgrade", to be compared in one go.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "packaged_game.h"
#include "support/full_disk.h"
#include "support/small_disk.h"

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

    // A row that is absent or cannot be read shows as "_not_exists_".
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

    // Marks the installed library and the last row, so that the next start shows it left both
    // alone. An upgrade puts both back.
    run(app.reslibFilename, "UPDATE version_1 SET url = 'updated'");
    app.setAppSetting("apk_extracted", "1");
    EXPECT_EQ(start(), "0");
    EXPECT_THAT(rows(), ElementsAre("bundle 1", "1", "1"));
    EXPECT_EQ(app.getRealFileName("a.png"), "release/updated");

    packageVersion("2");
    EXPECT_EQ(start(), "0 upgrade");
    EXPECT_THAT(rows(), ElementsAre("bundle 2", "2", "0"));
    EXPECT_EQ(app.getRealFileName("a.png"), "release/2/a.png");

    // The settings still name the current version, so the missing file alone makes this an install
    // and not an upgrade.
    fs::remove(app.reslibFilename);
    EXPECT_EQ(start(), "0 install");
    EXPECT_THAT(rows(), ElementsAre("bundle 2", "2", "0"));
    EXPECT_THAT(messages(), ElementsAre());
}

TEST_F(Installation, LeavesTheModeToTheStoredVersion) {
    start();
    for (const char* version : {"dev", ""}) {
        // Sets another mode first, so that the development mode seen below must come from the
        // start itself.
        app.setCurrentMode(APP_TEST_MODE, "1");
        app.setAppSetting("version", version);
        EXPECT_EQ(start(), "0");
        EXPECT_EQ(app.mode, APP_DEV_MODE);
        EXPECT_EQ(app.currentVersion, "dev");
    }
}

TEST_F(Installation, IsTriedAgainAfterAFullDisk) {
    // The temporary lives until the end of the whole expression, so the disk is full during this
    // start and has room again afterwards.
    EXPECT_EQ((support::FullDisk(100000), start()), "-1 install upgrade");
    EXPECT_THAT(messages(), ElementsAre("Can't install resource library!"));
    EXPECT_THAT(rows(), testing::Each("_not_exists_"));
    // No partial copy may stay behind, and without rows the next start counts as a first one
    // again.
    EXPECT_TRUE(fs::is_empty(fs::path(app.reslibFilename).parent_path()));
    EXPECT_EQ(app.getRealFileName("a.png"), "");
    EXPECT_EQ(start(), "0 install upgrade");

    packageVersion("2");
    // A failed upgrade still answers 0, because the old library and its rows stay in use. The
    // upgrade flag returns at the next start, which tries again.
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
    // The statement runs in a child process, so the kill spares the test, while the files it left
    // on disk are there for the next start.
    EXPECT_EXIT(dieWhileCopying(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(start(), "0 install upgrade");

    const std::string installed = support::readFile(app.reslibFilename);
    packageVersion("2");
    EXPECT_EXIT(dieWhileCopying(), testing::KilledBySignal(SIGKILL), "");
    // The copy must not touch the installed file before it is complete, or a kill halfway would
    // leave no usable library.
    EXPECT_TRUE(support::readFile(app.reslibFilename) == installed);
    EXPECT_EQ(start(), "0 upgrade");
    EXPECT_EQ(app.getRealFileName("a.png"), "release/2/a.png");
}

TEST_F(Installation, IsTriedAgainWhenItsRowsWereNotWritten) {
    start();
    app.setAppSetting("version", "7");
    fs::remove(app.reslibFilename);
    // The trigger makes writing the last row fail, after the library itself has been installed.
    run(app.settingFilename,
        "CREATE TRIGGER fault BEFORE INSERT ON app_setting WHEN new.name = 'apk_extracted' "
        "BEGIN SELECT raise(ABORT, 'disk full'); END");
    start();
    // The new values are written together or not at all, so "7" and "0" are the old ones.
    // "BundleVersion" is gone, which tells the next start that the installation was not finished.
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
        // Forces the changed pages into the file before the commit, so the kill leaves a
        // half-changed library with the journal needed to undo it.
        sqlite3_db_cacheflush(library.get());
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileUpdating(), testing::KilledBySignal(SIGKILL), "");
    // Opening the library rolls the unfinished update back with the help of that journal.
    EXPECT_EQ(app.getRealFileName("a.png"), "release/1/a.png");

    EXPECT_EXIT(dieWhileUpdating(), testing::KilledBySignal(SIGKILL), "");
    // Now the library is replaced while the old journal is still there. Played back into the new
    // file, it would put old pages over new ones.
    packageVersion("2");
    start();
    EXPECT_EQ(app.getRealFileName("a.png"), "release/2/a.png");
}

TEST_F(Installation, DamagedSettingsAreSetAsideAndStartAfresh) {
    start();
    const std::string sound = support::readFile(app.settingFilename);
    std::string overwritten = sound;
    // The first 4096 bytes stay, header included, so the file still looks like a database and the
    // damage shows up further in.
    std::fill(overwritten.begin() + 4096, overwritten.end(), 'x');
    const std::string contents[] = {std::string(5000, 'x'), sound.substr(0, 6000), overwritten};

    for (std::size_t index = 0; index < std::size(contents); ++index) {
        run(app.reslibFilename, "UPDATE version_1 SET url = 'updated'");
        // The stream is a temporary, so the file is written and closed before the start below.
        std::ofstream(app.settingFilename, std::ios::binary | std::ios::trunc) << contents[index];

        // With its rows lost, the start counts as an upgrade; the library file still exists, so it
        // is not an install. The library is copied again, which removes the 'updated' mark.
        EXPECT_EQ(start(), "0 upgrade") << index;
        EXPECT_THAT(rows(), ElementsAre("bundle 1", "1", "0"));
        EXPECT_EQ(app.getRealFileName("a.png"), "release/1/a.png");
        const std::string aside = app.settingFilename + ".damaged-" + std::to_string(index + 1);
        EXPECT_THAT(debugLog(), HasSubstr("is damaged: kept as " + aside));
    }
    // Compared after all the rounds, which shows that later damaged files took new numbers and did
    // not overwrite earlier ones.
    for (std::size_t index = 0; index < std::size(contents); ++index) {
        const std::string aside = app.settingFilename + ".damaged-" + std::to_string(index + 1);
        EXPECT_TRUE(support::readFile(aside) == contents[index]) << aside;
    }
    EXPECT_THAT(messages(), ElementsAre());
}

TEST_F(Installation, SettingsThatCannotBeReadAreReportedAndLeftAlone) {
    start();
    run(app.reslibFilename, "UPDATE version_1 SET url = 'updated'");
    const std::string library = support::readFile(app.reslibFilename);
    const std::string settings = app.settingFilename;
    const Database holder = openDatabase(settings, SQLITE_OPEN_READWRITE);
    // The open transaction locks other connections out. A locked file is not a damaged one, so it
    // must not be set aside.
    execute_sqlite3(holder.get(), "BEGIN EXCLUSIVE");
    execute_sqlite3(holder.get(), "UPDATE app_setting SET value = 'held'");

    const std::string file = support::writeScratchFile("file", "x");
    // Besides the locked file, a folder and a path below an ordinary file stand for settings that
    // cannot be opened.
    for (const std::string& path : {settings, support::scratchFolder(), file + "/setting"}) {
        app.settingFilename = path;
        EXPECT_EQ(app.init(), -1) << path;
        app.setAppSetting("version", "2");
        EXPECT_EQ(app.getAppSetting("version"), "_not_exists_");
        EXPECT_FALSE(fs::exists(path + ".damaged-1")) << path;
    }
    // One box for each path: the failed write and read after init add none.
    EXPECT_EQ(messages(), std::vector<std::string>(3, "Can't open setting database!"));
    EXPECT_TRUE(support::readFile(app.reslibFilename) == library);
}

TEST_F(Installation, ADamagedLibraryIsReportedByTheLookup) {
    // The start copies the package's library without looking inside, so the fault comes to light
    // at the first lookup.
    java.package[ResourceLibrary::fileName] = std::string(5000, 'x');
    start();
    EXPECT_EQ(app.getRealFileName("a.png"), "");
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("file is not a database")));
}

TEST_F(Installation, ADamagedInstalledLibraryIsReportedByTheLookup) {
    const auto damage = [](std::string& content) {
        std::fill(content.begin() + 4096, content.end(), 'x');
    };
    const auto cut = [](std::string& content) { content.resize(6000); };
    const auto garble = [](std::string& content) { content.assign(5000, 'x'); };
    // Either a function changes the file's bytes or SQL changes its tables. The lambdas capture
    // nothing, so they convert to plain function pointers, with null where SQL does the work.
    const struct {
        void (*change)(std::string&);
        const char* sql;
        const char* error;
    } cases[] = {
        {damage, "", "database disk image is malformed"},
        {cut, "", "database disk image is malformed"},
        {garble, "", "file is not a database"},
        {nullptr, "ALTER TABLE version_1 RENAME COLUMN url TO link", "no such column: url"},
        {nullptr, "UPDATE version_1 SET url = NULL", "error = "},
        {nullptr, "UPDATE version_1 SET url = x'00', isload = 'x'", "error = "},
        {nullptr, "DROP TABLE version_1", "no such table: version_1"},
    };
    start();
    const std::string installed = support::readFile(app.reslibFilename);
    for (const auto& [change, sql, error] : cases) {
        // Each round begins with the sound copy, so that faults do not add up.
        std::string content = installed;
        if (change) change(content);
        support::writeScratchFile(ResourceLibrary::fileName, content);
        if (*sql) run(app.reslibFilename, sql);
        // The list of messages grows over all the rounds, so the new one is found by comparing
        // counts.
        const std::size_t before = messages().size();
        // The rows still match the package, so the start neither repairs nor reports anything.
        EXPECT_EQ(start(), "0");
        EXPECT_EQ(app.getRealFileName("a.png"), "") << sql;
        ASSERT_EQ(messages().size(), before + 1);
        // Where the query itself succeeds but gives no usable url, nothing follows "error = ".
        EXPECT_THAT(messages().back(), testing::EndsWith(error)) << sql;
    }
}

/// The settings and the library on a real disk that can be filled.
class InstallationOnASmallDisk : public Installation {
protected:
    // A machine on which the small disk cannot be set up skips these tests and shows the reason.
    void SetUp() override {
        if (!disk.failure().empty()) GTEST_SKIP() << disk.failure();
    }

    /// Starts afresh in a folder of its own, so that what earlier starts left stays where it was.
    void startAfresh(const std::string& name) {
        // The folder lies below "disk/", where the small disk is set up, so both files share its
        // limited room.
        const std::string folder = "disk/" + name + "/";
        app.settingFilename = support::scratchFolder() + folder + "setting";
        app.reslibFilename = support::scratchFolder() + folder + ResourceLibrary::fileName;
        fs::create_directories(support::scratchFolder() + folder);
        messagesBefore = messages().size();
    }

    /// What a start left, summed up as: result and flags, rows, where "a.png" is, messages.
    std::string startWithRoom(std::size_t room) {
        disk.leaveRoom(room);
        std::string outcome = start();
        // Room is given back before the rows and the path are read, so the limit applies to the
        // start alone.
        disk.leaveRoom(roomEnough);
        const std::vector<std::string> values = rows();
        for (const std::string& value : values) outcome += ", " + value;
        // This has to come before the messages are fetched, so that a box shown by the lookup is
        // counted in.
        outcome += ", " + app.getRealFileName("a.png");
        std::vector<std::string> shown = messages();
        // The exchange takes the old count and stores the new one, so a second call in the same
        // folder reports just its own messages. The text is cut at '[', which turns "资源丢失!
        // [a.png]..." into "资源丢失! ".
        for (std::size_t i = std::exchange(messagesBefore, shown.size()); i < shown.size(); ++i)
            outcome += ", " + shown[i].substr(0, shown[i].find('['));
        return outcome;
    }

    static constexpr std::size_t roomEnough = 1 << 20;
    support::SmallDisk disk{support::scratchFolder() + "disk"};
    std::size_t messagesBefore = 0;
};

// Room for nothing, for the settings, for part of the library, for the library but not its rows.
TEST_F(InstallationOnASmallDisk, FillingUpAtAnyStepIsReportedAndRepairedByTheNextStart) {
    const std::string installed = "bundle 1, 1, 0, release/1/a.png";
    // Three missing rows, then an empty path, hence the two commas in a row, then one box from the
    // start and one from the lookup.
    const std::string missing =
        "_not_exists_, _not_exists_, _not_exists_, , "
        "Can't install resource library!, 资源丢失! ";
    const std::size_t library = java.package[ResourceLibrary::fileName].size();
    std::set<std::string> outcomes;
    // Goes up in steps of 4096 bytes to beyond the size of the library, which leaves room for the
    // settings as well.
    for (std::size_t room = 0; room < library + 40000; room += 4096) {
        startAfresh(std::to_string(room));
        const std::string first = startWithRoom(room);
        outcomes.insert(first);
        EXPECT_THAT(
            first, testing::AnyOf("-1 install upgrade, " + missing, "0 install upgrade, " + missing,
                                  "0 install upgrade, " + installed))
            << room;
        EXPECT_THAT(startWithRoom(roomEnough), testing::EndsWith(", " + installed)) << room;
    }
    // All three outcomes must have occurred, which shows that the steps were fine enough to hit
    // them.
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(InstallationOnASmallDisk, AnUpgradeThatFillsItUpKeepsTheOldLibrary) {
    const std::size_t library = java.package[ResourceLibrary::fileName].size();
    std::set<std::string> outcomes;
    for (std::size_t room = 0; room < library + 40000; room += 4096) {
        // The round before left the package at version 2, and the old installation has to be made
        // from version 1.
        packageVersion("1");
        startAfresh(std::to_string(room));
        // This first installation has ample room; the limit begins with the upgrade.
        start();
        const std::string old = support::readFile(app.reslibFilename);
        packageVersion("2");
        const std::string upgrade = startWithRoom(room);
        outcomes.insert(upgrade);
        // The box tells a failed upgrade from a finished one. Rows and library must then be both
        // old or both new, never a mixture.
        if (upgrade.find("Can't install") != std::string::npos) {
            EXPECT_EQ(upgrade,
                      "0 upgrade, bundle 1, 1, 0, release/1/a.png, Can't install resource library!")
                << room;
            EXPECT_TRUE(support::readFile(app.reslibFilename) == old) << room;
        } else {
            EXPECT_EQ(upgrade, "0 upgrade, bundle 2, 2, 0, release/2/a.png") << room;
        }
        // With room again, the next start ends at version 2 whichever way the upgrade went.
        EXPECT_THAT(startWithRoom(roomEnough),
                    testing::EndsWith(", bundle 2, 2, 0, release/2/a.png"))
            << room;
    }
    // Both branches must have been reached, or the range of room would prove nothing about one of
    // them.
    EXPECT_EQ(outcomes.size(), 2u);
}

}  // namespace
