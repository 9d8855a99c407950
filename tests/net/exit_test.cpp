#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "net/http/communication_manager.h"
#include "net/socket/qx_socket_client.h"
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
    // The child runs this test anew, so the two must agree on a folder that outlives it. An
    // emulator that cannot start the program anew asks for a child that is only forked, and such a
    // child would take the scratch folder away with it.
    if (!std::getenv("GTEST_DEATH_TEST_STYLE")) GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (!std::getenv("DOWNLOAD_FOLDER")) {
        std::string folder = std::filesystem::temp_directory_path() / "ulvo-exit-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder.data()));
        setenv("DOWNLOAD_FOLDER", (folder + '/').c_str(), 1);
    }
    const std::string own = std::getenv("DOWNLOAD_FOLDER");

    EXPECT_EXIT(exitInMidFlight(Servers::instance(), own + "local"), testing::ExitedWithCode(0),
                "");
    EXPECT_TRUE(std::filesystem::is_empty(own));
    std::filesystem::remove_all(own);
}

}  // namespace
