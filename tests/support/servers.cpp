/*
 * Starts the Node test site once per process, publishes its addresses and asks it what it has
 * seen. The constructor prepares the environment, spawns the site with pipes as its input and
 * output, and reads three port numbers from it. nextSighting then fetches /seen over HTTP, and
 * `eventually` is a polling loop that stands apart from the servers.
 */
#include "support/servers.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "net/transfer.h"
#include "platform/log.h"
#include "support/files.h"

namespace support {
namespace {

[[noreturn]] void giveUp() {
    platform::log("The test servers did not start. ./test installs what they need.");
    std::exit(EXIT_FAILURE);
}

/// Answers the site's standard output. Its input stays open, and so it runs, until we are gone.
CHandle<std::FILE, std::fclose> startSite(const std::string& certificateFile) {
    int input[2];
    int output[2];
    // Close-on-exec keeps our ends of the pipes out of the site, while the copies made by dup2
    // lose the flag and survive. If the site inherited input[1], its input would never end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) giveUp();
    posix_spawn_file_actions_t plumbing;
    posix_spawn_file_actions_init(&plumbing);
    posix_spawn_file_actions_adddup2(&plumbing, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&plumbing, output[1], STDOUT_FILENO);
    // The empty last element is the null pointer that must end an argument list.
    const char* arguments[] = {"node", "tools/servers/test_site.js", certificateFile.c_str(), {}};
    pid_t site;
    if (posix_spawnp(&site, "node", &plumbing, nullptr, const_cast<char**>(arguments), environ)) {
        giveUp();
    }
    posix_spawn_file_actions_destroy(&plumbing);
    close(input[0]);
    // With our copy of the writing end closed, a site that dies early gives end of file; otherwise
    // the read would wait forever.
    close(output[1]);
    return CHandle<std::FILE, std::fclose>(fdopen(output[0], "r"));
}

std::size_t append(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    // libcurl takes any other count for a write error and stops the transfer.
    return size * count;
}

}  // namespace

const Servers& Servers::instance() {
    static const Servers servers;
    return servers;
}

Servers::Servers() {
    const std::string certificateFile = scratchFolder() + "certificate.pem";
    // Set before the site starts, because startSite passes `environ` on to it.
    setenv("SSL_CERT_FILE", certificateFile.c_str(), 1);
    // A proxy would have a loopback of its own.
    setenv("no_proxy", "*", 1);
    unsetenv("http_proxy");

    int httpPort = 0;
    int tlsPort = 0;
    const auto output = startSite(certificateFile);
    // This blocks until the site has printed its ports, in the order HTTP, TLS, socket. Fewer than
    // three numbers end the process.
    if (std::fscanf(output.get(), "%d %d %d", &httpPort, &tlsPort, &socketPort) != 3) giveUp();
    http = platform::format("http://%s:%d", host, httpPort);
    https = platform::format("https://%s:%d", host, tlsPort);
    handshakeUrl = platform::format("http://%s:%d/socket.io/1/", host, socketPort);
}

std::string Servers::nextSighting() const {
    std::string sighting;
    Transfer::initLibrary();
    Transfer transfer(http + "/seen", Transfer::defaultTimeoutMs);
    transfer.set(CURLOPT_WRITEFUNCTION, append);
    transfer.set(CURLOPT_WRITEDATA, &sighting);
    transfer.perform({});
    return sighting;
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    while (!condition()) {
        // The deadline is looked at only after the condition has failed, so the condition is tried
        // at least once and once more after the last sleep.
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace support
