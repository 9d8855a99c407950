// The natives of the engine's Java renderer, which calls them on the GL thread.

#include <jni.h>

#include <algorithm>
#include <vector>

#include "engine/input/accelerometer.h"
#include "engine/input/input_method.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"
#include "platform/jni/values.h"
#include "shell/surface.h"

// The Java runtime looks natives up by this exact symbol, package and class included, so renaming
// either side alone breaks the link. `extern "C"` keeps the compiler from altering the name.
#define RENDERER_ENTRY(name) extern "C" JNIEXPORT void Java_com_vostrel_engine_Renderer_##name

namespace {

using engine::Application;
using engine::InputReceiver;
using engine::TouchDispatcher;

/// Valid until the next call.
std::span<const engine::Pointer> pointersOf(JNIEnv& env, jintArray ids, jfloatArray xs,
                                            jfloatArray ys) {
    if (!ids || !xs || !ys) return {};
    // One buffer serves all calls and is never freed. Resizing may move it, which is what ends the
    // life of an earlier span.
    static auto* const pointers = new std::vector<engine::Pointer>;
    // The shortest array decides: lengths 3, 3 and 2 give two pointers. Reading past the end of
    // any of them would raise a Java exception.
    const jsize count =
        std::min({env.GetArrayLength(ids), env.GetArrayLength(xs), env.GetArrayLength(ys)});
    pointers->resize(count);
    for (jsize i = 0; i < count; ++i) {
        engine::Pointer& pointer = (*pointers)[i];
        // Copies a single element straight into the pointer, so no array has to be released
        // afterwards.
        env.GetIntArrayRegion(ids, i, 1, &pointer.id);
        env.GetFloatArrayRegion(xs, i, 1, &pointer.position.x);
        env.GetFloatArrayRegion(ys, i, 1, &pointer.position.y);
    }
    return *pointers;
}

}  // namespace

RENDERER_ENTRY(nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    surfaceCreated(width, height);
}

RENDERER_ENTRY(nativeRender)(JNIEnv*, jclass, jlong nanoseconds) {
    // The time is passed on in nanoseconds, unlike that of `nativeOnAcceleration`.
    engine::Director::instance().mainLoop(nanoseconds);
}

RENDERER_ENTRY(nativeOnPause)(JNIEnv*, jclass) {
    // With no current application the event is dropped; the same goes for resuming.
    if (Application* const application = Application::current()) application->enterBackground();
}

RENDERER_ENTRY(nativeOnResume)(JNIEnv*, jclass) {
    if (Application* const application = Application::current()) application->enterForeground();
}

RENDERER_ENTRY(nativeTouchesBegin)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    // Presses and lifts bring one pointer each, whereas moves and cancels come as parallel arrays
    // with one entry per pointer.
    TouchDispatcher::instance().press({id, {x, y}});
}

RENDERER_ENTRY(nativeTouchesEnd)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    TouchDispatcher::instance().lift({id, {x, y}});
}

RENDERER_ENTRY(nativeTouchesMove)
(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // The span looks into the shared buffer, which the next move or cancel overwrites, so the
    // dispatcher must not hold on to it.
    TouchDispatcher::instance().move(pointersOf(*env, ids, xs, ys));
}

RENDERER_ENTRY(nativeTouchesCancel)
(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    TouchDispatcher::instance().cancel(pointersOf(*env, ids, xs, ys));
}

RENDERER_ENTRY(nativeInsertText)(JNIEnv*, jclass, jstring text) {
    InputReceiver* const receiver = InputReceiver::attached();
    // Text that cannot be converted arrives as an empty string. Without an attached receiver
    // nothing is converted at all.
    if (receiver) receiver->insertText(platform::jni::toText(text).value_or(""));
}

RENDERER_ENTRY(nativeDeleteBackward)(JNIEnv*, jclass) {
    if (InputReceiver* const receiver = InputReceiver::attached()) receiver->deleteBackward();
}

RENDERER_ENTRY(nativeOnAcceleration)
(JNIEnv*, jclass, jdouble x, jdouble y, jdouble z, jlong nanoseconds) {
    // Converts to seconds: 1500000000 becomes 1.5.
    engine::Accelerometer::instance().deliver({x, y, z, static_cast<double>(nanoseconds) / 1e9});
}
