package com.vostrel.engine;

import com.vostrel.host.Device;
import java.io.IOException;
import java.io.InputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/** What the engine asks of the application that it runs in. */
public final class Activity {
    private Activity() {}

    static String getWritablePath() {
        return Device.options().data + "/";
    }

    static String getPackagePath() {
        return Device.applicationPackage().getName();
    }

    /** Null for a file that is not among the package's assets. */
    static byte[] GetFileDataFromAPK(String name) throws IOException {
        ZipFile archive = Device.applicationPackage();
        ZipEntry entry = archive.getEntry("assets/" + name);
        if (entry == null || entry.isDirectory())
            return null;
        try (InputStream content = archive.getInputStream(entry)) {
            return content.readAllBytes();
        }
    }

    static void showMessageBox(String title, String text) {
        Device.trace("messageBox", title, text);
        Device.screen().showMessage(title, text);
    }

    /** A desktop's keyboard is always there. */
    static void setKeyboardShown(boolean isShown) {
        Device.trace("keyboard", isShown);
    }
}
