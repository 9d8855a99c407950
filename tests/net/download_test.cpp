/*
 * Checks that a download which cannot be finished leaves the old file as it was and no partial
 * file beside it. The tests run a FileCommunicationTask directly, without the manager's queue, and
 * run out of room in two ways: on a small real disk, and through a FullDisk that kills the process
 * in the middle of writing. Each test then downloads again, to show that the failure does not
 * stand in the way of a later success.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "net/http/communication_manager.h"
#include "net/http/file_communication_task.h"
#include "support/files.h"
#include "support/full_disk.h"
#include "support/servers.h"
#include "support/small_disk.h"

namespace {

namespace fs = std::filesystem;
using support::Servers;

/// Downloads on this thread.
class Download : public testing::Test {
protected:
    void SetUp() override {
        Transfer::initLibrary();
        support::writeScratchFile("files/local.txt", "old content");
    }

    int download(const std::string& url) {
        FileCommunicationTask task(local, url);
        task.run();
        return task.getStatus();
    }

    const Servers& site = Servers::instance();
    const std::string folder = support::scratchFolder() + "files/";
    const std::string local = folder + "local.txt";
};

/// Into a folder on a disk of its own.
class DownloadOnASmallDisk : public Download {
protected:
    // GTEST_SKIP returns at once, so without the disk neither the old file is written nor the test
    // body run.
    void SetUp() override {
        if (!disk.failure().empty()) GTEST_SKIP() << disk.failure();
        Download::SetUp();
    }

    // One line of name and size for each file, so a leftover partial file would show up as a
    // second line. The old file reads "local.txt 11", the length of "old content".
    std::string localFiles() const {
        std::string listing;
        for (const std::string& name : disk.files())
            listing += name + " " + std::to_string(fs::file_size(folder + name)) + "\n";
        return listing;
    }

    support::SmallDisk disk{folder};  // Before anything starts a thread.
};

TEST_F(DownloadOnASmallDisk, AFullDiskFailsTheDownloadAndKeepsTheOldFile) {
    const struct {
        std::size_t room;
        std::string path;
        int status;
    } cases[] = {
        {0, "/file", CommunicationTask::localFailure},  // Only the closing writes it.
        {0, "/megabytes?1", 3023},
        {100000, "/megabytes?1", 3023},
    };
    for (const auto& [room, path, status] : cases) {
        disk.leaveRoom(room);
        EXPECT_EQ(download(site.http + path), status) << room << path;
        EXPECT_EQ(localFiles(), "local.txt 11\n") << room << path;
        EXPECT_EQ(support::readFile(local), "old content");
    }
    // Two MiB have room for the new file of 1048576 bytes while the old one is still there.
    disk.leaveRoom(2 << 20);
    EXPECT_EQ(download(site.http + "/megabytes?1"), CommunicationTask::success);
    EXPECT_EQ(localFiles(), "local.txt 1048576\n");
}

TEST_F(Download, ADownloadKilledWhileWritingKeepsTheOldFileAndCanBeMadeAgain) {
    // Runs in the child process of EXPECT_EXIT, so the limit and the kill do not touch this one.
    // The megabyte passes the 100000 mark halfway through, and SIGKILL lets no cleanup code run.
    const auto dieWhileWriting = [this] {
        const support::FullDisk fullAt(100000);
        fullAt.killWriter();
        download(site.http + "/megabytes?1");
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(support::readFile(local), "old content");

    CommunicationManager& manager = *CommunicationManager::instance();
    const int id = manager.addFileTask(local, site.http + "/megabytes?1");
    EXPECT_TRUE(support::eventually([&] { return manager.getFinishedTaskID() == id; }));
    EXPECT_EQ(manager.getFinishedTaskStatus(id), CommunicationTask::success);
    EXPECT_EQ(fs::file_size(local), 1u << 20);
}

}  // namespace
