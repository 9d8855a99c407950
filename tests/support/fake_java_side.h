#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/java_side.h"

namespace support {

/// Stands in for Java in the tests that need no JVM: a package in memory, and a record of calls.
class FakeJavaSide : public platform::JavaSide {
public:
    using Call = std::vector<std::string>;  ///< The method's name, then its arguments.

    /// The fake of this process, installed on first use.
    static FakeJavaSide& instance();

    std::string getWritablePath() override;
    std::string getPackagePath() override { return packagePath; }
    std::optional<Bytes> getFileDataFromAPK(std::string_view name) override;
    /// Draws a white block, half the font size wide for each byte, in the box's top-left corner.
    std::optional<platform::TextBitmap> renderText(const platform::TextRequest& request) override;
    void showMessageBox(std::string_view title, std::string_view text) override;
    void setKeyboardShown(bool isShown) override;
    void setAccelerometerEnabled(bool isEnabled) override { isAccelerometerEnabled = isEnabled; }
    void setAnimationInterval(double seconds) override;
    void sound(std::string_view command, std::string_view path, bool loop) override;

    std::optional<std::string> doPlatformAction(std::string_view json) override;
    std::optional<std::string> getUUID() override { return uuid; }
    void showProgress(int style) override;
    void alert(std::string_view title, std::string_view message) override;
    void alertWithOneButton(std::string_view title, std::string_view message,
                            const platform::DialogButton& button) override;
    void alertWithTwoButton(std::string_view title, std::string_view message,
                            const platform::DialogButton& first,
                            const platform::DialogButton& second) override;
    void showInputBox(const platform::InputBoxRequest& request) override;

    /// The arguments of each call of one method, oldest first.
    std::vector<Call> callsOf(std::string_view method) const;

    std::map<std::string, std::string, std::less<>> package;        ///< Contents by name.
    std::map<std::string, std::string, std::less<>> actionAnswers;  ///< By request.
    std::string packagePath;
    std::optional<std::string> uuid = "test-device";

    std::vector<Call> calls;
    std::vector<platform::TextRequest> textRequests;
    std::vector<platform::InputBoxRequest> inputBoxes;
    bool isAccelerometerEnabled = false;

private:
    void record(std::initializer_list<std::string_view> call);
};

}  // namespace support
