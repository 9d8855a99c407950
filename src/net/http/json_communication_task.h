#pragma once

#include <string>
#include <string_view>

#include "net/http/communication_task.h"
#include "net/http/response_encoding.h"
#include "util/codec/aes.h"

/// A request to the game API. Whatever the server completes is a success, an error page included.
class JsonCommunicationTask : public CommunicationTask {
public:
    JsonCommunicationTask(std::string_view json, std::string url);

    /// Decoded after a success; after a failure, whatever arrived.
    const char* getResponse() const { return isFinished() ? m_response.c_str() : ""; }

private:
    int begin(Transfer& transfer) override;
    std::size_t write_data(ByteView bytes) override;
    static std::size_t g_write_header(char* line, std::size_t size, std::size_t count, void* task);

    void addHeader(const std::string& line);

    CHandle<curl_slist, curl_slist_free_all> m_headers;
    std::string m_post_data;
    AesKey m_response_key;
    ResponseEncoding m_encoding;
    std::string m_response;
};
