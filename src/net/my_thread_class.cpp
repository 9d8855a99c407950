/*
 * Wraps a POSIX thread whose body ends by cooperation: `stop` raises a request and then joins.
 */
#include "net/my_thread_class.h"

#include <chrono>
#include <thread>

bool MyThreadClass::start() {
    stop();
    // A stop request cannot be withdrawn, so each run needs a fresh source, in place before the
    // new thread asks for its token.
    m_stop = {};
    pthread_t thread;
    if (pthread_create(&thread, nullptr, InternalThreadEntryFunc, this) != 0) return false;
    m_thread = thread;
    return true;
}

void MyThreadClass::stop() {
    if (!m_thread) return;
    m_stop.request_stop();
    // Blocks until the body returns, so the thread must not call `stop` on itself.
    pthread_join(*m_thread, nullptr);
    m_thread.reset();
}

void MyThreadClass::rest() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void* MyThreadClass::InternalThreadEntryFunc(void* object) {
    static_cast<MyThreadClass*>(object)->InternalThreadEntry();
    return nullptr;
}
