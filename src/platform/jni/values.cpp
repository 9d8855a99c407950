#include "platform/jni/values.h"

#include <limits>

#include "platform/log.h"
#include "platform/utf16.h"

namespace platform::jni {
namespace {

JavaVM* javaVM = nullptr;

std::string describe(jthrowable exception) {
    const Local<jclass> type(env().GetObjectClass(exception));
    jmethodID toString = env().GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    const Local<jstring> text(
        static_cast<jstring>(env().CallObjectMethodA(exception, toString, nullptr)));
    env().ExceptionClear();
    return toText(text.get()).value_or("an exception");
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    javaVM = vm;
}

JNIEnv& env() {
    void* current = nullptr;
    javaVM->GetEnv(&current, JNI_VERSION_1_4);
    return *static_cast<JNIEnv*>(current);
}

bool clearException(const char* during) {
    if (!env().ExceptionCheck()) return false;
    const Local<jthrowable> exception(env().ExceptionOccurred());
    env().ExceptionClear();
    log("Java call %s failed: %s", during, describe(exception.get()).c_str());
    return true;
}

Local<jstring> toJava(std::string_view text) {
    if (text.size() > std::numeric_limits<jsize>::max() / sizeof(jchar)) return nullptr;
    const std::u16string units = toUtf16(text);
    Local<jstring> string(env().NewString(reinterpret_cast<const jchar*>(units.data()),
                                          static_cast<jsize>(units.size())));
    clearException("NewString");
    return string;
}

std::optional<std::string> toText(jstring text) {
    if (!text) return {};
    const jsize length = env().GetStringLength(text);
    std::u16string units(length, u'\0');
    env().GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

std::optional<Bytes> toBytes(jbyteArray array) {
    if (!array) return {};
    const jsize length = env().GetArrayLength(array);
    Bytes bytes(length);
    env().GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

}  // namespace platform::jni
