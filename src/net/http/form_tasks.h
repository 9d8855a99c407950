#pragma once

#include <map>
#include <string>

#include "net/http/communication_task.h"

/// Posts a multipart form, and discards the response.
class FormCommunicationTask : public CommunicationTask {
protected:
    explicit FormCommunicationTask(std::string url) : CommunicationTask(std::move(url), 2) {}

    virtual CURLcode addParts(curl_mime* form) const = 0;

private:
    int begin(Transfer& transfer) override;
};

/// Sends a file as the part "filename".
class UploadCommunicationTask : public FormCommunicationTask {
public:
    UploadCommunicationTask(std::string localPath, std::string url)
        : FormCommunicationTask(std::move(url)), m_file_path(std::move(localPath)) {}

private:
    CURLcode addParts(curl_mime* form) const override;

    std::string m_file_path;
};

/// Sends text fields, in the order of their names.
class PostCommunicationTask : public FormCommunicationTask {
public:
    explicit PostCommunicationTask(std::string url) : FormCommunicationTask(std::move(url)) {}

    /// Replaces an earlier value. Only before the task is queued.
    void addField(const std::string& name, const std::string& value) { m_fields[name] = value; }

private:
    CURLcode addParts(curl_mime* form) const override;

    std::map<std::string, std::string> m_fields;
};
