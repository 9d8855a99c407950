#pragma once

#include <string>

#include "engine/core/ref.h"

namespace vostrel {

/// The base of what events carry. It is born with a pending release: make it with a plain `new`.
class BaseEventData : public engine::Object {
public:
    BaseEventData() { autorelease(); }

    const int eventDataId = eventDataIdCache++;

private:
    static inline int eventDataIdCache = 0;
};

/// A request to open a named popup.
class PopupEventData : public BaseEventData {
public:
    static constexpr const char* ClassNameReflex = "PopupEventData";
    const char* getClassName() const { return ClassNameReflex; }

    void setData(std::string name, BaseEventData* data, int popupPriority) {
        popupName = std::move(name);
        eventData = data;
        priority = popupPriority;
    }
    void setData(std::string name, int value, int popupPriority) {
        popupName = std::move(name);
        intData = value;
        priority = popupPriority;
    }

    std::string getPopupName() const { return popupName; }
    BaseEventData* getEventData() const { return eventData; }
    int getIntData() const { return intData; }
    int getpriority() const { return priority; }

private:
    std::string popupName;
    engine::Ref<BaseEventData> eventData;
    int intData = 0;
    int priority = 0;
};

}  // namespace vostrel
