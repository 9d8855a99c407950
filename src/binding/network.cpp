/*
 * Tells the `Api` it is given which network classes scripts may use and how their calls reach C++.
 * One function covers the HTTP manager and its form task, the other the socket client and its
 * messages. Describing a class makes no request. Most calls are bound as plain pointers, while
 * lambdas stand where arguments must be moved or unwrapped first.
 */
#include "binding/tables.h"
#include "net/http/communication_manager.h"
#include "net/http/form_tasks.h"
#include "net/socket/qx_socket_client.h"

namespace binding {

void defineHttp(Api& api) {
    using Manager = CommunicationManager;
    // A member pointer carries no C++ default arguments, so the value for an argument that a
    // script may leave out is given here, as `Defaults{-1}`.
    api.define<Manager>("CommunicationManager")
        .method("getFreeWorkerID", &Manager::getFreeWorkerID)
        .function("instance", &Manager::instance)
        .method("addTask",
                [](Manager& manager, std::unique_ptr<CommunicationTask> task) {
                    // A unique_ptr cannot be copied, so the task is moved on, and the lambda keeps
                    // no hold on it.
                    manager.addTask(std::move(task));
                })
        .method("addJsonTask", &Manager::addJsonTask, Defaults{-1})
        .method("addJsonTaskWithTimeout", &Manager::addJsonTaskWithTimeout, Defaults{-1})
        .method("addFileTask", &Manager::addFileTask, Defaults{-1})
        .method("getFinishedTaskID", &Manager::getFinishedTaskID)
        .method("getFinishedTaskStatus", &Manager::getFinishedTaskStatus)
        .method("getTaskCURLErrorMessage", &Manager::getTaskCURLErrorMessage)
        .method("getJsonTaskResponse", &Manager::getJsonTaskResponse)
        .method("removeFinishedTask", &Manager::removeFinishedTask)
        .method("uploadFile", [](Manager& manager, std::string path, std::string url) {
            manager.uploadFile(std::move(path), std::move(url));
        });

    // Gets a name but no methods: it is the type that `addTask` takes and the base of the form
    // task.
    api.declare<CommunicationTask>("CommunicationTask");
    api.define<PostCommunicationTask, CommunicationTask>("PostCommunicationTask", Collected)
        .constructor<std::string>()
        .method("addField", &PostCommunicationTask::addField, Echo);
}

void defineSocket(Api& api) {
    api.define<SocketMessage, Qualified<engine::Object>>("SocketMessage", Collected)
        .constructor<>()
        .variable("str", &SocketMessage::str)
        .variable("type", &SocketMessage::type)
        .variable("hasValue", &SocketMessage::hasValue);

    using Client = QXSocketClient;
    api.declare<SioClient>("SioClient");
    api.define<Client, SioClient>("QXSocketClient")
        .function("getInstance", &Client::getInstance)
        .method("init", &Client::init)
        .method("connect", &Client::connect)
        .method("connectByThread", &Client::connectByThread)
        .method("runWithOutThread", &Client::runWithOutThread)
        .method("close", &Client::close)
        .method("sendData", &Client::sendData, Echo)
        .method("isClosed", &Client::isClosed)
        .method("isError", &Client::isError)
        .method("isConnected", &Client::isConnected)
        .method("isConnecting", &Client::isConnecting)
        .method("getFirstMessageInLua", &Client::getFirstMessageInLua)
        .method("addLuaCallback", [](Client& client, Target target, Function function) {
            // The client gets only the two ids; the wrappers that carried them end with this call.
            client.addLuaCallback(target.id, function.id);
        });
}

}  // namespace binding
