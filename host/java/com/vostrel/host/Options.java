package com.vostrel.host;

import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line. */
public final class Options {
    private static final int MAX_SIDE = 8192;

    static final String HELP = String.join("\n",
            "usage: ulvo-host GAME.apk [--data DIR] [--external DIR] [--size WxH] [--headless]"
                    + " [--play FILE]",
            "", "Plays a packed game on the desktop. The mouse is a finger; minimising pauses.", "",
            "  --data DIR      the writable folder (default: ulvo in the XDG data folder)",
            "  --external DIR  the external storage (default: none)",
            "  --size WxH      the surface in pixels (default: 640x960)",
            "  --headless      no window; dialogs, sounds and actions are printed as [java] lines",
            "  --play FILE     runs the lines of FILE and exits; points are frame pixels, y down",
            "", "");

    /** Absolute, as the library takes any other path for a name in the package. */
    public Path data = defaultData();
    /** Absolute; null for none. */
    public Path external;
    public boolean isHeadless;
    Path game;
    /** Null to play until the window is closed. */
    Path play;
    int width = 640;
    int height = 960;

    Options(List<String> arguments) {
        for (Iterator<String> rest = arguments.iterator(); rest.hasNext();) {
            String argument = rest.next();
            switch (argument) {
                case "--data" -> data = absolute(valueOf(argument, rest));
                case "--external" -> external = absolute(valueOf(argument, rest));
                case "--size" -> setSize(valueOf(argument, rest));
                case "--headless" -> isHeadless = true;
                case "--play" -> play = Path.of(valueOf(argument, rest));
                default -> setGame(argument);
            }
        }
        if (game == null) throw misuse("no package given");
    }

    private void setGame(String argument) {
        if (argument.startsWith("-")) throw misuse("unknown option '" + argument + "'");
        if (game != null) throw misuse("unexpected argument '" + argument + "'");
        game = Path.of(argument);
    }

    private void setSize(String text) {
        Matcher sides = Pattern.compile("(\\d{1,9})x(\\d{1,9})").matcher(text);
        if (sides.matches()) {
            width = Integer.parseInt(sides.group(1));
            height = Integer.parseInt(sides.group(2));
            if (Math.min(width, height) >= 1 && Math.max(width, height) <= MAX_SIDE) return;
        }
        throw misuse("--size takes WxH, each from 1 to " + MAX_SIDE + ", not '" + text + "'");
    }

    private static String valueOf(String option, Iterator<String> rest) {
        String value = rest.hasNext() ? rest.next() :
                    "";
                    if (value.isEmpty())
                        throw misuse(option + " needs a value");
                    return value;
            }

            private static Path defaultData() {
                String xdg = System.getenv().getOrDefault("XDG_DATA_HOME", "");
                String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
                return absolute(xdg.startsWith("/") ? xdg : home + "/.local/share").resolve("ulvo");
            }

            private static Path absolute(String path) {
                return Path.of(path).toAbsolutePath().normalize();
            }

            private static Failure misuse(String problem) {
                return Failure.badInput(problem + " (try --help)");
            }
        }
