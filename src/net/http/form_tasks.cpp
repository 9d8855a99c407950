/*
 * Builds a multipart form for the transfer, with the parts left to the subclass. `begin` creates
 * the form, lets `addParts` fill it and performs the request; a failure in `addParts` becomes the
 * task's status and nothing is sent.
 */
#include "net/http/form_tasks.h"

#include <sys/stat.h>

namespace {

// The form owns the part. When memory runs out the part is null, which the later call that sets
// its content reports as an error.
curl_mimepart* addPart(curl_mime* form, const char* name) {
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name);
    return part;
}

}  // namespace

int FormCommunicationTask::begin(Transfer& transfer) {
    // libcurl keeps only a pointer to the form, so it must live until `perform` has returned.
    const CHandle<curl_mime, curl_mime_free> form(curl_mime_init(transfer.getHandle()));
    if (const CURLcode failure = addParts(form.get())) return statusFor(failure);
    transfer.set(CURLOPT_MIMEPOST, form.get());
    return perform(transfer);
}

CURLcode UploadCommunicationTask::addParts(curl_mime* form) const {
    // The transfer library would read a folder as an empty file, and report the upload done.
    struct stat facts {};
    // `stat` follows links, so a link to a regular file passes, while a folder or a missing path
    // does not.
    const bool isFile = stat(m_file_path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode);
    if (!isFile) return CURLE_READ_ERROR;
    return curl_mime_filedata(addPart(form, "filename"), m_file_path.c_str());
}

CURLcode PostCommunicationTask::addParts(curl_mime* form) const {
    for (const auto& [name, value] : m_fields) {
        curl_mimepart* part = addPart(form, name.c_str());
        // The explicit size lets a value hold zero bytes, and an empty value still makes a part.
        if (const auto failure = curl_mime_data(part, value.data(), value.size())) return failure;
    }
    return CURLE_OK;
}
