/*
 * Runs one transfer on a worker: the common options first, then the kind's own `begin`, which can
 * replace them, with `perform` turning libcurl's result into a status.
 */
#include "net/http/communication_task.h"

#include <cstdio>

void CommunicationTask::run(std::stop_token stop) {
    m_stop = std::move(stop);
    if (Transfer transfer(m_url, m_timeout_ms); transfer.getHandle()) {
        prepare(transfer);
        m_status = begin(transfer);
    } else {
        m_status = localFailure;
    }
    // Comes last, since the getters on the GL thread read the status and error text only once this
    // atomic is true.
    m_is_finished = true;
}

void CommunicationTask::prepare(Transfer& transfer) {
    transfer.set(CURLOPT_ERRORBUFFER, m_error_buffer);
    transfer.set(CURLOPT_ACCEPT_ENCODING, "gzip");
    transfer.set(CURLOPT_WRITEFUNCTION, g_write_data);
    transfer.set(CURLOPT_WRITEDATA, this);
}

int CommunicationTask::perform(Transfer& transfer) {
    return statusFor(transfer.perform(m_stop));
}

int CommunicationTask::statusFor(CURLcode result) {
    if (result == CURLE_OK) {
        m_error_buffer[0] = '\0';  // It may tell of an address that failed before one answered.
        return success;
    }
    if (!m_error_buffer[0]) {
        std::snprintf(m_error_buffer, sizeof m_error_buffer, "%s", curl_easy_strerror(result));
    }
    // A time-out, libcurl's code 28, becomes 3028.
    return transferFailure + result;
}

// libcurl calls a plain function, so the task comes back through `CURLOPT_WRITEDATA`.
std::size_t CommunicationTask::g_write_data(char* bytes, std::size_t size, std::size_t count,
                                            void* task) {
    return static_cast<CommunicationTask*>(task)->write_data(asBytes({bytes, size * count}));
}
