#pragma once

#include <string>

#include "engine/core/ref.h"

// Analytics exist on other platforms only. These classes do nothing, so that the same scripts run
// here too.

/// The properties of an event. It keeps none of them.
class QXToNSDictionary : public engine::Object {
public:
    static QXToNSDictionary* create() { return engine::autoreleased<QXToNSDictionary>(); }

    void setObject(const std::string& /*key*/, const std::string&) {}
    void setObject(const std::string& /*key*/, int) {}
    void setObject(const std::string& /*key*/, float) {}
};

class QXMPAgent {
public:
    using Text = const std::string&;
    using Bag = QXToNSDictionary*;

    static inline bool isInited = false;  ///< For the scripts' own use.

    static void sharedAPIWithToken(Text) {}
    static void start() {}
    static void stop() {}
    static void setSendDeviceModel(bool) {}
    static void registerSuperProperties(Bag) {}
    static void registerSuperPropertiesOnce(Bag) {}
    static void registerSuperPropertiesOnce(Bag, Text) {}
    static void registerSuperPropertiesOnce(Bag, int) {}
    static void registerSuperPropertiesOnce(Bag, float) {}
    static void identifyUser(Text) {}
    static void track(Text /*name*/) {}
    static void track(Text /*name*/, Bag) {}
    static void setUserProperties(Bag) {}
    static void setUserProperty(Text, Text /*key*/) {}
    static void setUserProperty(int, Text /*key*/) {}
    static void setUserProperty(float, Text /*key*/) {}
    static void incrementUserProperties(Bag) {}
    static void incrementUserPropertyWithKey(Text /*key*/) {}
    static void incrementUserPropertyWithKey(Text /*key*/, float) {}
    static void incrementUserPropertyWithKey(Text /*key*/, int) {}
    static void append(Text, Text /*key*/) {}
    static void append(int, Text /*key*/) {}
    static void append(float, Text /*key*/) {}
    static void deleteUser(Text /*id*/) {}
    static void deleteCurrentUser() {}
    static void flush() {}
    static void flushEvents() {}
    static void flushPeople() {}
};

class QXFlurryAgent {
public:
    using Text = const std::string&;
    using Bag = QXToNSDictionary*;

    static inline bool isInited = false;

    static void setAppVersion(Text) {}
    static std::string getFlurryAgentVersion() { return {}; }
    static void setShowErrorInLogEnabled(bool) {}
    static void setDebugLogEnabled(bool) {}
    static void setSessionContinueSeconds(int) {}
    static void setSecureTransportEnabled(bool) {}
    static void startSession(Text /*key*/) {}
    static void logEvent(Text /*name*/) {}
    static void logEvent(Text /*name*/, Bag) {}
    static void logEvent(Text /*name*/, bool /*timed*/) {}
    static void logEvent(Text /*name*/, Bag, bool /*timed*/) {}
    static void endTimedEvent(Text /*name*/, Bag) {}
    static void setUserID(Text) {}
    static void setAge(int) {}
    static void setGender(Text) {}
    static void setSessionReportsOnCloseEnabled(bool) {}
    static void setSessionReportsOnPauseEnabled(bool) {}
    static void setEventLoggingEnabled(bool) {}
};
