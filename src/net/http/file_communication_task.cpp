/*
 * Downloads to a randomly numbered sibling of the target and renames it once the transfer and the
 * closing of the file have both succeeded. `begin` opens the file that `write_data` fills, so the
 * handle is valid only between the open and the `fclose`.
 */
#include "net/http/file_communication_task.h"

#include <cstdlib>

#include "platform/log.h"

namespace {

constexpr int downloadChannel = 1;
constexpr int downloadTimeoutMs = 100000;
constexpr long mostRedirects = 30;

}  // namespace

FileCommunicationTask::FileCommunicationTask(std::string localPath, std::string url)
    : CommunicationTask(std::move(url), downloadChannel), m_local_path(std::move(localPath)) {
    m_timeout_ms = downloadTimeoutMs;
}

int FileCommunicationTask::begin(Transfer& transfer) {
    // For a local path of `a.zip` and a random 1234 this is `a.zip.1234`: the same folder, so the
    // rename stays within one file system.
    const std::string temporary = platform::format("%s.%d", m_local_path.c_str(), std::rand());
    m_file.reset(std::fopen(temporary.c_str(), "wb"));
    if (!m_file) {
        std::printf("ERROR: can not open file for write, [%s]\n", temporary.c_str());
        return localFailure;
    }

    transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.set(CURLOPT_MAXREDIRS, mostRedirects);
    transfer.set(CURLOPT_FAILONERROR, 1L);  // An error page is not the file.
    const int status = perform(transfer);

    // Buffered bytes may reach the disk only here, so a full disk can show up as late as this.
    // `release` keeps the handle from closing the file a second time.
    const bool isComplete = std::fclose(m_file.release()) == 0 && status == success;
    if (isComplete && std::rename(temporary.c_str(), m_local_path.c_str()) == 0) return success;
    std::remove(temporary.c_str());
    // A failed transfer keeps its own status; `localFailure` stands for a close or rename that
    // failed after a good transfer.
    return status == success ? localFailure : status;
}

std::size_t FileCommunicationTask::write_data(ByteView bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), m_file.get());
}
