#pragma once

#include <atomic>
#include <deque>
#include <string>
#include <string_view>

#include "net/my_thread_class.h"
#include "net/socket/sio_client.h"
#include "net/socket/socket_message.h"

class QXSocketClient;

/// Runs the connection of a `QXSocketClient`, and ends with it. Its mutex guards the inbox.
class QXSocketClientThread : public MyThreadClass {
public:
    explicit QXSocketClientThread(QXSocketClient& client) : m_client(client) {}

private:
    void InternalThreadEntry() override;

    QXSocketClient& m_client;
};

/// The scripts' socket.io client, which turns every event into a message in an inbox. Call it on
/// the GL thread: whatever needs the connection to itself first ends the socket thread.
class QXSocketClient : public SioClient {
public:
    static QXSocketClient* getInstance();

    void init(std::string handshakeUrl, std::string host, int port, std::string path);
    /// Connects on this thread, unless there is a connection. `runWithOutThread` then services it.
    void connect();
    /// Leaves it to the socket thread to connect, unless there is a connection, and to service it.
    void connectByThread(int timeoutMs);
    /// Services the connection without waiting; false when there is none to service.
    bool runWithOutThread();
    void close();
    int sendData(std::string_view text) { return send(text); }
    bool isCanConnect() const { return !isConnected(); }

    /// The oldest message, with a pending release; null when the inbox is empty.
    SocketMessage* getFirstMessageInLua();
    /// The pair is only kept: scripts poll.
    void addLuaCallback(int targetId, int functionId);

private:
    friend class QXSocketClientThread;

    /// Not a `SocketMessage` yet, because engine objects belong to the GL thread.
    struct Received {
        SocketMessageType type;
        std::string text;
    };

    QXSocketClient();
    /// Gives a pair back to the scripts, the target first.
    static void releaseScriptPair(int targetId, int functionId);

    void runThread(const std::stop_token& stop);
    void threadLoop(const std::stop_token& stop);
    /// Takes the connection from the socket thread, and forgets how the last one ended.
    void restart();
    bool canService() { return m_service_result >= 0 && needsService(); }
    /// Puts a message into the inbox, with its text cut at a zero byte.
    void callLuaFunction(SocketMessageType type, std::string_view text);

    void onHandshakeError(std::string_view text) override { onError(text); }
    void onError(std::string_view text) override;
    void onConnected() override;
    void onClose(std::string_view reason) override;
    void onJson(std::string_view data, std::string_view frame) override;
    void onMessage(std::string_view data, std::string_view frame) override;
    void onEvent(std::string_view data, std::string_view frame) override;
    void onAck(std::string_view data, std::string_view frame) override;

    QXSocketClientThread m_thread{*this};
    std::atomic<bool> m_is_thread_running = false;
    bool m_thread_must_connect = false;  ///< Written only while no thread runs.
    std::atomic<int> m_service_timeout_ms = 0;
    std::atomic<int> m_service_result = 0;
    int m_target_id = 0;
    int m_function_id = 0;
    std::deque<Received> m_inbox;
};
