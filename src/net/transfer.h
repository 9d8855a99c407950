#pragma once

#include <curl/curl.h>

#include <stop_token>
#include <string>

#include "platform/c_handle.h"

/// One HTTP or HTTPS exchange, with a verified peer.
class Transfer {
public:
    static constexpr int defaultTimeoutMs = 30000;

    /// Sets libcurl up for the process; false when that fails. It also sets up OpenSSL, which tears
    /// itself down at exit. So call it before starting a thread that makes transfers, and only then
    /// register the exit handler that stops the thread: handlers run last to first.
    static bool initLibrary();

    /// `timeoutMs` limits the whole exchange; 0 does not.
    Transfer(const std::string& url, int timeoutMs);

    /// Null when libcurl had no handle to give. Setting options is harmless then.
    CURL* getHandle() const { return m_curl.get(); }
    void set(CURLoption option, auto value) { curl_easy_setopt(getHandle(), option, value); }

    /// Blocks until the exchange ends, or a stop is requested.
    CURLcode perform(const std::stop_token& stop);

private:
    CHandle<CURL, curl_easy_cleanup> m_curl{curl_easy_init()};
};
