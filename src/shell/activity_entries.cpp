// The load hook, and the natives of the game's Java classes, which queue them onto the GL thread.
// One that comes before the launch finds no scripts to call, and does nothing.

#include <jni.h>

#include "engine/core/script_engine.h"
#include "engine/scene/director.h"
#include "platform/jni/jni_java_side.h"
#include "platform/jni/values.h"
#include "services/app_information.h"

// JNI finds a native by its symbol: `ulvo_nativePurgeCacheData` becomes
// `Java_com_vostrel_ulvo_ulvo_nativePurgeCacheData`, for the class `ulvo` in the package
// `com.vostrel.ulvo`. Renaming the Java class or method breaks the link until the name here
// follows.
#define GAME_ENTRY(name) extern "C" JNIEXPORT void Java_com_vostrel_ulvo_##name

namespace {

using engine::scriptEngine;

std::string textOf(jstring text) {
    return platform::jni::toText(text).value_or("");
}

int networkTypeOf(std::string_view name) {
    // The match is exact, so "WIFI", an empty text and a null string from Java all count as no
    // network.
    if (name == "mobile") return APP_NETWORK_3G;
    return name == "wifi" ? APP_NETWORK_WIFI : APP_NETWORK_NO;
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // The VM calls this while it loads the library, before Java can call the natives below.
    platform::jni::connect(vm);
    return JNI_VERSION_1_4;
}

GAME_ENTRY(ulvo_nativeExecuteFunctionByHandler)(JNIEnv*, jclass, jint handler) {
    if (scriptEngine()) scriptEngine()->executeFunctionByHandler(handler, 0);
}

GAME_ENTRY(ulvo_nativeExecuteFunctionByHandlerWithString)
(JNIEnv*, jclass, jint handler, jstring text) {
    if (!scriptEngine()) return;
    // Pushes the one argument that the 1 on the next line counts, so nothing may touch the Lua
    // stack between the two calls.
    scriptEngine()->pushStringToLuaStack(textOf(text).c_str());
    scriptEngine()->executeFunctionByHandler(handler, 1);
}

GAME_ENTRY(ulvo_nativeExecuteGlobalFunction)(JNIEnv*, jclass, jstring name) {
    if (scriptEngine()) scriptEngine()->executeGlobalFunction(textOf(name).c_str());
}

GAME_ENTRY(ulvo_nativeExecuteGlobalFunctionWithString)
(JNIEnv*, jclass, jstring name, jstring text) {
    if (!scriptEngine()) return;
    // The temporary strings live until the end of the statement, which keeps both pointers valid
    // during the call.
    scriptEngine()->executeGlobalFunctionWithString(textOf(name).c_str(), textOf(text).c_str());
}

GAME_ENTRY(ulvo_nativePurgeCacheData)(JNIEnv*, jclass) {
    engine::Director::instance().purgeCachedData();
}

GAME_ENTRY(NetworkConnectivityListener_nativeUpdateNetworkStatus)(JNIEnv*, jclass, jstring type) {
    AppInformation::getInstance()->setNetworkType(networkTypeOf(textOf(type)));
}
