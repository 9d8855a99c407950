/*
 * Runs the file helpers on real files in a scratch folder and checks both the returned code and
 * what is left on disk. The helpers report through integers whose meaning differs: 1 is success
 * for the existence check but failure for making a folder, where 0 is success. Packaged files come
 * from the fake Java side, and a full disk is simulated.
 */
#include "util/file_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/fake_java_side.h"
#include "support/files.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;
using support::readFile;
using support::scratchFolder;
using support::writeScratchFile;

TEST(FileExists, SaysWhatDiffers) {
    const std::string empty = writeScratchFile("empty", "");
    const std::string one = writeScratchFile("one", "a");
    const std::string three = writeScratchFile("three", "abc");
    const std::string pipe = scratchFolder() + "pipe";
    // Opening a pipe for reading blocks until a writer comes, so a check that simply opened this
    // one would hang the test.
    mkfifo(pipe.c_str(), 0600);
    const struct {
        std::string path;
        long size;
        const char* md5;
        int code;
    } cases[] = {
        {one + "-missing", -1, nullptr, -4},
        {scratchFolder(), -1, nullptr, 1},
        {pipe, 0, nullptr, -1},
        {empty, 5, nullptr, 0},
        {one, 5, nullptr, -2},
        {three, 5, nullptr, 3},
        {three, -1, "unchecked", 1},
        {three, 3, "", 1},
        {three, 3, "900150983cd24fb0d6963f7d28e17f72", 1},
        {three, 3, "900150983CD24FB0D6963F7D28E17F72", -3},
        {writeScratchFile("long", std::string(1000000, 'a')), 1000000,
         "7707d6ae4e027c70eea2a935c2296f21", 1},
    };
    // A wrong size is answered with the real one, 0 or 3, but a real size of 1 becomes -2, because
    // 1 means a match. Size -1 skips the size and the digest, an empty digest skips only the
    // digest, and digests are compared case-sensitively in lower case.
    for (const auto& [path, size, md5, code] : cases) {
        EXPECT_EQ(QXFileUtils::fileExists(path, size, md5), code) << path << ' ' << size;
    }
}

TEST(CreateDirectory, MakesEveryLevelUnlessAFileIsInTheWay) {
    const std::string folder = scratchFolder() + "/a//b/";
    EXPECT_EQ(QXFileUtils::createDirectoryIfNotExits(folder), 0);
    // The second call must find the folder, succeed, and set its mode back to 0755.
    fs::permissions(folder, fs::perms(0700));
    EXPECT_EQ(QXFileUtils::createDirectoryIfNotExits(folder), 0);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms(0755));

    const std::string file = writeScratchFile("file", "");
    // A file in the way fails both as the folder itself and as a parent; so does an empty path.
    for (const std::string& path : {file, file + "/below", std::string()}) {
        EXPECT_EQ(QXFileUtils::createDirectoryIfNotExits(path), 1) << path;
    }
}

TEST(RemoveDirectory, RemovesATreeButNothingThatALinkPointsTo) {
    const std::string& root = scratchFolder();
    const std::string precious = writeScratchFile("outside/precious", "x");
    writeScratchFile("tree/a/b/file", "x");
    fs::create_symlink(root + "outside", root + "tree/a/link");
    fs::create_symlink(root + "nowhere", root + "tree/dangling");
    // Links have to be removed as links. Following either link to the outside folder would delete
    // the precious file, and the dangling one must not stop the removal of its folder.
    fs::create_symlink(root + "outside", root + "link");

    EXPECT_EQ(QXFileUtils::removeDirectory(root + "tree"), 0);
    // Even with a slash behind it, the link goes and its target stays.
    EXPECT_EQ(QXFileUtils::removeDirectory(root + "link/"), 0);
    EXPECT_EQ(QXFileUtils::removeDirectory(root + "tree"), -1);
    // exists() follows links, but the target is still there, so false means that the link itself
    // is gone.
    EXPECT_FALSE(fs::exists(root + "link"));
    EXPECT_EQ(readFile(precious), "x");
}

TEST(RemoveDirectory, TakesATrailingSlashForAFolderOnly) {
    const std::string& root = scratchFolder();
    const std::string file = writeScratchFile("file", "x");
    fs::create_symlink(file, root + "link-to-file");
    fs::create_symlink(root + "nowhere", root + "dangling");
    for (const std::string& path :
         {file + "/", file + "//", root + "link-to-file/", root + "dangling/"}) {
        EXPECT_EQ(QXFileUtils::removeDirectory(path), -1) << path;
    }
    EXPECT_EQ(readFile(file), "x");
    // Looks at the link and not its target, as it must for the dangling one, which exists() would
    // call missing.
    EXPECT_TRUE(fs::is_symlink(root + "link-to-file"));
    EXPECT_TRUE(fs::is_symlink(root + "dangling"));

    writeScratchFile("folder/inside", "x");
    EXPECT_EQ(QXFileUtils::removeDirectory(root + "folder//"), 0);
    EXPECT_FALSE(fs::exists(root + "folder"));
}

TEST(CopyFile, ReadsThePackageMakesFoldersAndOverwritesWhenTold) {
    support::FakeJavaSide::instance().package["packed"] = "first";
    const std::string second = writeScratchFile("second", "2nd");
    const std::string copy = scratchFolder() + "new/folder/copy";

    EXPECT_EQ(QXFileUtils::copyFile("packed", copy, 0), 0);
    // With 0 as the last argument an existing target is refused and left as it was.
    EXPECT_EQ(QXFileUtils::copyFile(second, copy, 0), -1);
    EXPECT_EQ(readFile(copy), "first");
    EXPECT_EQ(QXFileUtils::copyFile(second, copy, 1), 0);
    EXPECT_EQ(readFile(copy), "2nd");
}

TEST(CopyFile, ReportsEveryFailureAndKeepsTheOldFile) {
    const std::string source = writeScratchFile("source", std::string(1000, 'x'));
    const std::string old = writeScratchFile("folder/old", "old");

    EXPECT_EQ(QXFileUtils::copyFile("not packed", old, 1), -1);
    EXPECT_EQ(QXFileUtils::copyFile(scratchFolder(), old, 1), -1);
    EXPECT_EQ(QXFileUtils::copyFile(source, folderOf(old), 1), -1);
    EXPECT_EQ(QXFileUtils::copyFile(source, old + "/below", 1), -1);
    // The temporary FullDisk lives until the end of the whole expression, so it covers the copy
    // and nothing after it. The inner parentheses keep the macro from taking the comma for its
    // own.
    EXPECT_EQ((support::FullDisk(500), QXFileUtils::copyFile(source, old, 1)), -1);

    EXPECT_EQ(readFile(old), "old");
    // The old file is the folder's only entry, so no failed copy has left a partial file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folderOf(old)), {}), 1);
}

}  // namespace
