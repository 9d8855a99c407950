/*
 * Feeds queued tasks to a thread that polls about once a millisecond. A task moves from the
 * pending queue through `run` to the finished list. The mutex is held for the moves only, so
 * `addTask` does not wait for a running transfer.
 */
#include "net/http/communication_worker.h"

#include <utility>

void CommunicationWorker::addTask(CommunicationTask& task) {
    const std::lock_guard lock(m_mutex);
    m_pending_tasks.push_back(&task);
}

std::vector<CommunicationTask*> CommunicationWorker::takeFinishedTasks() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_finished_tasks, {});
}

bool CommunicationWorker::isFree() {
    const std::lock_guard lock(m_mutex);
    return !m_busy && m_pending_tasks.empty();
}

void CommunicationWorker::InternalThreadEntry() {
    const std::stop_token stop = getStopToken();
    for (rest(); !stop.stop_requested(); rest()) {
        CommunicationTask* task = takePendingTask();
        if (!task) continue;
        task->run(stop);
        const std::lock_guard lock(m_mutex);
        m_finished_tasks.push_back(task);
    }
}

CommunicationTask* CommunicationWorker::takePendingTask() {
    const std::lock_guard lock(m_mutex);
    // Set under the same lock as the pop, so `isFree` cannot see an empty queue while its last
    // task is still to run. It clears a round later, after that task has reached the finished
    // list.
    m_busy = !m_pending_tasks.empty();
    if (!m_busy) return nullptr;
    CommunicationTask* task = m_pending_tasks.front();
    m_pending_tasks.pop_front();
    return task;
}
