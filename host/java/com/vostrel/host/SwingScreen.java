package com.vostrel.host;

import java.awt.Rectangle;
import java.awt.Window;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Supplier;
import javax.swing.BorderFactory;
import javax.swing.JPanel;
import javax.swing.JProgressBar;
import javax.swing.JWindow;
import javax.swing.SwingUtilities;

/** Shows dialogs and indicators as small windows over the game's, which keeps running. */
final class SwingScreen extends Screen {
    /** By what each shows. For Swing's thread. */
    private final Map<Object, Window> windows = new HashMap<>();
    private int progressStyle;

    @Override
    void open(Dialog dialog) {
        show(dialog, () -> new DialogWindow(dialog));
    }

    @Override
    void close(Dialog dialog) {
        hide(dialog);
    }

    @Override
    public void showMessage(String title, String text) {
        // By its words, so that a failure in every frame does not bury the desktop.
        show(List.of(title, text),
                () -> new DialogWindow(new Dialog(title, text, null, List.of(Dialog.Button.OK))));
    }

    @Override
    public void showProgress(int style) {
        if (style == progressStyle)
            return;
        progressStyle = style;
        hide("progress");
        if (style != 0)
            show("progress", () -> indicator(style == 2));
    }

    @Override
    public void showLoading(boolean isShown) {
        if (isShown) {
            show("loading", () -> indicator(true));
        } else {
            hide("loading");
        }
    }

    private void show(Object key, Supplier<Window> maker) {
        int[] bounds = Desktop.windowBounds();
        var game = new Rectangle(bounds[0], bounds[1], bounds[2], bounds[3]);
        SwingUtilities.invokeLater(() -> {
            windows.values().removeIf(window -> !window.isDisplayable());
            if (windows.containsKey(key))
                return;
            Window window = maker.get();
            windows.put(key, window);
            window.pack();
            window.setLocation((int) game.getCenterX() - window.getWidth() / 2,
                    (int) game.getCenterY() - window.getHeight() / 2);
            window.setAlwaysOnTop(true);
            window.setVisible(true);
        });
    }

    private void hide(Object key) {
        SwingUtilities.invokeLater(() -> {
            Window window = windows.remove(key);
            if (window != null)
                window.dispose();
        });
    }

    private static Window indicator(boolean hasBackground) {
        var bar = new JProgressBar();
        bar.setIndeterminate(true);
        var panel = new JPanel();
        int margin = hasBackground ? 24 : 0;
        panel.setBorder(BorderFactory.createEmptyBorder(margin, margin, margin, margin));
        panel.add(bar);
        var window = new JWindow();
        window.add(panel);
        return window;
    }
}
