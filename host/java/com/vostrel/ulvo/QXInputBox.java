package com.vostrel.ulvo;

import com.vostrel.host.Device;
import com.vostrel.host.Dialog;
import java.util.ArrayList;
import java.util.List;

/** A dialog with a text field, whose buttons pass the text to script handlers. */
final class QXInputBox {
    private final List<Dialog.Button> buttons = new ArrayList<>();
    private String title = "";
    private String message = "";
    private String text = "";
    private String placeHolder = "";
    private int style;
    private int keyboardType;
    private int textAlignment;
    private int fontSize;

    void setTitle(String value) {
        title = value;
    }

    void setMessage(String value) {
        message = value;
    }

    void setText(String value) {
        text = value;
    }

    void setPlaceHolder(String value) {
        placeHolder = value;
    }

    void setStyle(int value) {
        style = value;
    }

    void setKeyboardType(int value) {
        keyboardType = value;
    }

    void setTextAlignment(int value) {
        textAlignment = value;
    }

    void setFontSize(int value) {
        fontSize = value;
    }

    void addButton(String label, int handler) {
        buttons.add(new Dialog.Button(
                label, typed -> ulvo.nativeExecuteFunctionByHandlerWithString(handler, typed)));
    }

    void show() {
        Device.trace("inputBox", title, message);
        var field =
                new Dialog.Field(text, placeHolder, style, keyboardType, textAlignment, fontSize);
        new Dialog(title, message, field, buttons.isEmpty() ? List.of(Dialog.Button.OK) : buttons)
                .show();
    }
}
