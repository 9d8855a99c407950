#pragma once

#include <array>

#include "platform/jni/values.h"

namespace platform::jni {

/// The arguments of one call, with the Java strings made for them.
template <std::size_t count>
class Arguments {
public:
    explicit Arguments(const auto&... arguments) { (add(arguments), ...); }

    const jvalue* data() const { return values.data(); }
    bool isComplete() const { return !lacksText; }

private:
    void add(bool value) { values[used++].z = value; }
    void add(int value) { values[used++].i = value; }
    void add(double value) { values[used++].d = value; }
    void add(jobject value) { values[used++].l = value; }
    void add(std::string_view text) {
        texts[used] = toJava(text);
        lacksText |= !texts[used];
        add(texts[used].get());
    }

    std::array<jvalue, count> values{};
    std::array<Local<jstring>, count> texts;
    std::size_t used = 0;
    bool lacksText = false;
};

/// A Java method, looked up once: keep it in a static. When it is missing or throws, that is
/// logged, and the call does nothing and answers null.
class Method {
public:
    enum Kind { ofClass, ofInstance };

    Method(Kind kind, const char* className, const char* name, const char* signature);

    void call(const auto&... arguments) const {
        invoke(&JNIEnv::CallStaticVoidMethodA, type, arguments...);
    }
    void callOn(jobject instance, const auto&... arguments) const {
        invoke(&JNIEnv::CallVoidMethodA, instance, arguments...);
    }
    std::optional<std::string> callForText(const auto&... arguments) const {
        const auto answer = invoke(&JNIEnv::CallStaticObjectMethodA, type, arguments...);
        return toText(static_cast<jstring>(answer.get()));
    }
    std::optional<Bytes> callForBytes(const auto&... arguments) const {
        const auto answer = invoke(&JNIEnv::CallStaticObjectMethodA, type, arguments...);
        return toBytes(static_cast<jbyteArray>(answer.get()));
    }
    Local<jobject> construct() const { return invoke(&JNIEnv::NewObjectA, type); }

private:
    template <class Result, class Target>
    Local<jobject> invoke(Result (JNIEnv::*function)(Target, jmethodID, const jvalue*),
                          Target target, const auto&... arguments) const {
        if (!id || !target) return nullptr;
        const Arguments<sizeof...(arguments)> values(arguments...);
        if (!values.isComplete()) return nullptr;

        jobject answer = nullptr;
        if constexpr (std::is_void_v<Result>) {
            (env().*function)(target, id, values.data());
        } else {
            answer = (env().*function)(target, id, values.data());
        }
        return Local<jobject>(clearException(name) ? nullptr : answer);
    }

    const char* name;
    jclass type = nullptr;  ///< A global reference, never given back: it keeps `id` valid.
    jmethodID id = nullptr;
};

}  // namespace platform::jni
