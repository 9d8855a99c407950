#pragma once

#include <jni.h>

#include <string_view>

/// Gives the class `com.vostrel.host.Desktop` its native methods.
bool registerNatives(JNIEnv& env);

/// Texts cross as UTF-8 bytes, which Java decodes.
jbyteArray toByteArray(JNIEnv& env, std::string_view bytes);
