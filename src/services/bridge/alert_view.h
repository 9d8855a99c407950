#pragma once

#include <string>

#include "platform/java_side.h"

/// Alerts of the Java side. A handler is the id under which the binding keeps a script function,
/// which the Java side calls back when its button is pressed.
class QXAlertView {
public:
    static void alert(const std::string& title, const std::string& message) {
        platform::java().alert(title, message);
    }

    static void alertWithOneButton(const std::string& title, const std::string& message,
                                   const std::string& button, int handler) {
        platform::java().alertWithOneButton(title, message, {button, handler});
    }

    static void alertWithTwoButton(const std::string& title, const std::string& message,
                                   const std::string& button1, int handler1,
                                   const std::string& button2, int handler2) {
        platform::java().alertWithTwoButton(title, message, {button1, handler1},
                                            {button2, handler2});
    }
};
