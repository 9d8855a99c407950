/*
 * Fills a form with the failed function, its message and details of the application and the user,
 * then hands it to the communication manager.
 */
#include "net/http/lua_error_report.h"

#include "net/http/communication_manager.h"
#include "net/http/form_tasks.h"
#include "services/app_information.h"

void postLuaErrorReport(const std::string& functionName, const std::string& message) {
    const AppInformation& app = *AppInformation::getInstance();
    auto report = std::make_unique<PostCommunicationTask>(app.error_submit_url);
    report->addField("function_name", functionName);
    report->addField("error_message", message);
    report->addField("app_platform", app.app_platform);
    report->addField("version", app.currentVersion);
    for (const char* key : {"pid", "uid", "section_id"}) report->addField(key, app.getValue(key));
    // Nobody here keeps a pointer with which to collect the task later. This and the fields must
    // be set before the move below, which leaves `report` empty.
    report->m_auto_release = true;
    CommunicationManager::instance()->addTask(std::move(report));
}
