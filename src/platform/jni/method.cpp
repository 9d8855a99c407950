#include "platform/jni/method.h"

namespace platform::jni {

Method::Method(Kind kind, const char* className, const char* name, const char* signature)
    : name(name) {
    const Local<jclass> found(env().FindClass(className));
    if (clearException(name)) return;
    id = kind == ofClass ? env().GetStaticMethodID(found.get(), name, signature)
                         : env().GetMethodID(found.get(), name, signature);
    if (clearException(name)) return;
    type = static_cast<jclass>(env().NewGlobalRef(found.get()));
}

}  // namespace platform::jni
