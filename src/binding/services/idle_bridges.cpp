// Services of other platforms. They do nothing here, but scripts count on their answers.

#include "binding/tables.h"
#include "services/bridge/analytics.h"
#include "services/bridge/social.h"

namespace binding {
namespace {

using Text = const std::string&;
using Bag = QXToNSDictionary*;

/// Picks one of a function's overloads by its parameters.
template <class... Parameters>
using Taking = void (*)(Parameters...);
// The same for `setObject`, a member function, which needs another kind of pointer. The key's type
// is fixed and only the value's varies: `Storing<int>` picks the overload that takes a text and an
// int.
template <class Value>
using Storing = void (QXToNSDictionary::*)(Text, Value);

/// A new object for each call, which lasts for as long as the script keeps it.
template <class T>
constexpr auto makeOne = [] { return engine::make<T>(); };

// Accepts the calls of a rating prompt and drops them. The lambdas leave their parameters unnamed
// but still list them, as their types tell the `Api` what arguments a call has.
void defineRating(Api& api) {
    using Rate = QXAppRate;
    // Five methods take no argument and do nothing, so they share this one lambda.
    const auto nothing = [](Rate&) {};
    // Two calls of `instance` give two different objects. Scripts lose no settings by it, since
    // the setters store nothing.
    api.define<Rate, engine::Object>("QXAppRate")
        .function("instance", makeOne<Rate>, Kept)
        .method(
            "setStringField", [](Rate&, Text, Text) {}, Echo)
        .method(
            "setIntegerField", [](Rate&, Text, int) {}, Echo)
        .method(
            "setBooleanField", [](Rate&, Text, bool) {}, Echo)
        .method("promptForRating", nothing)
        .method("promptIfNetworkAvailable", nothing)
        .method("openRatingsPageInAppStore", nothing)
        .method("gameopen", nothing)
        .method("gameEnterForeground", nothing);
}

// Answers for a sharing service with fixed values: `login`, `logout` and `setAuthData` change none
// of them. Only `uid` and `name` are real fields, and they belong to one object, so what is stored
// there does not show on the object that the next `sharedInstance` gives.
void defineSharing(Api& api) {
    using Social = QXWBEngine;
    // `isLoggedIn` and `isAuthorizeExpired` both answer true at all times, while `init` and
    // `initWithURI` both answer false. Scripts may branch on these, so changing one changes the
    // path they take.
    api.define<Social, engine::Object>("QXWBEngine")
        .variable("uid", &Social::uid)
        .variable("name", &Social::name)
        .method("login", [](Social&) {})
        .method("logout", [](Social&) {})
        .method("setAuthDataAutoStore", [](Social&, bool) {})
        .method("isLoggedIn", [](Social&) { return true; })
        .method("isAuthorizeExpired", [](Social&) { return true; })
        .method("requestUserInfo", [](Social&) {})
        .method(
            "sendWeibo", [](Social&, Text) {}, Echo)
        .method(
            "shareImage", [](Social&, Text, Text) {}, Echo)
        .function("sharedInstance", makeOne<Social>, Kept)
        .method("setAuthData", [](Social&, Text, Text, double) {})
        .method("getAccessToken", [](Social&) { return ""; })
        .method("getExpirationTimestamp", [](Social&) { return 0; })
        .method(
            "init", [](Social&, Text, Text) { return false; }, Echo)
        .method(
            "initWithURI", [](Social&, Text, Text, Text) { return false; }, Echo);
}

// Unlike the two functions above, this one binds the bridge's own functions instead of empty
// lambdas, so the effect of a call is decided in those classes.
void defineAnalytics(Api& api) {
    // Some of the agent's functions below take a pointer to this dictionary. `setObject` has one
    // entry for each type of value, all under one name.
    api.define<QXToNSDictionary, engine::Object>("QXToNSDictionary")
        .function("create", &QXToNSDictionary::create)
        .method("setObject", Storing<Text>{&QXToNSDictionary::setObject}, Echo)
        .method("setObject", Storing<int>{&QXToNSDictionary::setObject}, Echo)
        .method("setObject", Storing<float>{&QXToNSDictionary::setObject}, Echo);

    using Agent = QXMPAgent;
    // The address of an overloaded function is ambiguous until a type picks one, hence `Taking` at
    // each such name. Mind the order of arguments: `setUserProperty` and `append` take a number
    // first, as in `append(5, "x")`, but `incrementUserPropertyWithKey` takes it last, as in
    // `("x", 5)`.
    api.define<Agent>("QXMPAgent")
        .classVariable("isInited", &Agent::isInited)
        .function("sharedAPIWithToken", &Agent::sharedAPIWithToken, Echo)
        .function("stop", &Agent::stop)
        .function("start", &Agent::start)
        .function("setSendDeviceModel", &Agent::setSendDeviceModel)
        .function("registerSuperProperties", &Agent::registerSuperProperties)
        .function("registerSuperPropertiesOnce", Taking<Bag>{&Agent::registerSuperPropertiesOnce})
        .function("registerSuperPropertiesOnce",
                  Taking<Bag, Text>{&Agent::registerSuperPropertiesOnce}, Echo)
        .function("registerSuperPropertiesOnce",
                  Taking<Bag, int>{&Agent::registerSuperPropertiesOnce})
        .function("registerSuperPropertiesOnce",
                  Taking<Bag, float>{&Agent::registerSuperPropertiesOnce})
        .function("identifyUser", &Agent::identifyUser, Echo)
        .function("track", Taking<Text>{&Agent::track}, Echo)
        .function("track", Taking<Text, Bag>{&Agent::track}, Echo)
        .function("setUserProperties", &Agent::setUserProperties)
        .function("setUserProperty", Taking<Text, Text>{&Agent::setUserProperty}, Echo)
        .function("setUserProperty", Taking<int, Text>{&Agent::setUserProperty}, Echo)
        .function("setUserProperty", Taking<float, Text>{&Agent::setUserProperty}, Echo)
        .function("incrementUserProperties", &Agent::incrementUserProperties)
        .function("incrementUserPropertyWithKey",
                  Taking<Text>{&Agent::incrementUserPropertyWithKey}, Echo)
        .function("incrementUserPropertyWithKey",
                  Taking<Text, float>{&Agent::incrementUserPropertyWithKey}, Echo)
        .function("incrementUserPropertyWithKey",
                  Taking<Text, int>{&Agent::incrementUserPropertyWithKey}, Echo)
        .function("append", Taking<Text, Text>{&Agent::append}, Echo)
        .function("append", Taking<int, Text>{&Agent::append}, Echo)
        .function("append", Taking<float, Text>{&Agent::append}, Echo)
        .function("deleteUser", &Agent::deleteUser, Echo)
        .function("deleteCurrentUser", &Agent::deleteCurrentUser)
        .function("flush", &Agent::flush)
        .function("flushEvents", &Agent::flushEvents)
        .function("flushPeople", &Agent::flushPeople);
}

}  // namespace

void defineIdleBridges(Api& api) {
    defineRating(api);
    defineSharing(api);
    defineAnalytics(api);
}

}  // namespace binding
