#pragma once

#include <jni.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/bytes.h"

namespace platform::jni {

/// Keeps the VM for every later call.
void setJavaVM(JavaVM* vm);
/// This thread's environment. Java is only ever called from a thread that Java called us on.
JNIEnv& env();

struct DeleteLocalReference {
    void operator()(jobject object) const { env().DeleteLocalRef(object); }
};

/// Owns a local reference: `Local<jstring>`. One frame may make any number of Java calls, and the
/// VM's table of these is small.
template <class Reference>
using Local = std::unique_ptr<std::remove_pointer_t<Reference>, DeleteLocalReference>;

/// Logs and clears the pending exception, and answers whether there was one.
bool clearException(const char* during);

// Texts go by way of UTF-16: JNI's own "UTF" functions speak a dialect without four-byte
// sequences, and a checking VM aborts on invalid bytes.

/// Null when Java has no room for it.
Local<jstring> toJava(std::string_view text);
/// Nothing for null.
std::optional<std::string> toText(jstring text);
std::optional<Bytes> toBytes(jbyteArray array);

}  // namespace platform::jni
