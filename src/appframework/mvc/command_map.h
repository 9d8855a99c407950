#pragma once

#include <map>
#include <string>

#include "appframework/injection/injector.h"
#include "ui/event/event_dispatcher.h"

namespace vostrel {

/// Runs a new command of a named class for each event of the types that it is mapped to.
class IQXCommandMap : public engine::Object {
public:
    /// A name that is not a registered command's runs nothing.
    virtual void execute(const std::string& className, QXEvent* event) = 0;
    /// Replaces a mapping of the same type and class.
    virtual void mapEvent(int eventType, const std::string& className, bool oneShot = false) = 0;
    /// Takes effect at once, also on an event that is being dispatched.
    virtual void unmapEvent(int eventType, const std::string& className) = 0;
    virtual void unmapEvents() = 0;
    virtual bool hasEventCommand(int eventType, const std::string& className) const = 0;
    virtual void routeEventToCommand(QXEvent* event, const std::string& className,
                                     bool oneShot) = 0;
};

/// The listener of one mapping.
class CommandExecuteInfo : public engine::Object {
public:
    CommandExecuteInfo(std::string className, bool oneShot, IQXCommandMap* commandMap)
        : className(std::move(className)), oneShot(oneShot), commandMap(commandMap) {}

    void lisCallback(QXEvent* event);
    /// A dispatch that is under way still calls a listener that was removed.
    void retire() { commandMap = nullptr; }

private:
    std::string className;
    bool oneShot;
    engine::Weak<IQXCommandMap> commandMap;
};

class QXCommandMap : public IQXCommandMap {
public:
    /// The injector is not held, since it usually holds the map.
    QXCommandMap(IQXEventDispatcher& dispatcher, IQXInjector& injector)
        : dispatcher(&dispatcher), injector(&injector) {}
    ~QXCommandMap() override { QXCommandMap::unmapEvents(); }

    void execute(const std::string& className, QXEvent* event) override;
    void mapEvent(int eventType, const std::string& className, bool oneShot = false) override;
    void unmapEvent(int eventType, const std::string& className) override;
    void unmapEvents() override;
    bool hasEventCommand(int eventType, const std::string& className) const override;
    void routeEventToCommand(QXEvent* event, const std::string& className, bool oneShot) override;

private:
    void stopListening(int eventType, CommandExecuteInfo& info);

    std::map<std::pair<int, std::string>, engine::Ref<CommandExecuteInfo>> mappings;
    engine::Ref<IQXEventDispatcher> dispatcher;
    engine::Weak<IQXInjector> injector;
};

}  // namespace vostrel
