#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "net/http/communication_task.h"
#include "net/http/communication_worker.h"

/// Runs every HTTP transfer on one of four channels, each with a thread of its own. Nothing calls
/// back: the scripts poll for finished ids, read the results and remove the task. GL thread only.
class CommunicationManager {
public:
    static CommunicationManager* instance();

    /// The first channel with nothing to do, or -1.
    int getFreeWorkerID();

    /// Queues a task on its channel, which is clamped to those there are. Answers its id, as the
    /// other ways of adding do.
    int addTask(std::unique_ptr<CommunicationTask> task);
    int addJsonTask(std::string_view json, std::string url, int channel = -1);
    /// A negative time-out leaves the usual one.
    int addJsonTaskWithTimeout(std::string_view json, std::string url, int timeoutMs,
                               int channel = -1);
    int addFileTask(std::string localPath, std::string url, int channel = -1);
    int uploadFile(std::string localPath, std::string url);

    /// Answers each finished id once, and -1 when there is none.
    int getFinishedTaskID();
    /// -1 for an id that is not held.
    int getFinishedTaskStatus(int id) const;
    /// The texts live as long as the task. Null for an id that is not held, or of another kind.
    const char* getJsonTaskResponse(int id) const;
    const char* getTaskCURLErrorMessage(int id) const;
    /// A task that its worker still has runs to its end, and is then dropped unreported.
    void removeFinishedTask(int id);

private:
    struct Entry {
        std::unique_ptr<CommunicationTask> task;
        bool isWithWorker = true;
    };

    CommunicationManager() { m_has_workers = init(); }
    bool init();
    void collectFinishedTasks();
    const CommunicationTask* find(int id) const;

    std::array<CommunicationWorker, 4> m_workers;
    bool m_has_workers = false;
    std::map<int, Entry> m_tasks;
    std::deque<int> m_finished_ids;
};
