/*
 * Hands tasks to the workers and keeps them until the scripts are done with the results. `m_tasks`
 * owns each task while a worker only borrows it, so an entry is erased only after
 * `collectFinishedTasks` has taken the task back. That collecting happens just when
 * `getFinishedTaskID` is polled, and so does the release of tasks that were removed while running.
 */
#include "net/http/communication_manager.h"

#include <algorithm>
#include <cstdlib>

#include "net/http/file_communication_task.h"
#include "net/http/form_tasks.h"
#include "net/http/json_communication_task.h"

CommunicationManager* CommunicationManager::instance() {
    static auto* const manager = new CommunicationManager;
    return manager;
}

bool CommunicationManager::init() {
    if (!Transfer::initLibrary()) return false;
    // Goes through `instance()` because `atexit` takes a plain function, which a lambda with
    // captures cannot become.
    const auto stopWorkers = [] {
        for (CommunicationWorker& worker : instance()->m_workers) worker.stop();
    };
    std::atexit(stopWorkers);
    std::at_quick_exit(stopWorkers);  // A download that is stopped removes its temporary file.
    // Stops at the first worker that fails to start; the manager then takes no tasks at all.
    return std::ranges::all_of(m_workers, &CommunicationWorker::start);
}

int CommunicationManager::getFreeWorkerID() {
    const auto free = std::ranges::find_if(m_workers, &CommunicationWorker::isFree);
    if (!m_has_workers || free == m_workers.end()) return -1;
    return static_cast<int>(free - m_workers.begin());
}

int CommunicationManager::addTask(std::unique_ptr<CommunicationTask> task) {
    const int id = task->m_id;
    // The task is destroyed on return, so its id is never reported and its status reads -1.
    if (!m_has_workers) return id;
    const int lastChannel = static_cast<int>(m_workers.size()) - 1;
    // Channel -1 becomes 0, and 9 becomes 3. The worker may start before the entry below exists,
    // which does no harm: only this thread collects, and moving the pointer leaves the task where
    // it is.
    m_workers[std::clamp(task->m_channel, 0, lastChannel)].addTask(*task);
    m_tasks[id] = {std::move(task)};
    return id;
}

int CommunicationManager::addJsonTask(std::string_view json, std::string url, int channel) {
    return addJsonTaskWithTimeout(json, std::move(url), -1, channel);
}

int CommunicationManager::addJsonTaskWithTimeout(std::string_view json, std::string url,
                                                 int timeoutMs, int channel) {
    auto task = std::make_unique<JsonCommunicationTask>(json, std::move(url));
    task->m_channel = channel;
    if (timeoutMs >= 0) task->m_timeout_ms = timeoutMs;
    return addTask(std::move(task));
}

int CommunicationManager::addFileTask(std::string localPath, std::string url, int channel) {
    auto task = std::make_unique<FileCommunicationTask>(std::move(localPath), std::move(url));
    task->m_channel = channel;
    return addTask(std::move(task));
}

int CommunicationManager::uploadFile(std::string localPath, std::string url) {
    return addTask(std::make_unique<UploadCommunicationTask>(std::move(localPath), std::move(url)));
}

void CommunicationManager::collectFinishedTasks() {
    for (CommunicationWorker& worker : m_workers) {
        for (const CommunicationTask* task : worker.takeFinishedTasks()) {
            const int id = task->m_id;
            // Must precede the removal, which would otherwise only set the flag again and keep the
            // task for good.
            m_tasks[id].isWithWorker = false;
            if (task->m_auto_release) {
                removeFinishedTask(id);
            } else {
                m_finished_ids.push_back(id);
            }
        }
    }
}

int CommunicationManager::getFinishedTaskID() {
    collectFinishedTasks();
    if (m_finished_ids.empty()) return -1;
    const int id = m_finished_ids.front();
    m_finished_ids.pop_front();
    return id;
}

int CommunicationManager::getFinishedTaskStatus(int id) const {
    const CommunicationTask* task = find(id);
    // A held task that is still running gives 0 too, the same as success, so wait for its id
    // first.
    return task ? task->getStatus() : -1;
}

const char* CommunicationManager::getJsonTaskResponse(int id) const {
    const auto* task = dynamic_cast<const JsonCommunicationTask*>(find(id));
    return task ? task->getResponse() : nullptr;
}

const char* CommunicationManager::getTaskCURLErrorMessage(int id) const {
    const CommunicationTask* task = find(id);
    return task ? task->getErrorMessage() : nullptr;
}

void CommunicationManager::removeFinishedTask(int id) {
    const auto found = m_tasks.find(id);
    if (found == m_tasks.end()) return;
    // A task that has finished but is not yet collected still counts as with its worker.
    if (found->second.isWithWorker) {
        found->second.task->m_auto_release = true;
    } else {
        m_tasks.erase(found);
    }
}

const CommunicationTask* CommunicationManager::find(int id) const {
    const auto found = m_tasks.find(id);
    return found == m_tasks.end() ? nullptr : found->second.task.get();
}
