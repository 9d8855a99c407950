/*
 * Posts JSON and collects the answer in memory. The constructor settles the body, the response key
 * and the headers from the application's settings, so the request is complete before it is queued.
 * During the transfer `g_write_header` notes how the response is encoded and `write_data` gathers
 * the raw body. Only after a success does `begin` decode that body, in place.
 */
#include "net/http/json_communication_task.h"

#include "services/app_information.h"
#include "services/platform_tool.h"
#include "util/codec/zip.h"

JsonCommunicationTask::JsonCommunicationTask(std::string_view json, std::string url)
    : CommunicationTask(std::move(url), 0), m_post_data(json) {
    const AppInformation& app = *AppInformation::getInstance();
    m_response_key = AppInformation::get_key(app.responseKeyIndex);
    // The request is encrypted only when both flags are set. The header below tells the server
    // which case it is: 2 with `epush`, 1 without it, and no header at all without
    // `qx_enc_support`.
    if (app.qx_enc_support && app.epush) {
        const AesKey key = AppInformation::get_key(app.requestKeyIndex);
        m_post_data = PlatformTool::aes_encrypt_base64_encode(asBytes(json), key);
    }

    addHeader("Content-Type:application/json;charset=UTF-8");
    if (app.qx_zip_support) {
        addHeader("qx-zip-support: 1");
        addHeader("Accept-Encoding: ");  // Is not sent, and withdraws libcurl's offer of gzip.
    }
    if (app.qx_enc_support) addHeader(app.epush ? "qx-enc-support: 2" : "qx-enc-support: 1");
    if (const std::string agent = app.getValue("qx-agent"); !agent.empty()) {
        addHeader("User-Agent: " + agent);
    }
}

void JsonCommunicationTask::addHeader(const std::string& line) {
    curl_slist* list = curl_slist_append(m_headers.get(), line.c_str());
    // Appending to an existing list returns the same head, so only the first call may store it;
    // another `reset` would free the list still in use. When an append fails the result is null
    // and the earlier lines stay.
    if (!m_headers) m_headers.reset(list);
}

int JsonCommunicationTask::begin(Transfer& transfer) {
    transfer.set(CURLOPT_HTTPHEADER, m_headers.get());
    // libcurl does not copy the body, so `m_post_data` must stay unchanged until the transfer
    // ends. The explicit size keeps it from measuring the body up to a zero byte.
    transfer.set(CURLOPT_POSTFIELDS, m_post_data.data());
    transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_post_data.size()));
    transfer.set(CURLOPT_HEADERFUNCTION, g_write_header);
    transfer.set(CURLOPT_HEADERDATA, this);

    const int status = perform(transfer);
    if (status == success) m_response = m_encoding.decode(std::move(m_response), m_response_key);
    return status;
}

std::size_t JsonCommunicationTask::write_data(ByteView bytes) {
    // A body without end must fail the task before it exhausts the memory.
    if (bytes.size() > maxInflatedSize - m_response.size()) return 0;
    m_response += asText(bytes);
    return bytes.size();
}

std::size_t JsonCommunicationTask::g_write_header(char* line, std::size_t size, std::size_t count,
                                                  void* task) {
    // libcurl does not end the line with a zero byte, so its length goes along. Returning the full
    // count lets the transfer go on.
    static_cast<JsonCommunicationTask*>(task)->m_encoding.readHeader({line, size * count});
    return size * count;
}
