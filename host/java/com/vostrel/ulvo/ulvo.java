package com.vostrel.ulvo;

import com.vostrel.host.Device;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The game's activity. Its natives are for the GL thread. */
public final class ulvo {
    private ulvo() {}

    public static native void nativeExecuteFunctionByHandler(int handler);
    public static native void nativeExecuteFunctionByHandlerWithString(int handler, String text);
    public static native void nativeExecuteGlobalFunction(String name);
    public static native void nativeExecuteGlobalFunctionWithString(String name, String text);
    public static native void nativePurgeCacheData();

    static String doPlatformAction(String json) {
        Device.trace("doPlatformAction", json);
        switch (member(json, "action")) {
            case "BasePlatformToolGetExternalStoragePath":
                Path external = Device.options().external;
                return external == null ? "" : external.toString();
            case "BasePlatformToolShowLoading":
                Device.screen().showLoading(member(json, "style").matches("[12]"));
                return "";
            case "HostContinue":
                Device.signalContinue();
                return "";
            default:
                // The vendors' services, the distribution channel among them, are on phones only.
                return "NOT FOUND";
        }
    }

    /** 0 hides the busy indicator, 1 shows it, and 2 shows it on a background. */
    static void showProgress(int style) {
        Device.trace("showProgress", style);
        Device.screen().showProgress(style);
    }

    /** The word or number that a request gives for a name; empty when there is none. */
    private static String member(String json, String name) {
        Matcher found = Pattern.compile('"' + name + "\"\\s*:\\s*\"?([^\",}\\s]*)").matcher(json);
        return found.find() ? found.group(1) : "";
    }
}
