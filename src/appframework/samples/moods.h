/*
 * Commands that log their class name and the type of the event they were given; the derived one
 * changes only the name, through the virtual getClassName.
 */
#pragma once

#include "appframework/mvc/command.h"
#include "platform/log.h"

// The smallest commands: they say that they ran.
namespace vostrel {

class CommandSad : public QXCommand {
public:
    static constexpr const char* ClassNameReflex = "CommandSad";
    virtual const char* getClassName() const { return ClassNameReflex; }

    void execute() override {
        // Logs type 0 when there is no event.
        platform::log("%s execute event:%d!", getClassName(), event ? event->eventType : 0);
    }
};

class CommandHappyAndSad : public CommandSad {
public:
    static constexpr const char* ClassNameReflex = "CommandHappyAndSad";
    const char* getClassName() const override { return ClassNameReflex; }
};

}  // namespace vostrel
