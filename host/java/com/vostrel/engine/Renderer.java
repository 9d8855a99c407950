package com.vostrel.engine;

/** The engine's entries, all for the GL thread. Points are frame pixels, y down. */
public final class Renderer {
    private static long frameNanoseconds = 1_000_000_000 / 60;
    private static boolean isAccelerometerEnabled;

    private Renderer() {}

    /** The first call launches the game; a later one says that the GL context is a new one. */
    public static native void nativeInit(int width, int height);
    public static native void nativeRender(long nanoseconds);
    public static native void nativeOnPause();
    public static native void nativeOnResume();

    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();

    private static native void nativeOnAcceleration(double x, double y, double z, long nanoseconds);

    public static void onSensorChanged(double x, double y, double z, long nanoseconds) {
        if (isAccelerometerEnabled)
            nativeOnAcceleration(x, y, z, nanoseconds);
    }

    /** How often the game wants to be drawn. */
    public static long getFrameNanoseconds() {
        return frameNanoseconds;
    }

    static void setAnimationInterval(double seconds) {
        frameNanoseconds = Math.round(seconds * 1e9);
    }

    static void setAccelerometerEnabled(boolean isEnabled) {
        isAccelerometerEnabled = isEnabled;
    }
}
