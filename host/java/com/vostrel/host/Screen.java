package com.vostrel.host;

/** What the system shows over the game. This one, for a headless run, shows nothing. */
public class Screen {
    void open(Dialog dialog) {}

    void close(Dialog dialog) {}

    public void showMessage(String title, String text) {}

    /** The scripts' busy indicator: 0 hides it, and 2 gives it a background. */
    public void showProgress(int style) {}

    /** The indicator of a texture reload, which comes and goes apart from the scripts' own. */
    public void showLoading(boolean isShown) {}
}
