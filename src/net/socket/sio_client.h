#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "net/socket/web_socket.h"

enum class SioStatus { New = 0, Error = 1, Closed = 3, Connecting = 4, Connected = 5 };

/// A socket.io 0.9 client: an HTTP handshake for a session id, then a websocket. It sends nothing
/// of its own but the echo of a heartbeat.
///
/// Any thread may `send` and read the status. All else is for one thread at a time, which is also
/// the one that the handlers run on.
class SioClient : public WebSocket::Listener {
public:
    virtual ~SioClient() = default;

    /// Starts afresh, without a word to the handlers. The session id is appended to `path`.
    void init(std::string handshakeUrl, std::string host, int port, std::string path);
    /// Blocks for the handshake. The status stays `Connecting` until the server's connect frame.
    void connect();
    /// Hands a text frame to the servicing thread. Answers 0, or 1 without a connection.
    int send(std::string_view frame);
    void close();
    /// Services the connection, waiting at most `timeoutMs` for news. Negative for a failure.
    int checking(int timeoutMs, const std::stop_token& stop = {});
    void dump() const;
    /// Services the connection until it ends.
    virtual void runtest();

    /// Dispatches one frame from the server.
    void onRecv(std::string_view frame) override;

    SioStatus getStatus() const { return m_status; }
    /// True while connecting as well.
    bool isConnected() const { return m_status >= SioStatus::Connecting; }
    bool isConnecting() const { return m_status == SioStatus::Connecting; }
    bool isClosed() const { return m_status == SioStatus::Closed; }
    bool isError() const { return m_status == SioStatus::Error; }

protected:
    virtual void onHandshakeError(std::string_view text);
    virtual void onError(std::string_view text);
    virtual void onConnected();
    virtual void onClose(std::string_view reason);
    virtual void onJson(std::string_view data, std::string_view frame);
    virtual void onMessage(std::string_view data, std::string_view frame);
    virtual void onEvent(std::string_view /*data*/, std::string_view /*frame*/) {}
    virtual void onAck(std::string_view /*data*/, std::string_view /*frame*/) {}

    /// The two halves of `connect`: the first returns at once, the second blocks.
    void beginConnecting();
    void finishConnecting(const std::stop_token& stop);
    void failHandshake(std::string_view text);
    bool needsService();

private:
    void onSocketError(const char* reason) override { fail(reason); }
    void onSocketClosed() override;
    void fail(std::string_view text);

    /// Nothing when it failed or was stopped.
    std::optional<std::string> requestHandshake(const std::stop_token& stop);
    void openSocket(std::string_view sessionId);
    std::unique_ptr<WebSocket> exchangeSocket(std::unique_ptr<WebSocket> socket);

    std::string m_handshake_url;
    std::string m_host;
    int m_port = 0;
    std::string m_path;

    std::atomic<SioStatus> m_status = SioStatus::New;
    std::uint32_t m_received_frames = 0;
    std::uint32_t m_received_bytes = 0;

    std::mutex m_socket_mutex;  ///< For replacing the socket, and for other threads to read it.
    std::unique_ptr<WebSocket> m_socket;
};
