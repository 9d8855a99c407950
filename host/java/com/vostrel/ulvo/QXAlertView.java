package com.vostrel.ulvo;

import com.vostrel.host.Device;
import com.vostrel.host.Dialog;
import java.util.List;

/** Alerts, whose buttons call script handlers. */
final class QXAlertView {
    private QXAlertView() {}

    static void alert(String title, String message) {
        Device.trace("alert", title, message);
        show(title, message, Dialog.Button.OK);
    }

    static void alertWithOneButton(String title, String message, String button, int handler) {
        Device.trace("alertWithOneButton", title, message, button, handler);
        show(title, message, calling(button, handler));
    }

    static void alertWithTwoButton(String title, String message, String first, int firstHandler,
            String second, int secondHandler) {
        Device.trace(
                "alertWithTwoButton", title, message, first, firstHandler, second, secondHandler);
        show(title, message, calling(first, firstHandler), calling(second, secondHandler));
    }

    private static Dialog.Button calling(String title, int handler) {
        return new Dialog.Button(title, text -> ulvo.nativeExecuteFunctionByHandler(handler));
    }

    private static void show(String title, String message, Dialog.Button... buttons) {
        new Dialog(title, message, null, List.of(buttons)).show();
    }
}
