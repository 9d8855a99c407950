// A JSON task from adding to collecting, against the one libcurl call that it stands on.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "net/http/communication_manager.h"
#include "services/app_information.h"

namespace {

// Times the same small JSON POST two ways against a server thread in this process: jsonTask
// through CommunicationManager, bareCurl through a libcurl easy handle made anew for each
// iteration. Both take the address from server(), which starts the server on first use and ahead
// of the timed loop. The server closes a connection after one reply, and a run counts as good only
// if the body equals `answer`.
constexpr char request[] = R"({"m":"camp.collect","p":[12,"wood"]})";
constexpr char answer[] = R"({"ok":true,"wood":120,"stone":45})";

/// Answers every request on a loopback port with the same JSON, a connection each.
class LoopbackServer {
public:
    LoopbackServer() {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero from `address{}`, so the kernel picks a free one, and getsockname
        // reads it back for `url`. Listening comes before the thread starts, so a client can
        // connect as soon as the constructor returns.
        bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener, 16);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/api";
        // The loop in serve() has no exit and goes on using `this`, so the object has to stay at
        // one address; the function static in server() sees to that.
        std::thread([this] { serve(); }).detach();
    }

    std::string url;

private:
    void serve() const {
        for (;;) {
            const int peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (peer < 0) continue;
            if (readRequest(peer)) {
                // `sizeof answer` counts the closing null, 34 for 33 characters, and
                // Content-Length must leave it out.
                const std::string reply =
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                    std::to_string(sizeof answer - 1) + "\r\nConnection: close\r\n\r\n" + answer;
                [[maybe_unused]] const ssize_t sent = write(peer, reply.data(), reply.size());
            }
            close(peer);
        }
    }

    /// Reads the head and as much content as it announces.
    static bool readRequest(int peer) {
        std::string text;
        char buffer[4096];
        for (;;) {
            const ssize_t count = read(peer, buffer, sizeof buffer);
            if (count <= 0) return false;
            text.append(buffer, static_cast<std::size_t>(count));
            const std::size_t headEnd = text.find("\r\n\r\n");
            if (headEnd == std::string::npos) continue;
            std::size_t content = 0;
            // A missing header gives npos, which is larger than `headEnd`, so the content counts
            // as zero. 16 is the length of the searched text.
            if (const std::size_t at = text.find("Content-Length: "); at < headEnd) {
                content = std::stoul(text.substr(at + 16));
            }
            // The 4 is the blank line: after a head of 150 bytes, the 36 of `request` are complete
            // at 190.
            if (text.size() >= headEnd + 4 + content) return true;
        }
    }

    int listener = -1;
};

const LoopbackServer& server() {
    static const LoopbackServer server;
    return server;
}

void jsonTask(benchmark::State& state) {
    const std::string& url = server().url;
    AppInformation& app = *AppInformation::getInstance();
    app.qx_zip_support = false;
    app.qx_enc_support = false;
    CommunicationManager& manager = *CommunicationManager::instance();
    for (auto _ : state) {
        const int id = manager.addJsonTask(request, url);
        if (id < 0) {
            state.SkipWithError("the task was not added");
            break;
        }
        while (manager.getFinishedTaskID() != id) std::this_thread::yield();
        const bool isAnswered = manager.getFinishedTaskStatus(id) == 0 &&
                                std::string(manager.getJsonTaskResponse(id)) == answer;
        // Removed before the verdict is acted on, so that a wrong answer does not leave its task
        // behind; the response has been compared by then.
        manager.removeFinishedTask(id);
        if (!isAnswered) {
            state.SkipWithError("the task failed");
            break;
        }
    }
}

// libcurl may deliver a body in several pieces, and takes any return value but the full byte count
// as a failed transfer.
std::size_t append(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

void bareCurl(benchmark::State& state) {
    const std::string& url = server().url;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (auto _ : state) {
        std::string response;
        CURL* const curl = curl_easy_init();
        // libcurl keeps only the pointer to this list, so it is freed after the transfer and not
        // before.
        curl_slist* const headers =
            curl_slist_append(nullptr, "Content-Type:application/json;charset=UTF-8");
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
        const bool isAnswered = curl_easy_perform(curl) == CURLE_OK && response == answer;
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        if (!isAnswered) {
            state.SkipWithError("the transfer failed");
            break;
        }
    }
}

BENCHMARK(jsonTask)->Name("http/task")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bareCurl)->Name("http/curl")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
