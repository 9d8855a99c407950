#include "platform/jni/jni_java_side.h"

#include "platform/java_side.h"
#include "platform/jni/method.h"

// Spelled out, the signatures would hide how many texts each takes.
#define TEXT "Ljava/lang/String;"

namespace platform::jni {
namespace {

constexpr const char* engineActivity = "com/vostrel/engine/Activity";
constexpr const char* renderer = "com/vostrel/engine/Renderer";
constexpr const char* textBitmaps = "com/vostrel/engine/TextBitmaps";
constexpr const char* soundPlayer = "com/vostrel/engine/SoundPlayer";
constexpr const char* gameActivity = "com/vostrel/ulvo/ulvo";
constexpr const char* deviceId = "com/vostrel/ulvo/uuid";
constexpr const char* alertView = "com/vostrel/ulvo/QXAlertView";

Method staticMethod(const char* className, const char* name, const char* signature) {
    return {Method::ofClass, className, name, signature};
}

Method inputBoxMethod(const char* name, const char* signature) {
    return {Method::ofInstance, "com/vostrel/ulvo/QXInputBox", name, signature};
}

class JniJavaSide final : public JavaSide {
public:
    std::string getWritablePath() override {
        static const auto method = staticMethod(engineActivity, "getWritablePath", "()" TEXT);
        return method.callForText().value_or("");
    }

    std::string getPackagePath() override {
        static const auto method = staticMethod(engineActivity, "getPackagePath", "()" TEXT);
        return method.callForText().value_or("");
    }

    std::optional<Bytes> getFileDataFromAPK(std::string_view name) override {
        static const auto method =
            staticMethod(engineActivity, "GetFileDataFromAPK", "(" TEXT ")[B");
        return method.callForBytes(name);
    }

    std::optional<TextBitmap> renderText(const TextRequest& request) override {
        static const auto method = staticMethod(textBitmaps, "render", "(" TEXT TEXT "IIII[I)[B");
        const Local<jintArray> sizeOut(env().NewIntArray(2));
        if (clearException("NewIntArray")) return {};
        auto pixels =
            method.callForBytes(request.text, request.fontName, request.fontSize, request.width,
                                request.height, request.alignment, sizeOut.get());
        std::array<jint, 2> size{};
        env().GetIntArrayRegion(sizeOut.get(), 0, 2, size.data());
        const auto [width, height] = size;
        if (!pixels || width < 1 || height < 1) return {};
        if (pixels->size() != std::uint64_t{4} * width * height) return {};
        return TextBitmap{width, height, std::move(*pixels)};
    }

    void showMessageBox(std::string_view title, std::string_view text) override {
        static const auto method =
            staticMethod(engineActivity, "showMessageBox", "(" TEXT TEXT ")V");
        method.call(title, text);
    }

    void setKeyboardShown(bool isShown) override {
        static const auto method = staticMethod(engineActivity, "setKeyboardShown", "(Z)V");
        method.call(isShown);
    }

    void setAccelerometerEnabled(bool isEnabled) override {
        static const auto method = staticMethod(renderer, "setAccelerometerEnabled", "(Z)V");
        method.call(isEnabled);
    }

    void setAnimationInterval(double seconds) override {
        static const auto method = staticMethod(renderer, "setAnimationInterval", "(D)V");
        method.call(seconds);
    }

    void sound(std::string_view command, std::string_view path, bool loop) override {
        static const auto method = staticMethod(soundPlayer, "perform", "(" TEXT TEXT "Z)V");
        method.call(command, path, loop);
    }

    std::optional<std::string> doPlatformAction(std::string_view json) override {
        static const auto method =
            staticMethod(gameActivity, "doPlatformAction", "(" TEXT ")" TEXT);
        return method.callForText(json);
    }

    std::optional<std::string> getUUID() override {
        static const auto method = staticMethod(deviceId, "getUUID", "()" TEXT);
        return method.callForText();
    }

    void showProgress(int style) override {
        static const auto method = staticMethod(gameActivity, "showProgress", "(I)V");
        method.call(style);
    }

    void alert(std::string_view title, std::string_view message) override {
        static const auto method = staticMethod(alertView, "alert", "(" TEXT TEXT ")V");
        method.call(title, message);
    }

    void alertWithOneButton(std::string_view title, std::string_view message,
                            const DialogButton& button) override {
        static const auto method =
            staticMethod(alertView, "alertWithOneButton", "(" TEXT TEXT TEXT "I)V");
        method.call(title, message, button.title, button.handler);
    }

    void alertWithTwoButton(std::string_view title, std::string_view message,
                            const DialogButton& first, const DialogButton& second) override {
        static const auto method =
            staticMethod(alertView, "alertWithTwoButton", "(" TEXT TEXT TEXT "I" TEXT "I)V");
        method.call(title, message, first.title, first.handler, second.title, second.handler);
    }

    void showInputBox(const InputBoxRequest& request) override {
        static const auto constructor = inputBoxMethod("<init>", "()V");
        static const auto setTitle = inputBoxMethod("setTitle", "(" TEXT ")V");
        static const auto setMessage = inputBoxMethod("setMessage", "(" TEXT ")V");
        static const auto setText = inputBoxMethod("setText", "(" TEXT ")V");
        static const auto setPlaceHolder = inputBoxMethod("setPlaceHolder", "(" TEXT ")V");
        static const auto setStyle = inputBoxMethod("setStyle", "(I)V");
        static const auto setKeyboardType = inputBoxMethod("setKeyboardType", "(I)V");
        static const auto setTextAlignment = inputBoxMethod("setTextAlignment", "(I)V");
        static const auto setFontSize = inputBoxMethod("setFontSize", "(I)V");
        static const auto addButton = inputBoxMethod("addButton", "(" TEXT "I)V");
        static const auto show = inputBoxMethod("show", "()V");

        const Local<jobject> box = constructor.construct();
        setTitle.callOn(box.get(), request.title);
        setMessage.callOn(box.get(), request.message);
        setText.callOn(box.get(), request.text);
        setPlaceHolder.callOn(box.get(), request.placeholder);
        setStyle.callOn(box.get(), request.style);
        setKeyboardType.callOn(box.get(), request.keyboardType);
        setTextAlignment.callOn(box.get(), request.textAlignment);
        setFontSize.callOn(box.get(), request.fontSize);
        for (const DialogButton& button : request.buttons) {
            addButton.callOn(box.get(), button.title, button.handler);
        }
        show.callOn(box.get());
    }
};

}  // namespace

void connect(JavaVM* vm) {
    setJavaVM(vm);
    installJavaSide(std::make_unique<JniJavaSide>());
}

}  // namespace platform::jni
