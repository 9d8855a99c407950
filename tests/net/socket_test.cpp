/*
 * Runs the shared socket client against servers on this machine. Tests under Socket run twice:
 * once with the client on its own thread, once with poll doing the network work through
 * runWithOutThread. A test aims the client, connects, emits events whose names tell the server
 * what to do, and reads the results as text such as "3 ping", the message type before its content.
 * The client is a singleton, so its state outlives a test, and the fixture's constructor points it
 * back at the usual server. What the server noticed is fetched with nextSighting.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <climits>
#include <random>
#include <thread>

#include "net/deflating_peer.h"
#include "net/socket/qx_socket_client.h"
#include "platform/log.h"
#include "support/servers.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using support::eventually;
using support::Servers;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

enum class Mode { Threaded, Unthreaded };

class Socket : public testing::TestWithParam<Mode> {
protected:
    // Both references are bound before this body runs, as member initializers come first.
    Socket() { aimAt(site.handshakeUrl, site.socketPort); }

    void aimAt(const std::string& handshakeUrl, int port, const std::string& host = Servers::host) {
        client.init(handshakeUrl, host, port, Servers::socketPath);
    }
    // Leaves the outcome unchecked, so tests of failing connections can use it too.
    void startConnecting() {
        // No send or close may have to wait for that time-out.
        GetParam() == Mode::Threaded ? client.connectByThread(INT_MAX) : client.connect();
    }
    void connect() {
        startConnecting();
        // Asked before any poll, so both ways of connecting must return with the connection
        // already up.
        EXPECT_TRUE(client.isConnected());
        // Takes the message off the queue; otherwise the test's first next() would read it.
        EXPECT_EQ(next(), "1 onConnected");
        EXPECT_FALSE(client.isConnecting());
    }
    // The arguments are raw JSON, so a string brings its own quotes: "note" with "\"x\"" sends
    // 5:::{"name":"note","args":["x"]}.
    void emit(const char* name, const std::string& arguments = "") {
        const auto frame = R"(5:::{"name":"%s","args":[%s]})";
        EXPECT_EQ(client.sendData(platform::format(frame, name, arguments.c_str())), 0);
    }
    // Without a thread, network work happens just while runWithOutThread runs, so waiting must go
    // through here. Null means that no message is queued yet.
    SocketMessage* poll() {
        if (GetParam() == Mode::Unthreaded) client.runWithOutThread();
        return client.getFirstMessageInLua();
    }
    /// The type and the text of the next message.
    std::string next() {
        // The lambda stores the pointer and also returns it, so the wait ends at the first
        // message. If none comes, "nothing" makes the comparison fail readably instead of
        // dereferencing null.
        SocketMessage* message = nullptr;
        if (!eventually([&] { return message = poll(); })) return "nothing";
        return std::to_string(message->type) + ' ' + message->str;
    }
    /// Also shows that everything sent before has arrived, and that no other message is waiting.
    void expectAlive() {
        EXPECT_EQ(client.sendData("3:::ping"), 0);
        EXPECT_EQ(next(), "3 ping");
    }

    const Servers& site = Servers::instance();
    QXSocketClient& client = *QXSocketClient::getInstance();
};

// The index follows the order of the values, 0 being Threaded, so swapping the values would swap
// the names.
INSTANTIATE_TEST_SUITE_P(, Socket, testing::Values(Mode::Threaded, Mode::Unthreaded),
                         [](const auto& mode) { return mode.index ? "Unthreaded" : "Threaded"; });

TEST_P(Socket, EveryKindOfFrameTravelsBothWaysInOrder) {
    // Without a connection the result is 1 instead of 0 and the text is dropped: no "3 early"
    // turns up among the messages read below.
    EXPECT_EQ(client.sendData("3:::early"), 1);
    EXPECT_FALSE(client.runWithOutThread());
    connect();
    // A second connection would queue another "1 onConnected", which the first next() below would
    // read.
    startConnecting();  // Changes nothing.
    EXPECT_TRUE(client.runWithOutThread());

    emit("echo", "\"a:b\"");
    client.sendData(R"(4:::{"n":1})");
    // The 7+ asks for an acknowledgement, which comes back as type 6 with the same number and the
    // doubled argument: "7+[42]".
    client.sendData(R"(5:7+::{"name":"double","args":[21]})");
    // The server sends the argument back as a frame of its own. Type 8 yields no message, so the
    // next one read is "3 cut", whose text ends at the zero character.
    emit("raw", "\"8:::ignored\"");
    emit("raw", R"("3:::cut\u0000off")");
    emit("fragments", R"("3:::two ", "halves")");
    EXPECT_EQ(next(), R"(5 {"name":"echo","args":["a:b"]})");
    EXPECT_EQ(next(), R"(4 {"n":1})");
    EXPECT_EQ(next(), "6 7+[42]");
    EXPECT_EQ(next(), "3 cut");
    EXPECT_EQ(next(), "3 two halves");

    // All 500 are sent before the first is read, so they must queue without loss or reordering.
    for (int i = 0; i < 500; ++i) client.sendData("3:::" + std::to_string(i));
    for (int i = 0; i < 500; ++i) ASSERT_EQ(next(), "3 " + std::to_string(i));
}

TEST_P(Socket, TheUpgradeNamesTheBareHostAndNoSubprotocol) {
    connect();
    emit("note upgrade");
    expectAlive();
    // Matching from newline to newline compares the whole header line, so a port after the host
    // would fail the test.
    EXPECT_THAT(site.nextSighting(),
                AllOf(StartsWith("GET /socket.io/1/websocket/"), HasSubstr("\nHost: 127.0.0.1\n"),
                      HasSubstr("\nOrigin: 127.0.0.1\n"), testing::Not(HasSubstr("Protocol"))));
}

TEST_P(Socket, CompressionIsOfferedAndAServerThatDeclinesItIsStillSpokenTo) {
    connect();
    emit("note upgrade");
    expectAlive();
    // The closing newline rules out further parameters. The answered ping has already shown that
    // plain frames work when the offer is not taken up.
    EXPECT_THAT(
        site.nextSighting(),
        HasSubstr("\nSec-WebSocket-Extensions: permessage-deflate; client_max_window_bits\n"));
}

TEST_P(Socket, AServerThatTakesUpCompressionIsSpokenToCompressed) {
    support::DeflatingPeer peer;
    // The handshake still goes to the usual server; the peer takes the socket connection that
    // follows.
    aimAt(site.http + "/handshake?abc:60:60:websocket", peer.port);
    connect();
    // Hard to compress, so that it spans several of the library's pieces either way.
    std::minstd_rand random(7);
    // The characters run from '!' (33) to 'z' (122), so no zero byte cuts the text short, and the
    // fixed seed repeats the same text in every run.
    std::string large = "3:::";
    while (large.size() < 300'000) large += static_cast<char>('!' + random() % 90);
    for (const std::string& text : {std::string("3:::hello"), large, std::string("3:::after")}) {
        EXPECT_EQ(client.sendData(text), 0);
    }
    EXPECT_EQ(next(), "3 hello");
    const std::string echoed = next();
    // The four characters "3:::" come back as the two of "3 ", so 300000 characters become 299998.
    EXPECT_EQ(echoed.size(), large.size() - 2);
    // A plain truth check keeps 300000 characters out of the failure output.
    EXPECT_TRUE(echoed == "3 " + large.substr(4)) << "the large message came back changed";
    EXPECT_EQ(next(), "3 after");
    client.close();
    const auto& seen = peer.seenOnceDone();
    EXPECT_TRUE(seen.wasOffered);
    EXPECT_TRUE(seen.cameCompressed);
    // Stops here on a wrong count, as the lines below index the list.
    ASSERT_EQ(seen.received.size(), 3u);
    EXPECT_EQ(seen.received[0], "3:::hello");
    EXPECT_TRUE(seen.received[1] == large) << "the large message arrived changed";
    EXPECT_EQ(seen.received[2], "3:::after");
}

TEST_P(Socket, ALargeMessageArrivesWholeAndAHugeOneEndsTheConnection) {
    connect();
    std::string text;
    // Each number is followed by a character of three bytes, so a boundary between pieces may fall
    // inside a character.
    for (int i = 0; text.size() < 1000000; ++i) text += std::to_string(i) + "剑";
    client.sendData("3:::" + text);
    EXPECT_TRUE(next() == "3 " + text);

    // The limit of 16777216 bytes covers the whole frame. The prefix "3:::" takes four of them,
    // which leaves 16777212 for the data; one more ends the connection.
    const std::size_t longestData = (16 << 20) - 4;
    emit("flood", std::to_string(longestData));
    EXPECT_EQ(next().size(), 2 + longestData);
    emit("flood", std::to_string(longestData + 1));
    EXPECT_EQ(next(), "7 websocket message too large");
    EXPECT_TRUE(client.isError());
    // The same client recovers from the error without a close in between.
    connect();
    expectAlive();
}

TEST_P(Socket, EchoedHeartbeatsKeepTheSessionAlive) {
    connect();
    emit("hurry", "1");
    const auto end = steady_clock::now() + 1500ms;
    // Polling goes on for the whole time, since without a thread heartbeats are answered just
    // during a poll. A message would end the wait early.
    eventually([&] { return poll() || steady_clock::now() > end; });
    expectAlive();
}

TEST_P(Socket, ClosingSendsWhatIsQueuedThenSaysGoodbye) {
    connect();
    emit("note close");
    // The reply shows that the server has handled the request to note the close before the close
    // is sent.
    expectAlive();
    emit("note", "\"last words\"");
    // Nothing polls between the emit and this call, so close itself has to send what is queued.
    // The second close adds no message, or connect below would read it in place of "1
    // onConnected".
    client.close();
    client.close();
    EXPECT_TRUE(client.isClosed());
    EXPECT_EQ(client.sendData("3:::late"), 1);
    EXPECT_EQ(next(), "0 active closed");
    // The two sightings may come in either order. 1001 is the WebSocket status for going away.
    EXPECT_THAT((std::array{site.nextSighting(), site.nextSighting()}),
                testing::UnorderedElementsAre("last words", "close 1001"));
    connect();
    expectAlive();
}

TEST_P(Socket, ItConnectsAgainAfterEveryWayTheServerEnds) {
    const struct {
        const char *event, *message;
        SioStatus status;
    } cases[] = {
        {"kick", "0 server closed", SioStatus::Closed},
        {"drop", "0 server closed", SioStatus::Closed},
        {"refuse", "7 1+0", SioStatus::Error},
    };
    for (const auto& [event, message, status] : cases) {
        // No close comes before this, so from the second round on it connects straight after the
        // server's ending.
        connect();
        emit(event);
        EXPECT_EQ(next(), message);
        EXPECT_EQ(client.getStatus(), status) << event;
        EXPECT_FALSE(client.runWithOutThread());
    }
    connect();
    expectAlive();
}

TEST_P(Socket, AFailureToConnectIsOneErrorMessage) {
    const int httpPort = std::atoi(site.http.c_str() + site.http.rfind(':') + 1);
    // The cases fail at successive stages: a handshake reply without a usable session, no
    // handshake server, a host the library rejects, a closed port, and an HTTP port that does not
    // accept the upgrade.
    const struct {
        std::string url;
        std::string host;
        int port;
        const char* message;
    } cases[] = {
        {site.http + "/handshake?ab:60:60:", Servers::host, site.socketPort, "7 handshake no sid"},
        {Servers::closedUrl, Servers::host, site.socketPort, "7 Couldn't connect to server"},
        {site.handshakeUrl, std::string(9999, 'h'), 80, "7 libwebsocket  connect failed"},
        {site.handshakeUrl, "", site.socketPort, "7 libwebsocket  connect failed"},
        {site.handshakeUrl, Servers::host, Servers::closedPort, "7 websocket connect error"},
        {site.http + "/megabytes?1", Servers::host, httpPort, "7 websocket connect error"},
    };
    for (const auto& [url, host, port, message] : cases) {
        aimAt(url, port, host);
        startConnecting();
        EXPECT_EQ(next(), message);
        EXPECT_TRUE(client.isError()) << message;
        // Closing after a failure must not add "0 active closed" to the single error message.
        client.close();
        EXPECT_EQ(poll(), nullptr) << message;
    }
    EXPECT_THAT(site.nextSighting(), AllOf(StartsWith("POST "), EndsWith("\n\nname=testfromcurl")));
}

using SocketThread = Socket;

// Runs without a parameter, so it must avoid poll, next, connect and the other helpers that lead
// to GetParam.
TEST_F(SocketThread, AHandshakeThatHangsHoldsNobodyUp) {
    aimAt(site.http + "/stall", site.socketPort);
    // With a time-out of 0 the call returns while the handshake is still under way.
    client.connectByThread(0);
    // Waits until the server holds the request, so that close interrupts a handshake that has
    // really begun.
    EXPECT_EQ(site.nextSighting(), "stalling");
    EXPECT_TRUE(client.isConnecting());
    EXPECT_EQ(client.sendData("3:::early"), 1);

    const auto start = steady_clock::now();
    client.close();
    EXPECT_LT(steady_clock::now() - start, 10s);
    EXPECT_TRUE(client.isClosed());
    EXPECT_EQ(client.getFirstMessageInLua(), nullptr);
}

TEST_F(SocketThread, AnyCallIsSafeAtAnyMoment) {
    const std::function<void()> calls[] = {
        [&] { client.connectByThread(0); },
        [&] { client.connectByThread(50); },
        [&] { client.connect(); },
        [&] { client.runWithOutThread(); },
        [&] { client.sendData("3:::noise"); },
        [&] { client.getFirstMessageInLua(); },
        [&] { client.close(); },
        [&] { aimAt(site.handshakeUrl, site.socketPort); },
        [] { std::this_thread::sleep_for(3ms); },
    };
    // The default seed repeats the same order of calls in every run, though the thread's timing
    // still varies. The short sleep among the calls lets the thread get further in between.
    std::minstd_rand random;
    for (int i = 0; i < 1000; ++i) calls[random() % std::size(calls)]();

    // Closing first stops new messages, so the queue can be emptied before the final connection
    // shows that the client still works.
    client.close();
    while (client.getFirstMessageInLua()) continue;
    client.connectByThread(0);
    EXPECT_TRUE(eventually([&] { return client.getStatus() == SioStatus::Connected; }));
}

}  // namespace
