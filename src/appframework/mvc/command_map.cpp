/*
 * Runs commands by class name, either directly or when a mapped event arrives. Each mapping puts
 * one listener on the dispatcher; the listener passes its event back to the map, which makes,
 * fills and runs a new command. The table and the dispatcher's listeners change together and must
 * stay in step.
 */
#include "appframework/mvc/command_map.h"

#include "appframework/mvc/command.h"

namespace vostrel {

void CommandExecuteInfo::lisCallback(QXEvent* event) {
    // A one-shot mapping is unmapped during this call, dropping the map's reference to this
    // listener while className is still in use.
    const engine::Ref held = this;
    if (const engine::Ref map = commandMap.get())
        map->routeEventToCommand(event, className, oneShot);
}

void QXCommandMap::execute(const std::string& className, QXEvent* event) {
    if (!injector) return;
    // After leak the command holds its own reference, which its dispose gives up.
    QXCommand* const command = as<QXCommand>(injector->instantiate(className)).leak();
    if (!command) return;
    command->sysInject();
    command->autoInit(event);
    command->autoExecute();
}

void QXCommandMap::mapEvent(int eventType, const std::string& className, bool oneShot) {
    unmapEvent(eventType, className);
    const auto info = engine::make<CommandExecuteInfo>(className, oneShot, this);
    mappings[{eventType, className}] = info;
    dispatcher->addEventListener(eventType, info, &CommandExecuteInfo::lisCallback, 0);
}

void QXCommandMap::unmapEvent(int eventType, const std::string& className) {
    if (const auto mapping = mappings.extract({eventType, className})) {
        stopListening(eventType, *mapping.mapped());
    }
}

void QXCommandMap::unmapEvents() {
    for (const auto& [key, info] : std::exchange(mappings, {})) stopListening(key.first, *info);
}

void QXCommandMap::stopListening(int eventType, CommandExecuteInfo& info) {
    dispatcher->removeEventListener(eventType, &info, &CommandExecuteInfo::lisCallback);
    info.retire();
}

bool QXCommandMap::hasEventCommand(int eventType, const std::string& className) const {
    return mappings.contains({eventType, className});
}

void QXCommandMap::routeEventToCommand(QXEvent* event, const std::string& className, bool oneShot) {
    const engine::Ref held = event;
    // Read before the command runs, so the unmapping below uses the type the event arrived with.
    const int eventType = event->eventType;
    execute(className, event);
    if (oneShot) unmapEvent(eventType, className);
}

}  // namespace vostrel
