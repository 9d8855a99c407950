#include <gtest/gtest.h>

#include <filesystem>

#include "net/http/communication_manager.h"
#include "net/socket/qx_socket_client.h"
#include "support/files.h"
#include "support/servers.h"

namespace {

using support::Servers;

[[noreturn]] void exitInMidFlight(const Servers& site, const std::string& local) {
    QXSocketClient& client = *QXSocketClient::getInstance();
    client.init(site.https + "/stall", Servers::host, site.socketPort, Servers::socketPath);
    client.connectByThread(1000);
    site.nextSighting();

    CommunicationManager& manager = *CommunicationManager::instance();
    manager.addFileTask(local, site.https + "/stall", 0);
    site.nextSighting();
    for (int i = 0; i < 300; ++i) manager.addJsonTask("{}", site.https + "/api", 1 + i % 3);
    site.nextSighting();
    std::exit(0);
}

TEST(NetDeathTest, ExitingEndsTheTransfersAndLeavesNoPartialFile) {
    // The child runs this test anew, so the two must agree on a folder that outlives it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string own = support::scratchFolder();
    setenv("DOWNLOAD_FOLDER", own.c_str(), 0);
    const std::string local = std::getenv("DOWNLOAD_FOLDER") + std::string("local");

    EXPECT_EXIT(exitInMidFlight(Servers::instance(), local), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(std::filesystem::is_empty(own));
}

}  // namespace
