package com.vostrel.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.nio.file.Files;
import java.util.Queue;
import java.util.StringJoiner;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.zip.ZipFile;

/** The phone, as the engine's and the game's classes see it. */
public final class Device {
    private static final Queue<Runnable> glThreadTasks = new ConcurrentLinkedQueue<>();
    private static Options options;
    private static ZipFile applicationPackage;
    private static Screen screen;
    private static int continueSignals;

    private Device() {}

    static void switchOn(Options chosen) {
        options = chosen;
        try {
            applicationPackage = new ZipFile(options.game.toAbsolutePath().toFile());
        } catch (IOException problem) {
            throw Failure.cannot("open the package " + options.game, problem);
        }
        try {
            if (!Files.isDirectory(options.data))
                Files.createDirectories(options.data);
        } catch (IOException problem) {
            throw Failure.cannot("make the data folder " + options.data, problem);
        }
        if (options.isHeadless)
            System.setProperty("java.awt.headless", "true");
        screen = options.isHeadless ? new Screen() : new SwingScreen();
    }

    public static Options options() {
        return options;
    }

    public static ZipFile applicationPackage() {
        return applicationPackage;
    }

    public static Screen screen() {
        return screen;
    }

    /** Headless, prints a call that the player would have noticed: its name, then its arguments. */
    public static void trace(Object... call) {
        if (!options.isHeadless)
            return;
        var line = new StringJoiner(",", "[java] [", "]\n");
        for (Object part : call) {
            line.add(part instanceof String text ? quoted(text) : part.toString());
        }
        Desktop.print(line.toString().getBytes(UTF_8));
    }

    public static void warn(String message) {
        System.err.println("ulvo-host: " + message);
    }

    /** Lets one `wait` of the play file end, even one that has not begun yet. */
    public static void signalContinue() {
        ++continueSignals;
    }

    static boolean takeContinueSignal() {
        if (continueSignals == 0)
            return false;
        --continueSignals;
        return true;
    }

    /** From any thread. The task runs before the next frame. */
    static void runOnGlThread(Runnable task) {
        glThreadTasks.add(task);
    }

    static void runGlThreadTasks() {
        for (Runnable task; (task = glThreadTasks.poll()) != null;) task.run();
    }

    private static String quoted(String text) {
        var json = new StringBuilder("\"");
        for (char character : text.toCharArray()) {
            int shortEscape = "\"\\\n\r\t".indexOf(character);
            if (shortEscape >= 0) {
                json.append('\\').append("\"\\nrt".charAt(shortEscape));
            } else if (character < ' ' || "\u0085\u2028\u2029".indexOf(character) >= 0) {
                // Those three end a line too, for some readers.
                json.append(String.format("\\u%04x", (int) character));
            } else {
                json.append(character);
            }
        }
        return json.append('"').toString();
    }
}
