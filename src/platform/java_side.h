#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace platform {

struct TextRequest {
    std::string text;
    std::string fontName;
    int fontSize = 0;  ///< In pixels, like the box.
    int width = 0;     ///< Lines wrap at it; 0 fits the text.
    int height = 0;    ///< 0 fits the text.
    /// High hexadecimal digit: 1 top, 2 bottom, 3 middle. Low digit: 1 left, 2 right, 3 centre.
    int alignment = 0x33;
};

/// White text on transparency: premultiplied RGBA, top row first.
struct TextBitmap {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

struct DialogButton {
    std::string title;
    int handler = 0;  ///< The script function that the Java side calls back.
};

struct InputBoxRequest {
    std::string title;
    std::string message;
    std::string text;
    std::string placeholder;
    int style = 0;
    int keyboardType = 0;
    int textAlignment = 0;
    int fontSize = 0;
    std::vector<DialogButton> buttons;
};

/// Everything the library asks of Java, in UTF-8 and on the GL thread. The bodies here are what a
/// Java side that lacks the method answers; tests override those they watch.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    // The engine's classes.

    /// The folder for our own files, ending with '/'.
    virtual std::string getWritablePath() { return {}; }
    /// The application package, a zip archive.
    virtual std::string getPackagePath() { return {}; }
    /// The package's entry "assets/" + name.
    virtual std::optional<Bytes> getFileDataFromAPK(std::string_view /*name*/) { return {}; }
    virtual std::optional<TextBitmap> renderText(const TextRequest&) { return {}; }
    virtual void showMessageBox(std::string_view /*title*/, std::string_view /*text*/) {}
    virtual void setKeyboardShown(bool) {}
    virtual void setAccelerometerEnabled(bool) {}
    virtual void setAnimationInterval(double /*seconds*/) {}
    /// `command` is the name of an operation of `engine::Sound`.
    virtual void sound(std::string_view /*command*/, std::string_view /*path*/, bool /*loop*/) {}

    // The game's classes.

    virtual std::optional<std::string> doPlatformAction(std::string_view /*json*/) { return {}; }
    virtual std::optional<std::string> getUUID() { return {}; }
    virtual void showProgress(int /*style*/) {}
    virtual void alert(std::string_view /*title*/, std::string_view /*message*/) {}
    virtual void alertWithOneButton(std::string_view /*title*/, std::string_view /*message*/,
                                    const DialogButton&) {}
    virtual void alertWithTwoButton(std::string_view /*title*/, std::string_view /*message*/,
                                    const DialogButton&, const DialogButton&) {}
    virtual void showInputBox(const InputBoxRequest&) {}
};

/// The Java side in force: one that lacks every method, until another is installed.
JavaSide& java();
void installJavaSide(std::unique_ptr<JavaSide> side);

}  // namespace platform
