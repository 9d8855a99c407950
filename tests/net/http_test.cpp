/*
 * Drives the communication manager against local test servers, from queueing a task to its status,
 * its answer and the files it leaves. A test adds tasks, polls until a finished id turns up, and
 * compares what the server reports through nextSighting() with what should have been sent. The
 * manager and the application's settings are single instances, and the fixture puts nothing back
 * in them. What a test sets there or leaves running therefore stays for the rest of the process.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "net/http/communication_manager.h"
#include "net/http/file_communication_task.h"
#include "net/http/lua_error_report.h"
#include "services/app_information.h"
#include "support/allocations.h"
#include "support/files.h"
#include "support/servers.h"

namespace {

namespace fs = std::filesystem;
using support::eventually;
using support::Servers;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Http : public testing::Test {
protected:
    // Gives -1 if nothing finishes in time, which then fails the comparison with the expected id.
    int nextFinished() {
        int id = -1;
        eventually([&] { return (id = manager.getFinishedTaskID()) != -1; });
        return id;
    }
    // Expects this very task to be the next one to finish, so a row of these calls also checks the
    // order of finishing.
    int statusOf(int id) {
        EXPECT_EQ(nextFinished(), id);
        return manager.getFinishedTaskStatus(id);
    }
    /// A JSON task that holds its channel until it times out.
    int stall(int channel, int timeoutMs = 60000) {
        const int id = manager.addJsonTaskWithTimeout("", site.http + "/stall", timeoutMs, channel);
        // Waiting for the server's word makes sure that the channel is really busy when this
        // returns.
        EXPECT_EQ(site.nextSighting(), "stalling");
        return id;
    }
    int download(const std::string& url) { return statusOf(manager.addFileTask(local, url)); }
    void expectOnlyLocalFile(const std::string& content) {
        EXPECT_EQ(support::readFile(local), content);
        // Counting the folder's entries catches a partial file left under any other name.
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(local).parent_path()), {}), 1);
    }

    const Servers& site = Servers::instance();
    const std::string local = support::writeScratchFile("files/local.txt", "old content");
    AppInformation& app = *AppInformation::getInstance();
    CommunicationManager& manager = *CommunicationManager::instance();
};

TEST_F(Http, ARequestAnnouncesWhatItCanUndoAndUndoesIt) {
    const std::string json = R"({"m":"shop.buy","p":["剑"]})";
    const std::string type = "Content-Type: application/json;charset=UTF-8\n";
    const struct {
        bool zip, enc, epush;
        std::string agent, headers;
    } cases[] = {
        {false, false, true, "", "Accept-Encoding: gzip\n" + type},
        {true, false, false, "", type + "qx-zip-support: 1\n"},
        {false, true, false, "", "Accept-Encoding: gzip\n" + type + "qx-enc-support: 1\n"},
        {true, true, false, "a7", type + "qx-zip-support: 1\nqx-enc-support: 1\nUser-Agent: a7\n"},
        {true, true, true, "", type + "qx-zip-support: 1\nqx-enc-support: 2\n"},
    };
    // Support for zip takes the place of the gzip header, and epush raises the encryption header
    // from 1 to 2 but adds nothing by itself. With all three on, the headers are the type, zip 1
    // and enc 2.
    for (const auto& [zip, enc, epush, agent, headers] : cases) {
        app.qx_zip_support = zip;
        app.qx_enc_support = enc;
        app.epush = epush;
        app.setValue("qx-agent", agent);
        const int id = manager.addJsonTask(json, site.https + "/api");
        EXPECT_EQ(statusOf(id), 0);
        EXPECT_EQ(manager.getJsonTaskResponse(id), "{\"echo\":" + json + "}");
        EXPECT_STREQ(manager.getTaskCURLErrorMessage(id), "");
        // The expected text runs unbroken from Accept to Content-Length, so an extra header
        // between them fails the test as well.
        EXPECT_THAT(site.nextSighting(),
                    AllOf(StartsWith("POST /api\n"), EndsWith("\n\n" + json),
                          HasSubstr("Accept: */*\n" + headers + "Content-Length")));
    }
}

TEST_F(Http, ATaskKeepsTheKeysOfItsMaking) {
    const int before = manager.addJsonTask("1", site.http + "/api");
    // Changes what later tasks decode with. The first task, made before, still reads its answer.
    // The second gets a blank one, yet with status 0: a body that cannot be decoded does not count
    // as a failed transfer.
    app.setScreenColorParam(1, 0, 0, 0, 0);
    const int after = manager.addJsonTask("2", site.http + "/api");
    EXPECT_EQ(statusOf(before), 0);
    EXPECT_STREQ(manager.getJsonTaskResponse(before), "{\"echo\":1}");
    EXPECT_EQ(statusOf(after), 0);
    EXPECT_STREQ(manager.getJsonTaskResponse(after), "");
}

TEST_F(Http, AnErrorPageIsAnAnswerButAnEndlessBodyIsNot) {
    const int id = manager.addJsonTask("", site.http + "/status?500");
    EXPECT_EQ(statusOf(id), 0);
    EXPECT_STREQ(manager.getJsonTaskResponse(id), "error page");
    // This body never ends, so the task can finish only by cutting it off.
    EXPECT_EQ(statusOf(manager.addJsonTask("", site.http + "/megabytes?Infinity")), 3023);
}

TEST_F(Http, ADownloadFollowsRedirectsAndReplacesTheFile) {
    EXPECT_EQ(download(site.http + "/redirect?" + site.https + "/file"), 0);
    expectOnlyLocalFile("new content");
    EXPECT_THAT(site.nextSighting(),
                AllOf(StartsWith("GET /file\n"), HasSubstr("Accept-Encoding: gzip\n")));
}

TEST_F(Http, AFailedDownloadGivesItsStatusAndKeepsTheOldFile) {
    const std::string secret = "file://" + support::writeScratchFile("secret", "secret");
    // The localhost row keeps the port of the https server and changes just the host name, which
    // is enough to be refused. The secret file is tried directly and behind a redirect, as a
    // redirect must not open schemes that a plain address may not use.
    const std::pair<std::string, int> cases[] = {
        {Servers::closedUrl, 3007},
        {site.http + "/status?404", 3022},
        {site.http + "/status?401", 3022},
        {site.http + "/cut", 3018},
        {site.http + "/loop", 3047},
        {"https://localhost" + site.https.substr(site.https.rfind(':')) + "/file", 3060},
        {secret, 3001},
        {site.http + "/redirect?" + secret, 3001},
        {site.http + "/redirect?ftp://127.0.0.1:1/", 3001},
        {"", 3003},
    };
    for (const auto& [url, status] : cases) {
        const int id = manager.addFileTask(local, url);
        EXPECT_EQ(statusOf(id), status) << url;
        EXPECT_STRNE(manager.getTaskCURLErrorMessage(id), "") << url;
        // A file task has no answer to read and gives null, where a JSON task gives a string, if
        // only a blank one.
        EXPECT_EQ(manager.getJsonTaskResponse(id), nullptr);
        expectOnlyLocalFile("old content");
    }

    // Without this variable the test server's certificate can no longer be verified. It stays
    // unset, so this has to come last.
    unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(download(site.https + "/file"), 3060);
    expectOnlyLocalFile("old content");
}

TEST_F(Http, ADownloadThatTimesOutKeepsTheOldFile) {
    auto task = std::make_unique<FileCommunicationTask>(local, site.http + "/stall");
    // Has to be set before the task is handed over, as the pointer is empty after the move.
    task->m_timeout_ms = 300;
    EXPECT_EQ(statusOf(manager.addTask(std::move(task))), 3028);
    expectOnlyLocalFile("old content");
}

TEST_F(Http, ADownloadThatCannotBeStoredFails) {
    const std::string url = site.http + "/file";
    // The old file stands where this path needs a folder. In the next case the target itself is a
    // folder.
    EXPECT_EQ(statusOf(manager.addFileTask(local + "/beneath", url)), 1);
    EXPECT_EQ(statusOf(manager.addFileTask(fs::path(local).parent_path(), url)), 1);

    // A full disk. A small file notices it only on closing.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes are fewer than the eleven of "new content". Only the soft limit is lowered, so it
    // can be raised again, and with the signal ignored a write beyond it fails instead of ending
    // the process.
    const rlimit full{4, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const int small = download(url);
    const int large = download(site.http + "/megabytes?1");
    // The limit holds for each file this process writes, so it is lifted before the results are
    // checked and reported.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(small, 1);
    EXPECT_EQ(large, 3023);
    expectOnlyLocalFile("old content");
}

TEST_F(Http, ALargeDownloadIsNotHeldInMemory) {
    const auto peakKilobytes = [] {
        rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    // The peak never falls, so the difference shows growth beyond whatever was reached before.
    // Holding the 200 MiB would add about 204800 kilobytes, far over the 10000 allowed.
    const long before = peakKilobytes();
    EXPECT_EQ(download(site.http + "/megabytes?200"), 0);
    EXPECT_EQ(fs::file_size(local), 200u << 20);
    EXPECT_LT(peakKilobytes() - before, 10000);
}

TEST_F(Http, AnUploadIsOnePartNamedAfterTheFile) {
    EXPECT_EQ(statusOf(manager.uploadFile(local + ".missing", site.http + "/form")), 3026);
    EXPECT_EQ(statusOf(manager.uploadFile(fs::path(local).parent_path(), site.http + "/form")),
              3026);
    EXPECT_EQ(statusOf(manager.uploadFile(local, site.http + "/form")), 0);
    // The first sighting is that of the third upload: the two that failed did not get as far as
    // the server's form.
    EXPECT_THAT(site.nextSighting(), AllOf(HasSubstr("Content-Type: multipart/form-data;"),
                                           EndsWith("\n\nfilename[local.txt]=old content")));
}

TEST_F(Http, TheErrorReportIsAFormInNameOrderThatNobodyHearsOf) {
    app.error_submit_url = site.http + "/form";
    app.app_platform = "android";
    app.currentVersion = "7";
    app.setValue("uid", "u1");
    app.setValue("section_id", "s2");
    postLuaErrorReport("executeString", "line\nbreak");
    EXPECT_THAT(site.nextSighting(),
                EndsWith("\n\napp_platform=android\nerror_message=line\nbreak\n"
                         "function_name=executeString\npid=\nsection_id=s2\nuid=u1\nversion=7"));

    // Ids are taken to run on by one, so the id before this one is the report's. It is neither
    // given out as finished nor known by its status.
    const int behindIt = manager.addJsonTask("", site.http + "/text", 2);
    EXPECT_EQ(nextFinished(), behindIt);
    EXPECT_EQ(manager.getFinishedTaskStatus(behindIt - 1), -1);
}

TEST_F(Http, EachChannelRunsItsTasksInOrderAndHoldsUpNoOther) {
    const int slow = stall(-2, 1500);
    const int queued = manager.addFileTask(local, site.http + "/text");
    EXPECT_EQ(manager.getFreeWorkerID(), 1);
    // Added last but finished first, since its channel is free. The file task waits behind the
    // stalled one and finishes only after that has timed out.
    const int aside = manager.addJsonTask("", site.http + "/text", 9);
    EXPECT_EQ(statusOf(aside), 0);
    EXPECT_EQ(statusOf(slow), 3028);
    EXPECT_EQ(statusOf(queued), 0);
    EXPECT_EQ(manager.getFinishedTaskID(), -1);

    // All four stall at the same time, which they could not do if two of them shared a channel.
    for (const int channel : {0, 1, 2, 9}) stall(channel);
    EXPECT_EQ(manager.getFreeWorkerID(), -1);
}

TEST_F(Http, ATaskRemovedEarlyReadsBlankAndIsNeverReported) {
    const int running = stall(0, 1500);
    const int queued = manager.addJsonTask("", site.http + "/text?queued");
    const int kept = manager.addJsonTask("", site.http + "/text?kept");
    // One task is in the middle of its transfer and the other has not started. Both read as blank
    // with status 0 at once, before the channel is through with them.
    for (const int id : {running, queued}) {
        manager.removeFinishedTask(id);
        EXPECT_EQ(manager.getFinishedTaskStatus(id), 0);
        EXPECT_STREQ(manager.getJsonTaskResponse(id), "");
        EXPECT_STREQ(manager.getTaskCURLErrorMessage(id), "");
    }
    EXPECT_TRUE(eventually([&] { return *manager.getJsonTaskResponse(kept) != '\0'; }));
    // The removed tasks were ahead in the same channel, so either would have turned up before this
    // one.
    EXPECT_EQ(nextFinished(), kept);

    manager.removeFinishedTask(kept);
    // Once the channel has passed them, removed tasks are as unknown as 12345, an id that was
    // never given out here.
    for (const int id : {running, queued, kept, 12345}) {
        EXPECT_EQ(manager.getFinishedTaskStatus(id), -1);
        EXPECT_EQ(manager.getTaskCURLErrorMessage(id), nullptr);
    }
}

TEST_F(Http, PollingAllocatesNothing) {
    // The fixture has already created the manager, so its setup is not counted.
    EXPECT_EQ(support::allocationsDuring([&] { manager.getFinishedTaskID(); }), 0u);
}

}  // namespace
