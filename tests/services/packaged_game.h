#pragma once

#include <gmock/gmock.h>

#include "services/app_information.h"
#include "support/fake_java_side.h"
#include "support/files.h"

/// A configuration as the launch leaves it just before `init`, and a package of version 1.
class PackagedGame : public testing::Test {
protected:
    PackagedGame() {
        packageVersion("1");
        app.setValue("enable_asset_compress", "1");
        app.setValue("enable_asset_encrypt", "1");
    }

    /// A package whose library lists the asset "a.png" as "<version>/a.png".
    void packageVersion(const std::string& version) {
        const std::string path = support::writeScratchFile("packaged.db", "");
        const std::string table = ResourceLibrary::tableOf(version);
        run(path, "CREATE TABLE " + table + " (type, filename, url, isload);" +  //
                      "INSERT INTO " + table + " VALUES ('asset', 'a.png', '" + version +
                      "/a.png', 2);"
                      "CREATE TABLE ballast AS SELECT randomblob(200000)");
        java.package[ResourceLibrary::fileName] = support::readFile(path);
        app.setValue("packaged_app_version", version);
        app.setValue("packaged_bundle_version", "bundle " + version);
    }

    /// Works on a database through a connection of its own, as a script does.
    static void run(const std::string& path, const std::string& sql) {
        const Database database = openDatabase(path, SQLITE_OPEN_READWRITE);
        EXPECT_EQ(sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database.get());
    }

    std::string debugLog() {
        std::fflush(nullptr);
        return support::readFile(app.writeablePath + "ulvo.debug.log");
    }

    /// The texts of the message boxes so far.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& call : java.callsOf("messageBox")) texts.push_back(call.back());
        return texts;
    }

    support::FakeJavaSide& java = support::FakeJavaSide::instance();
    AppInformation& app = *AppInformation::getInstance();
};
