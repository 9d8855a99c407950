#pragma once

#include <deque>
#include <vector>

#include "net/http/communication_task.h"
#include "net/my_thread_class.h"

/// Runs the tasks of one channel, one at a time and in order. It owns none of them: a task must
/// live until `takeFinishedTasks` has given it back.
class CommunicationWorker : public MyThreadClass {
public:
    void addTask(CommunicationTask& task);
    /// In the order they finished.
    std::vector<CommunicationTask*> takeFinishedTasks();
    bool isFree();

private:
    void InternalThreadEntry() override;
    CommunicationTask* takePendingTask();

    bool m_busy = false;
    std::deque<CommunicationTask*> m_pending_tasks;
    std::vector<CommunicationTask*> m_finished_tasks;
};
