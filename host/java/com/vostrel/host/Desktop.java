package com.vostrel.host;

import java.io.IOException;
import java.nio.ByteBuffer;

/** What Java cannot do itself, from host/native. For the GL thread. Texts are UTF-8. */
final class Desktop {
    private Desktop() {}

    static native void openWindow(int width, int height, boolean isHeadless) throws IOException;
    /** Replaces the GL context. */
    static native void makeContext(boolean waitsForDisplay) throws IOException;
    /** Fills a direct buffer with RGBA, bottom row first. */
    static native void readPixels(int width, int height, ByteBuffer pixels);
    static native void present();

    /** The next thing that the player did, as a play line or "quit"; null when there is none. */
    static native byte[] nextInput();
    /** x, y, width and height on the screen. */
    static native int[] windowBounds();

    /** Writes to C's standard output, and so stays in order with what scripts print. */
    static native void print(byte[] text);
}
