package com.vostrel.host;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.List;
import java.util.function.Consumer;

/** An alert or an input box, open until one of its buttons is pressed. For the GL thread. */
public final class Dialog {
    /** The action gets the text of the dialog's field. */
    public record Button(String title, Consumer<String> action) {
        public static final Button OK = new Button("OK", text -> {});
    }

    /** The numbers are the constants that scripts know from `QXInputBox`. */
    public record Field(String text, String placeholder, int style, int keyboardType, int alignment,
            int fontSize) {}

    private static final Deque<Dialog> open = new ArrayDeque<>();

    final String title;
    final String message;
    /** Null for an alert. */
    final Field field;
    final List<Button> buttons;

    public Dialog(String title, String message, Field field, List<Button> buttons) {
        this.title = title;
        this.message = message;
        this.field = field;
        this.buttons = buttons;
    }

    public void show() {
        open.push(this);
        Device.screen().open(this);
    }

    static boolean isAnyOpen() {
        return !open.isEmpty();
    }

    /** Buttons count from 1. A null text leaves the field as it was shown. */
    static void pressInNewest(int number, String text) {
        Dialog newest = open.peek();
        if (newest == null)
            throw Failure.of("no alert or input box is open");
        if (number < 1 || number > newest.buttons.size()) {
            throw Failure.of("the dialog '" + newest.title + "' has no button " + number);
        }
        if (text == null && newest.field != null)
            text = newest.field.text;
        newest.press(newest.buttons.get(number - 1), text);
    }

    void press(Button button, String text) {
        if (!open.remove(this))
            return;
        Device.screen().close(this);
        button.action.accept(text);
    }
}
