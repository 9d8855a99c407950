/*
 * Runs a connection from the HTTP handshake to its close. `beginConnecting` drops the old socket
 * and sets the status, `finishConnecting` fetches a session id and opens the websocket with it,
 * and the server's connect frame completes the connection. From then on `checking` drives the
 * socket, whose frames come back through `onRecv` and go out to the virtual handlers. The status
 * decides whether servicing goes on: `Connecting` and `Connected` count as connected, the lower
 * values do not.
 */
#include "net/socket/sio_client.h"

#include <utility>

#include "net/socket/sio_protocol.h"
#include "net/transfer.h"
#include "platform/log.h"

namespace {

constexpr std::size_t longestHandshake = 512;

std::size_t handshakeWriteCallback(char* bytes, std::size_t size, std::size_t count, void* text) {
    std::string& answer = *static_cast<std::string*>(text);
    const std::string_view piece(bytes, size * count);
    // The answer never grows past the limit, so this cannot wrap. With 500 bytes held and 20
    // arriving, 12 are kept and 8 dropped.
    const std::size_t room = longestHandshake - answer.size();
    answer += piece.substr(0, room);
    if (piece.size() > room) platform::log("body too large : max %zu", longestHandshake);
    // Claims the dropped bytes too, because libcurl fails a transfer whose callback takes fewer
    // than it was given.
    return piece.size();
}

// A view need not end in a zero byte, so the text is copied for `%s`.
void logEvent(const char* name, std::string_view text) {
    platform::log("%s: %s", name, std::string(text).c_str());
}

void logData(const char* name, std::string_view data) {
    platform::log("%s: len=%zu, %s", name, data.size(), std::string(data).c_str());
}

}  // namespace

void SioClient::init(std::string handshakeUrl, std::string host, int port, std::string path) {
    if (const auto socket = exchangeSocket(nullptr)) socket->close();
    m_handshake_url = std::move(handshakeUrl);
    m_host = std::move(host);
    m_port = port;
    m_path = std::move(path);
    m_status = SioStatus::New;
    m_received_frames = m_received_bytes = 0;
}

void SioClient::connect() {
    beginConnecting();
    // An empty token never asks for a stop, so this handshake ends only by itself or by its
    // timeout.
    finishConnecting({});
}

void SioClient::beginConnecting() {
    // The old socket is destroyed here, on return, when the mutex is free again.
    exchangeSocket(nullptr);
    m_status = SioStatus::Connecting;
    platform::log("PROTOCOL_SOCKETIO %d", 0);
}

void SioClient::finishConnecting(const std::stop_token& stop) {
    const std::optional<std::string> answer = requestHandshake(stop);
    // A failure has already been announced, and a stop is meant to be silent, so there is nothing
    // to add.
    if (!answer) return;
    // The id may be a view into `answer`, which therefore has to outlive `openSocket`.
    const std::string_view sessionId = parseSessionId(*answer);
    if (sessionId.empty()) return failHandshake("handshake no sid");
    openSocket(sessionId);
}

std::optional<std::string> SioClient::requestHandshake(const std::stop_token& stop) {
    Transfer::initLibrary();
    std::string answer;
    Transfer transfer(m_handshake_url, Transfer::defaultTimeoutMs);
    // Without a handle the empty answer goes on to the session id check in `finishConnecting`,
    // instead of being announced here.
    if (!transfer.getHandle()) return answer;
    transfer.set(CURLOPT_POSTFIELDS, "name=testfromcurl");
    transfer.set(CURLOPT_WRITEFUNCTION, handshakeWriteCallback);
    transfer.set(CURLOPT_WRITEDATA, &answer);

    const CURLcode result = transfer.perform(stop);
    // Tested before the result, since a stopped transfer can also come back as an error, and that
    // is no failed handshake. The status remains `Connecting`.
    if (stop.stop_requested()) return {};
    if (result == CURLE_OK) return answer;
    logEvent("curl_easy_perform() failed", curl_easy_strerror(result));
    failHandshake(curl_easy_strerror(result));
    return {};
}

void SioClient::openSocket(std::string_view sessionId) {
    const auto giveUp = [this](const char* reason) {
        platform::log("%s", reason);
        failHandshake(reason);
    };
    auto socket = std::make_unique<WebSocket>(*this);
    if (!socket->hasContext()) return giveUp("Creating libwebsocket context failed");
    if (!socket->connect(m_host, m_port, m_path + std::string(sessionId))) {
        return giveUp("libwebsocket  connect failed");
    }
    // The socket becomes visible to `send` only once its connection has been started; one that
    // failed is destroyed on the way out.
    exchangeSocket(std::move(socket));
}

std::unique_ptr<WebSocket> SioClient::exchangeSocket(std::unique_ptr<WebSocket> socket) {
    const std::lock_guard lock(m_socket_mutex);
    // The old socket leaves with the caller, so that it is closed or destroyed outside the lock. A
    // handler called from there could otherwise block in `send`.
    return std::exchange(m_socket, std::move(socket));
}

int SioClient::send(std::string_view frame) {
    const std::lock_guard lock(m_socket_mutex);
    // `isConnected` covers `Connecting` as well, so a frame is accepted as soon as there is a
    // socket, even before the server's connect frame.
    if (!m_socket || !isConnected()) return 1;
    m_socket->send(frame);
    return 0;
}

void SioClient::close() {
    const auto socket = exchangeSocket(nullptr);
    // Set before the socket closes: if the socket reports its own end, `onSocketClosed` finds the
    // status changed and stays silent, and `onClose` runs once. Without a live connection the
    // status still changes, but no handler is called.
    m_status = SioStatus::Closed;
    if (!socket || !socket->hasConnection()) return;
    socket->close();
    onClose("active closed");
}

bool SioClient::needsService() {
    const std::lock_guard lock(m_socket_mutex);
    return m_socket && isConnected();
}

int SioClient::checking(int timeoutMs, const std::stop_token& stop) {
    // The mutex must not be held here: servicing can lead to `onRecv`, which answers a heartbeat
    // through `send`, and that locks the same mutex. Reading the pointer without it relies on the
    // socket being replaced only by the thread that services it.
    return m_socket ? m_socket->service(timeoutMs, stop) : -1;
}

void SioClient::runtest() {
    while (needsService()) {
        platform::log("SioClient trival  loop");
        if (checking(1000) < 0) return;
    }
}

void SioClient::dump() const {
    platform::log(
        "SioClient Info:\nhurl = %s\nport = %d\npath = %s\nstatus = %d\n---stat---\n"
        "total_recv_msg_cnt:%u\ntotal_recv_bytes  :%u\n"
        "total_send_msg_cnt:0\ntotal_send_bytes  :0",
        m_handshake_url.c_str(), m_port, m_path.c_str(), static_cast<int>(getStatus()),
        m_received_frames, m_received_bytes);
}

void SioClient::onRecv(std::string_view frame) {
    ++m_received_frames;
    // Wraps at 4 GiB; the counters serve `dump` alone.
    m_received_bytes += static_cast<std::uint32_t>(frame.size());

    using enum SioFrame::Type;
    switch (const auto [type, data] = parseSioFrame(frame); type) {
        // Treated like a hang-up. When the socket itself closes afterwards, the status is already
        // `Closed` and no second message follows.
        case Disconnect: return onSocketClosed();
        case Connect: m_status = SioStatus::Connected; return onConnected();
        // Echoed whole, as it came.
        case Heartbeat: send(frame); return;
        case Message: return onMessage(data, frame);
        case Json: return onJson(data, frame);
        case Event: return onEvent(data, frame);
        case Ack: return onAck(data, frame);
        case Error: return fail(data);
        default: return;
    }
}

// The status changes first, so that whoever finds the message finds the status to match.

void SioClient::onSocketClosed() {
    // A server hangs up after its disconnect or error frame, and the frame has said it all.
    if (!isConnected()) return;
    m_status = SioStatus::Closed;
    onClose("server closed");
}

void SioClient::fail(std::string_view text) {
    // `Error` ranks below `Connecting`, so `needsService` turns false and the servicing loops end
    // after the current round.
    m_status = SioStatus::Error;
    onError(text);
}

// Differs from `fail` only in the handler, which lets a subclass tell a connection that never came
// about from one that broke.
void SioClient::failHandshake(std::string_view text) {
    m_status = SioStatus::Error;
    onHandshakeError(text);
}

void SioClient::onHandshakeError(std::string_view text) {
    logEvent("onHandshakeError", text);
}

void SioClient::onError(std::string_view text) {
    logEvent("onError", text);
}

void SioClient::onConnected() {
    logEvent("onConnected", "OK");
}

void SioClient::onClose(std::string_view reason) {
    logEvent("onClose", reason);
}

void SioClient::onJson(std::string_view data, std::string_view) {
    logData("onMessageJson", data);
}

void SioClient::onMessage(std::string_view data, std::string_view) {
    logData("onMessageStr", data);
}
