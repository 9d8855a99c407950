/*
 * Connects and services the scripts' socket, on the caller's thread or on its own, and queues what
 * happens for the scripts to poll. The inherited handlers run on whichever thread services the
 * connection, and end in `callLuaFunction`, which fills the inbox under the thread's mutex;
 * `getFirstMessageInLua` empties it under the same mutex. Whatever replaces the connection joins
 * the socket thread first, because the base class allows one servicing thread at a time.
 */
#include "net/socket/qx_socket_client.h"

#include <cstdlib>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/script_engine.h"
#include "net/transfer.h"
#include "util/strings.h"

void QXSocketClientThread::InternalThreadEntry() {
    m_client.runThread(getStopToken());
}

QXSocketClient* QXSocketClient::getInstance() {
    // Never deleted, so the exit handler registered in the constructor can still reach it.
    static auto* const instance = new QXSocketClient;
    return instance;
}

QXSocketClient::QXSocketClient() {
    Transfer::initLibrary();
    std::atexit([] { getInstance()->m_thread.stop(); });
}

void QXSocketClient::init(std::string handshakeUrl, std::string host, int port, std::string path) {
    // The thread may be reading the address fields that are replaced next.
    m_thread.stop();
    SioClient::init(std::move(handshakeUrl), std::move(host), port, std::move(path));
}

void QXSocketClient::connect() {
    if (!isCanConnect()) return;
    restart();
    SioClient::connect();
}

// With a connection and a running thread only the timeout changes, from the next round on. With a
// connection made by `connect`, a thread is started just to service it. Without a connection the
// thread also does the handshake.
void QXSocketClient::connectByThread(int timeoutMs) {
    m_service_timeout_ms = timeoutMs;
    const bool mustConnect = isCanConnect();
    if (m_is_thread_running && !mustConnect) return;

    // The status is `Connecting` on return, or a script would take the old one for a new failure.
    if (mustConnect) {
        restart();
        beginConnecting();
    }
    m_thread_must_connect = mustConnect;
    // Set before the start, as a thread that ends quickly clears it itself; set afterwards, it
    // could stay true with no thread running.
    m_is_thread_running = true;
    if (m_thread.start()) return;
    m_is_thread_running = false;
    failHandshake("Creating socket thread failed");
}

void QXSocketClient::restart() {
    m_thread.stop();
    // A negative result from the last connection would keep `canService` false for the new one.
    // The inbox is left alone, so older messages can still be read after a restart.
    m_service_result = 0;
}

void QXSocketClient::runThread(const std::stop_token& stop) {
    // When this fails there is no socket to service, so the loop below ends at once.
    if (m_thread_must_connect) finishConnecting(stop);
    threadLoop(stop);
    m_is_thread_running = false;
}

void QXSocketClient::threadLoop(const std::stop_token& stop) {
    while (!stop.stop_requested() && canService()) {
        MyThreadClass::rest();
        m_service_result = checking(m_service_timeout_ms, stop);
    }
}

bool QXSocketClient::runWithOutThread() {
    if (!canService()) return false;
    // Two threads must not service one socket. While the socket thread runs, this call only
    // reports that there is a connection.
    if (!m_is_thread_running) m_service_result = checking(0);
    return true;
}

void QXSocketClient::close() {
    // Joining first leaves the socket to this thread, and a handshake under way is asked to stop.
    m_thread.stop();
    if (!isClosed()) SioClient::close();
}

SocketMessage* QXSocketClient::getFirstMessageInLua() {
    const std::lock_guard lock(m_thread.m_mutex);
    if (m_inbox.empty()) return nullptr;
    auto* message = engine::autoreleased<SocketMessage>();
    message->str = std::move(m_inbox.front().text);
    message->type = static_cast<int>(m_inbox.front().type);
    message->hasValue = true;
    m_inbox.pop_front();
    return message;
}

void QXSocketClient::addLuaCallback(int targetId, int functionId) {
    // Nothing calls the pair, but the scripts count it as held until it is given back: the pair
    // it replaces goes back now, and so does a target without a function, which nothing ever will.
    // That target is not kept, or the next pair would give it back a second time.
    const bool isKept = functionId != 0;
    // If the pair 5, 7 is held and 6, 0 arrives, 5 and 7 are released here and 6 below, and
    // nothing stays held.
    releaseScriptPair(std::exchange(m_target_id, isKept ? targetId : 0),
                      std::exchange(m_function_id, functionId));
    if (!isKept) releaseScriptPair(targetId, 0);
}

void QXSocketClient::releaseScriptPair(int targetId, int functionId) {
    engine::ScriptEngine* const scripts = engine::scriptEngine();
    if (!scripts || (targetId == 0 && functionId == 0)) return;
    scripts->unRegisterQXFunctionTarget(targetId);
    if (functionId > 0) scripts->unRegisterQXFunction(functionId);
}

void QXSocketClient::callLuaFunction(SocketMessageType type, std::string_view text) {
    // The text is copied before the lock is taken, which keeps the wait for the other thread
    // short.
    Received received{type, std::string(untilFirstZero(text))};
    const std::lock_guard lock(m_thread.m_mutex);
    m_inbox.push_back(std::move(received));
}

void QXSocketClient::onError(std::string_view text) {
    callLuaFunction(SocketMessageType::Error, text);
}

void QXSocketClient::onConnected() {
    callLuaFunction(SocketMessageType::Connected, "onConnected");
}

void QXSocketClient::onClose(std::string_view reason) {
    callLuaFunction(SocketMessageType::Close, reason);
}

void QXSocketClient::onJson(std::string_view data, std::string_view) {
    callLuaFunction(SocketMessageType::Json, data);
}

void QXSocketClient::onMessage(std::string_view data, std::string_view) {
    callLuaFunction(SocketMessageType::Message, data);
}

void QXSocketClient::onEvent(std::string_view data, std::string_view) {
    callLuaFunction(SocketMessageType::Event, data);
}

void QXSocketClient::onAck(std::string_view data, std::string_view) {
    callLuaFunction(SocketMessageType::Ack, data);
}
