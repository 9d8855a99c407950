#pragma once

#include <jni.h>

namespace platform::jni {

/// Makes the classes of this VM the Java side.
void connect(JavaVM* vm);

}  // namespace platform::jni
