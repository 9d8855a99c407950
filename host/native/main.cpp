// Starts the JVM and hands it the command line. All the rest of the host is Java.

#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "natives.h"

namespace {

JNIEnv* startJava() {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    const std::string libraries = program.parent_path().parent_path() / "lib";
    std::string texts[] = {
        "-Djava.class.path=" + libraries + "/ulvo-host.jar",
        "-Djava.library.path=" + libraries,
        // The network libraries ignore SIGPIPE, which -Xcheck:jni would report.
        "-XX:+AllowUserSignalHandlers",
        // Little runs in Java, so a quick start is worth more than a fast peak.
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData",
    };
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});

    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data()};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&vm, &env, &arguments) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

/// Answers the exit status.
int runHost(std::span<char*> arguments) {
    JNIEnv* const env = startJava();
    jclass host = env ? env->FindClass("com/vostrel/host/Host") : nullptr;
    if (!host || !registerNatives(*env)) {
        std::fputs("ulvo-host: cannot start Java on ../lib/ulvo-host.jar\n", stderr);
        return EXIT_FAILURE;
    }

    const auto count = static_cast<jsize>(arguments.size());
    jobjectArray array = env->NewObjectArray(count, env->FindClass("[B"), nullptr);
    for (jsize i = 0; i < count; ++i) {
        jbyteArray argument = toByteArray(*env, arguments[i]);
        env->SetObjectArrayElement(array, i, argument);
        env->DeleteLocalRef(argument);
    }
    const jint status =
        env->CallStaticIntMethod(host, env->GetStaticMethodID(host, "run", "([[B)I"), array);
    if (!env->ExceptionCheck()) return status;
    env->ExceptionDescribe();
    return EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
    // The JVM adopts the environment's locale for the whole process. This one is a phone's: file
    // names in UTF-8, and a point for the decimal mark.
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

    // The GL thread. The JVM cannot guard the stack of a process's first thread.
    std::thread([=] {
        const int status = runHost({arguments + 1, arguments + count});
        // A phone ends the process without ceremony too. A full exit would take the libraries
        // away from under the JVM's threads; a quick one only lets the transfers tidy up.
        std::fflush(nullptr);
        std::quick_exit(status);
    }).join();
}
