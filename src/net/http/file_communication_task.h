#pragma once

#include <cstdio>
#include <string>

#include "net/http/communication_task.h"

/// A download. It goes into a temporary file beside the local one, and replaces that only when
/// all of it has arrived.
class FileCommunicationTask : public CommunicationTask {
public:
    FileCommunicationTask(std::string localPath, std::string url);

private:
    int begin(Transfer& transfer) override;
    std::size_t write_data(ByteView bytes) override;

    std::string m_local_path;
    CHandle<std::FILE, std::fclose> m_file;
};
