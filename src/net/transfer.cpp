#include "net/transfer.h"

#include <cstdlib>

namespace {

CURLcode runToEnd(CURLM* driver, const std::stop_token& stop) {
    constexpr int longestWaitMs = 1000;
    const std::stop_callback wake(stop, [driver] { curl_multi_wakeup(driver); });
    while (!stop.stop_requested()) {
        int count = 0;
        if (curl_multi_perform(driver, &count) != CURLM_OK) return CURLE_FAILED_INIT;
        if (const CURLMsg* end = curl_multi_info_read(driver, &count)) return end->data.result;
        if (curl_multi_poll(driver, nullptr, 0, longestWaitMs, nullptr) != CURLM_OK) {
            return CURLE_UNRECOVERABLE_POLL;
        }
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

}  // namespace

bool Transfer::initLibrary() {
    static const bool isReady = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return isReady;
}

Transfer::Transfer(const std::string& url, int timeoutMs) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");  // Binds redirects too.
    set(CURLOPT_TIMEOUT_MS, long{timeoutMs});
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // A time-out or a stop does not wait for a name lookup.
    set(CURLOPT_IPRESOLVE, long{CURL_IPRESOLVE_WHATEVER});
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* authorities = std::getenv("SSL_CERT_FILE"); authorities && *authorities) {
        set(CURLOPT_CAINFO, authorities);
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
}

// `curl_easy_perform` runs the same loop, but cannot be woken from another thread.
CURLcode Transfer::perform(const std::stop_token& stop) {
    const CHandle<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    if (curl_multi_add_handle(driver.get(), getHandle()) != CURLM_OK) return CURLE_FAILED_INIT;
    const CURLcode result = runToEnd(driver.get(), stop);
    curl_multi_remove_handle(driver.get(), getHandle());
    return result;
}
