#include "net/http/form_tasks.h"

namespace {

curl_mimepart* addPart(curl_mime* form, const char* name) {
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name);
    return part;
}

}  // namespace

int FormCommunicationTask::begin(Transfer& transfer) {
    const CHandle<curl_mime, curl_mime_free> form(curl_mime_init(transfer.getHandle()));
    if (const CURLcode failure = addParts(form.get())) return statusFor(failure);
    transfer.set(CURLOPT_MIMEPOST, form.get());
    return perform(transfer);
}

CURLcode UploadCommunicationTask::addParts(curl_mime* form) const {
    return curl_mime_filedata(addPart(form, "filename"), m_file_path.c_str());
}

CURLcode PostCommunicationTask::addParts(curl_mime* form) const {
    for (const auto& [name, value] : m_fields) {
        curl_mimepart* part = addPart(form, name.c_str());
        if (const auto failure = curl_mime_data(part, value.data(), value.size())) return failure;
    }
    return CURLE_OK;
}
