#pragma once

#include <optional>
#include <string>

#include "services/database.h"

/// The database that says where the file of each logical name is stored, with one table for each
/// version of the resources. The packer and the update scripts write it; we only read.
class ResourceLibrary {
public:
    /// The folder of every stored file, under whichever root a row names.
    static constexpr const char* folder = "release/";
    /// The library's own place, in the package and in the writable folder.
    static constexpr const char* fileName = "release/214/2031lanternsglowsoftlyoverthequietbays";

    /// The values of the column `isload`. Any other means the writable folder.
    enum Root { ReadOnly = 2, External = 3 };

    struct Row {
        std::string url;
        int isload = 0;
    };

    /// A version's table, quoted for SQL.
    static std::string tableOf(const std::string& version);
    static std::string queryOf(const std::string& version);

    /// Never creates the file: an empty library would pass for an installed one.
    bool open(const std::string& path);
    void close();

    /// The first row that matches. It holds no lock afterwards, so scripts may write at any time.
    std::optional<Row> find(const std::string& version, const std::string& type,
                            const std::string& name);
    /// Why the latest `find` gave nothing.
    std::string getError() const { return error; }

private:
    Database database;
    Statement query;  ///< Kept, because preparing costs more than running.
    std::string queryVersion;
    std::string error;
};
