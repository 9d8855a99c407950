#pragma once

#include <pthread.h>

#include <mutex>
#include <optional>
#include <stop_token>

/// A thread of the library's own. One other thread starts and stops it, and stops it before the
/// object is destroyed.
class MyThreadClass {
public:
    virtual ~MyThreadClass() = default;

    /// Stops an earlier run first. False when the system has no thread to give.
    bool start();
    /// Asks the body to return, and waits until it has.
    void stop();
    /// The millisecond between two rounds of a loop.
    static void rest();

    std::mutex m_mutex;  ///< Guards what the subclass shares between the threads.

protected:
    /// The thread's body. It must return promptly once a stop is requested.
    virtual void InternalThreadEntry() = 0;

    std::stop_token getStopToken() const { return m_stop.get_token(); }

private:
    static void* InternalThreadEntryFunc(void* object);

    std::optional<pthread_t> m_thread;  ///< Not a `std::jthread`, which throws when it fails.
    std::stop_source m_stop;
};
