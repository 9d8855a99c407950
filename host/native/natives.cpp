/*
 * Backs the native methods of the Java class Desktop with one Window, made on first use and kept
 * until the process ends. registerNatives() has to run before Java calls any of them. Java then
 * opens the window, makes the context, and only after that reads pixels or presents.
 */
#include "natives.h"

#include <GLES/gl.h>

#include <cstdio>
#include <string>

#include "window.h"

namespace {

Window& window() {
    static auto* const only = new Window;
    return *only;
}

// ThrowNew only leaves the exception pending until the native method returns to Java. The message
// is SDL's latest error, so no other SDL call should come between the failure and this.
void throwUnless(bool succeeded, JNIEnv* env) {
    if (!succeeded) env->ThrowNew(env->FindClass("java/io/IOException"), SDL_GetError());
}

void openWindow(JNIEnv* env, jclass, jint width, jint height, jboolean isHeadless) {
    throwUnless(window().open(width, height, isHeadless), env);
}

void makeContext(JNIEnv* env, jclass, jboolean waitsForDisplay) {
    throwUnless(window().makeContext(waitsForDisplay), env);
}

// The buffer must be a direct one with room for width * height * 4 bytes. GL writes the bottom row
// first.
void readPixels(JNIEnv* env, jclass, jint width, jint height, jobject buffer) {
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 env->GetDirectBufferAddress(buffer));
}

void present(JNIEnv*, jclass) {
    window().present();
}

// Null tells Java that no input is waiting.
jbyteArray nextInput(JNIEnv* env, jclass) {
    const auto line = window().nextInput();
    return line ? toByteArray(*env, *line) : nullptr;
}

jintArray windowBounds(JNIEnv* env, jclass) {
    const SDL_Rect bounds = window().getBounds();
    const jint values[] = {bounds.x, bounds.y, bounds.w, bounds.h};
    jintArray array = env->NewIntArray(4);
    if (array) env->SetIntArrayRegion(array, 0, 4, values);
    return array;
}

void print(JNIEnv* env, jclass, jbyteArray array) {
    const jsize length = env->GetArrayLength(array);
    std::string text(length, '\0');
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(text.data()));
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The cast drops the function's type, so the signature must agree with its parameters: "(IIZ)V"
// stands for jint, jint, jboolean and no result.
JNINativeMethod native(const char* name, const char* signature, auto* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature),
            reinterpret_cast<void*>(function)};
}

}  // namespace

bool registerNatives(JNIEnv& env) {
    const JNINativeMethod methods[] = {
        native("openWindow", "(IIZ)V", openWindow),
        native("makeContext", "(Z)V", makeContext),
        native("readPixels", "(IILjava/nio/ByteBuffer;)V", readPixels),
        native("present", "()V", present),
        native("nextInput", "()[B", nextInput),
        native("windowBounds", "()[I", windowBounds),
        native("print", "([B)V", print),
    };
    jclass desktop = env.FindClass("com/vostrel/host/Desktop");
    return desktop && env.RegisterNatives(desktop, methods, std::size(methods)) == JNI_OK;
}

// Answers a local reference, which a caller in a loop should delete, or null with a Java exception
// pending.
jbyteArray toByteArray(JNIEnv& env, std::string_view bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = env.NewByteArray(length);
    if (!array) return nullptr;
    env.SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}
