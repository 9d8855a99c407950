/*
 * Takes the place of the Java side: it answers from tables that a test fills and keeps what it was
 * asked for later checks. Requests for dialogs, sound, the keyboard and platform actions go
 * through `record` into `calls`, with the method's name first, and `callsOf` picks them out again.
 */
#include "support/fake_java_side.h"

#include <algorithm>

#include "platform/log.h"
#include "support/files.h"

namespace support {

FakeJavaSide& FakeJavaSide::instance() {
    static FakeJavaSide* const fake = [] {
        auto side = std::make_unique<FakeJavaSide>();
        // The pointer has to be taken before the move, which empties `side`. The platform owns the
        // fake from then on, so this reference is good only while it stays installed.
        FakeJavaSide* const installed = side.get();
        platform::installJavaSide(std::move(side));
        return installed;
    }();
    return *fake;
}

std::string FakeJavaSide::getWritablePath() {
    return scratchFolder();
}

std::optional<Bytes> FakeJavaSide::getFileDataFromAPK(std::string_view name) {
    const auto found = package.find(name);
    // A missing entry gives no value, which is not the same as an empty file.
    if (found == package.end()) return {};
    return toBytes(found->second);
}

std::optional<platform::TextBitmap> FakeJavaSide::renderText(const platform::TextRequest& request) {
    constexpr long maxSide = 2048;
    // Kept before the limits are checked, so that refused requests are listed too.
    textRequests.push_back(request);
    // Each byte counts as half the font size: "abcd" at size 20 is 40 wide. Empty text without a
    // requested width comes to 0 and is refused below.
    const long textWidth = static_cast<long>(request.text.size()) * request.fontSize / 2;
    const long width = request.width > 0 ? request.width : textWidth;
    const long height = request.height > 0 ? request.height : request.fontSize;
    if (request.fontSize < 1 || width < 1 || width > maxSide || height > maxSide) return {};

    // The picture starts out transparent, and the text becomes a solid white block in its top left
    // corner. Both `min` calls keep the block inside a picture smaller than the text.
    Bytes pixels(width * height * 4);
    for (long row = 0; row < std::min<long>(height, request.fontSize); ++row) {
        std::fill_n(pixels.begin() + row * width * 4, std::min(width, textWidth) * 4, 255);
    }
    return platform::TextBitmap{static_cast<int>(width), static_cast<int>(height), pixels};
}

void FakeJavaSide::showMessageBox(std::string_view title, std::string_view text) {
    record({"messageBox", title, text});
}

void FakeJavaSide::setKeyboardShown(bool isShown) {
    record({"keyboard", isShown ? "true" : "false"});
}

void FakeJavaSide::setAnimationInterval(double seconds) {
    // Four decimals give a fixed text to compare with, such as "0.0167" for 1/60.
    record({"animationInterval", platform::format("%.4f", seconds)});
}

void FakeJavaSide::sound(std::string_view command, std::string_view path, bool loop) {
    record({"sound", command, path, loop ? "true" : "false"});
}

std::optional<std::string> FakeJavaSide::doPlatformAction(std::string_view json) {
    record({"doPlatformAction", json});
    // The JSON has to match character for character, including the order of its keys. An action
    // without an answer is still recorded.
    const auto found = actionAnswers.find(json);
    if (found == actionAnswers.end()) return {};
    return found->second;
}

void FakeJavaSide::showProgress(int style) {
    record({"showProgress", std::to_string(style)});
}

void FakeJavaSide::alert(std::string_view title, std::string_view message) {
    record({"alert", title, message});
}

void FakeJavaSide::alertWithOneButton(std::string_view title, std::string_view message,
                                      const platform::DialogButton& button) {
    record({"alertWithOneButton", title, message, button.title, std::to_string(button.handler)});
}

void FakeJavaSide::alertWithTwoButton(std::string_view title, std::string_view message,
                                      const platform::DialogButton& first,
                                      const platform::DialogButton& second) {
    record({"alertWithTwoButton", title, message, first.title, std::to_string(first.handler),
            second.title, std::to_string(second.handler)});
}

void FakeJavaSide::showInputBox(const platform::InputBoxRequest& request) {
    record({"inputBox", request.title, request.message});
    // The record holds only title and message; the whole request is kept here.
    inputBoxes.push_back(request);
}

std::vector<FakeJavaSide::Call> FakeJavaSide::callsOf(std::string_view method) const {
    std::vector<Call> matching;
    for (const Call& call : calls) {
        // Leaves out the method's name, so a caller finds the first argument at index 0.
        if (call.front() == method) matching.emplace_back(call.begin() + 1, call.end());
    }
    return matching;
}

void FakeJavaSide::record(std::initializer_list<std::string_view> call) {
    // Copies the text into strings, because the views may point to temporaries of the calling
    // statement, such as the result of `std::to_string`.
    calls.emplace_back(call.begin(), call.end());
}

}  // namespace support
