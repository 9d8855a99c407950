#include "net/socket/web_socket.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr char protocolName[] = "socketio";
constexpr std::size_t largestMessage = 16 << 20;
constexpr std::size_t largestHost = 255;
constexpr std::size_t largestPath = 1023;
constexpr unsigned pieceSize = 64 << 10;
/// A round moves one piece or frame. The limit keeps a flood from holding up the caller.
constexpr int roundsPerService = 32;
constexpr std::chrono::milliseconds closingTime{250};

bool endWith(lws* connection, lws_close_status status) {
    lws_close_reason(connection, status, nullptr, 0);
    return false;
}

}  // namespace

WebSocket::WebSocket(Listener& listener) : m_listener(listener) {
    static const lws_protocols protocols[] = {{.name = protocolName,
                                               .callback = socketioProtocolCallback,
                                               .rx_buffer_size = pieceSize,
                                               .tx_packet_size = largestMessage},
                                              {}};
    // Offered to every server; one that declines it is spoken to uncompressed.
    static const lws_extension extensions[] = {
        {"permessage-deflate", lws_extension_callback_pm_deflate,
         "permessage-deflate; client_max_window_bits"},
        {}};
    lws_set_log_level(0, nullptr);

    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = protocols;
    info.extensions = extensions;
    info.options = LWS_SERVER_OPTION_JUST_USE_RAW_ORIGIN;
    info.gid = info.uid = -1;
    info.user = this;
    info.pt_serv_buf_size = pieceSize;
    info.fd_limit_per_thread = 8;  // Or it makes tables for every descriptor the process may have.
    m_context.reset(lws_create_context(&info));
    m_alarm.context = m_context.get();
}

bool WebSocket::connect(const std::string& host, int port, const std::string& path) {
    // The library leaks a connection whose request does not fit its header table.
    if (host.size() > largestHost) return false;
    const std::string boundedPath = path.substr(0, largestPath);
    lws_client_connect_info info{};
    info.context = m_context.get();
    info.address = info.host = info.origin = host.c_str();
    info.port = port;
    info.path = boundedPath.c_str();
    info.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT;
    info.local_protocol_name = protocolName;
    m_connection = lws_client_connect_via_info(&info);
    if (m_connection) m_state = State::Connecting;
    return hasConnection();
}

void WebSocket::send(std::string_view text) {
    Bytes frame(LWS_PRE + text.size());
    std::ranges::copy(asBytes(text), frame.begin() + LWS_PRE);
    const std::lock_guard lock(m_outbox_mutex);
    m_outbox.push_back(std::move(frame));
    lws_cancel_service(m_context.get());
}

int WebSocket::service(int timeoutMs, const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { lws_cancel_service(m_context.get()); });
    int result = serviceOnce(timeoutMs);
    for (int round = 1; round < roundsPerService && result >= 0 && m_made_progress; ++round) {
        result = serviceOnce(0);
    }
    return result;
}

void WebSocket::close() {
    if (m_state != State::Open) return;
    m_state = State::Closing;
    lws_callback_on_writable(m_connection);
    const auto deadline = std::chrono::steady_clock::now() + closingTime;
    while (m_connection && std::chrono::steady_clock::now() < deadline) {
        if (serviceOnce(10) < 0) break;
    }
}

int WebSocket::serviceOnce(int timeoutMs) {
    m_made_progress = false;
    if (m_state == State::Open && hasOutput()) lws_callback_on_writable(m_connection);
    // The library knows no time-out: -1 polls, and anything else waits until it is woken.
    if (timeoutMs <= 0) return lws_service(m_context.get(), -1);

    const auto ring = [](lws_sorted_usec_list_t* alarm) {
        lws_cancel_service(static_cast<Alarm*>(alarm)->context);
    };
    lws_sul_schedule(m_context.get(), 0, &m_alarm, ring, timeoutMs * LWS_US_PER_MS);
    const int result = lws_service(m_context.get(), 0);
    lws_sul_cancel(&m_alarm);
    return result;
}

int WebSocket::socketioProtocolCallback(lws* connection, lws_callback_reasons reason, void*,
                                        void* data, std::size_t size) {
    auto* self = static_cast<WebSocket*>(lws_context_user(lws_get_context(connection)));
    const bool hasText = reason == LWS_CALLBACK_CLIENT_RECEIVE && data;
    const auto text = hasText ? std::string_view(static_cast<char*>(data), size) : "";
    return self->handle(connection, reason, text) ? 0 : -1;
}

bool WebSocket::handle(lws* connection, lws_callback_reasons reason, std::string_view data) {
    switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            m_state = State::Open;
            m_made_progress = true;
            return true;
        case LWS_CALLBACK_CLIENT_RECEIVE: return receive(connection, data);
        case LWS_CALLBACK_CLIENT_WRITEABLE: return writeNext(connection);
        case LWS_CALLBACK_WSI_DESTROY:
            // The one call that every way of ending shares.
            if (connection != m_connection) return true;
            m_writing = {};
            reportEnd();
            return true;
        default: return true;
    }
}

bool WebSocket::receive(lws* connection, std::string_view piece) {
    if (m_state != State::Open) return true;
    m_made_progress = true;
    if (piece.size() > largestMessage - m_incoming.size()) {
        m_state = State::Idle;
        m_incoming = std::string();
        m_listener.onSocketError("websocket message too large");
        return endWith(connection, LWS_CLOSE_STATUS_MESSAGE_TOO_LARGE);
    }
    m_incoming += piece;
    if (lws_is_final_fragment(connection)) m_listener.onRecv(std::exchange(m_incoming, {}));
    return true;
}

bool WebSocket::writeNext(lws* connection) {
    std::unique_lock lock(m_outbox_mutex);
    if (m_outbox.empty()) {
        return m_state != State::Closing || endWith(connection, LWS_CLOSE_STATUS_GOINGAWAY);
    }
    m_writing = std::move(m_outbox.front());
    m_outbox.pop_front();
    lock.unlock();

    m_made_progress = true;
    lws_callback_on_writable(connection);
    // The library keeps what the socket does not take, and calls again when that has gone out.
    const std::size_t size = m_writing.size() - LWS_PRE;
    return lws_write(connection, m_writing.data() + LWS_PRE, size, LWS_WRITE_TEXT) >= 0;
}

bool WebSocket::hasOutput() {
    const std::lock_guard lock(m_outbox_mutex);
    return !m_outbox.empty();
}

void WebSocket::reportEnd() {
    m_connection = nullptr;
    const State last = std::exchange(m_state, State::Idle);
    if (last == State::Connecting) m_listener.onSocketError("websocket connect error");
    if (last == State::Open) m_listener.onSocketClosed();
}
