#pragma once

#include <atomic>
#include <stop_token>
#include <string>

#include "net/transfer.h"
#include "platform/bytes.h"

/// One HTTP transfer. The GL thread makes it, with everything it needs from the configuration, and
/// a worker runs it once. Its results may be asked for at any time, and are blank until it ends.
class CommunicationTask {
public:
    static constexpr int success = 0;
    static constexpr int localFailure = 1;
    /// The status of a failed transfer is this plus libcurl's code.
    static constexpr int transferFailure = 3000;

    virtual ~CommunicationTask() = default;

    /// Runs the task to its end on the calling thread, unless a stop cuts it short.
    void run(std::stop_token stop = {});

    int getStatus() const { return isFinished() ? m_status : success; }
    /// libcurl's own words; empty unless the transfer failed.
    const char* getErrorMessage() const { return isFinished() ? m_error_buffer : ""; }

    const int m_id = ++m_total_id;
    int m_channel;
    int m_timeout_ms = Transfer::defaultTimeoutMs;
    bool m_auto_release = false;  ///< The manager destroys it instead of reporting its id.

protected:
    CommunicationTask(std::string url, int channel) : m_channel(channel), m_url(std::move(url)) {}

    /// Adds what the kind needs to the prepared transfer, performs it and answers the status.
    virtual int begin(Transfer& transfer) = 0;
    /// Takes a piece of the response's body. Consuming less than all of it ends the transfer.
    virtual std::size_t write_data(ByteView bytes) { return bytes.size(); }

    int perform(Transfer& transfer);
    /// The status, and the error text if there is none yet, for one of libcurl's codes.
    int statusFor(CURLcode result);
    bool isFinished() const { return m_is_finished; }

private:
    void prepare(Transfer& transfer);
    static std::size_t g_write_data(char* bytes, std::size_t size, std::size_t count, void* task);

    static inline int m_total_id = 0;

    std::string m_url;
    std::stop_token m_stop;
    int m_status = success;
    char m_error_buffer[CURL_ERROR_SIZE] = {};
    std::atomic<bool> m_is_finished = false;  ///< Hands the results over to the GL thread.
};
