#pragma once

#include <libwebsockets.h>

#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/c_handle.h"

/// One websocket connection without TLS. Any thread may `send`; all else is for one thread at a
/// time, the one that services it.
class WebSocket {
public:
    /// Called from inside `service` only. After an error or a close nothing more is reported.
    class Listener {
    public:
        /// A whole message, however many pieces it came in.
        virtual void onRecv(std::string_view message) = 0;
        virtual void onSocketError(const char* reason) = 0;
        virtual void onSocketClosed() = 0;

    protected:
        ~Listener() = default;
    };

    explicit WebSocket(Listener& listener);
    ~WebSocket() { m_state = State::Idle; }

    bool hasContext() const { return m_context != nullptr; }
    bool hasConnection() const { return m_state != State::Idle; }

    /// Starts connecting; false when that fails at once.
    bool connect(const std::string& host, int port, const std::string& path);
    /// Queues a text frame for the servicing thread.
    void send(std::string_view text);
    /// Sends and receives what it can. When there is nothing, it waits for at most `timeoutMs`, or
    /// until a stop is requested. Negative when the library fails.
    int service(int timeoutMs, const std::stop_token& stop = {});
    /// Sends what is queued and says goodbye, giving a slow peer only a moment.
    void close();

private:
    /// The listener hears nothing while idle or closing.
    enum class State { Idle, Connecting, Open, Closing };

    static int socketioProtocolCallback(lws* connection, lws_callback_reasons reason, void* user,
                                        void* data, std::size_t size);
    /// These answer false to end the connection.
    bool handle(lws* connection, lws_callback_reasons reason, std::string_view data);
    bool receive(lws* connection, std::string_view piece);
    bool writeNext(lws* connection);

    int serviceOnce(int timeoutMs);
    bool hasOutput();
    void reportEnd();

    struct Alarm : lws_sorted_usec_list_t {
        lws_context* context;
    };

    Listener& m_listener;
    State m_state = State::Idle;
    lws* m_connection = nullptr;
    std::string m_incoming;
    bool m_made_progress = false;
    Alarm m_alarm{};

    std::mutex m_outbox_mutex;
    std::deque<Bytes> m_outbox;  ///< Each with room in front for the library's header.
    /// The frame written last. A compressing extension goes on reading it after the write has
    /// returned, until it has sent the whole frame, and only then does the library ask for the
    /// next.
    Bytes m_writing;

    /// Last, because destroying it calls back.
    CHandle<lws_context, lws_context_destroy> m_context;
};
