package com.vostrel.host;

import com.vostrel.engine.Renderer;
import com.vostrel.ulvo.NetworkConnectivityListener;
import com.vostrel.ulvo.ulvo;
import java.nio.file.Path;
import java.util.List;
import java.util.function.BiConsumer;
import java.util.function.Consumer;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** One kind of play line. Its usage is both its help and its grammar. */
record Command(String usage, String meaning, BiConsumer<Game, Words> action) {
    // clang-format off
    private static final List<Command> ALL = List.of(
        new Command("frames N", "N frames of exactly 1/60 s each, as fast as they go",
            (game, words) -> game.runFrames(words.whole(1))),
        new Command("wait SECONDS", "real time, until a script sends {\"action\":\"HostContinue\"}",
            (game, words) -> game.runUntilSignalled(words.number(1))),
        new Command("down ID X Y", "a finger touches",
            (game, words) -> Renderer.nativeTouchesBegin(words.whole(1), words.x(), words.y())),
        new Command("move ID X Y", "it moves",
            (game, words) -> Renderer.nativeTouchesMove(words.ids(), words.xs(), words.ys())),
        new Command("up ID X Y", "it lifts",
            (game, words) -> Renderer.nativeTouchesEnd(words.whole(1), words.x(), words.y())),
        new Command("cancel ID X Y", "the system takes it away",
            (game, words) -> Renderer.nativeTouchesCancel(words.ids(), words.xs(), words.ys())),
        new Command("type TEXT", "the input method inserts a text",
            (game, words) -> Renderer.nativeInsertText(words.text(1))),
        new Command("backspace", "it deletes a character",
            (game, words) -> Renderer.nativeDeleteBackward()),
        new Command("button N [TEXT]", "presses button N (from 1) of the newest alert or input box",
            (game, words) -> Dialog.pressInNewest(words.whole(1), words.text(2))),
        new Command("accelerate X Y Z", "a sample of the accelerometer",
            (game, words) -> game.accelerate(words.number(1), words.number(2), words.number(3))),
        new Command("network TEXT", "the network becomes wifi, mobile or (any other text) none",
            (game, words) -> NetworkConnectivityListener.nativeUpdateNetworkStatus(words.text(1))),
        new Command("pause", "the game goes to the background", (game, words) -> game.pause()),
        new Command("resume", "it comes back", (game, words) -> game.resume()),
        new Command("purge", "memory runs low", (game, words) -> ulvo.nativePurgeCacheData()),
        new Command("lose-context", "the GL context is destroyed and made anew",
            (game, words) -> game.renewContext()),
        new Command("call GLOBAL [TEXT]", "calls a script global",
            (game, words) -> call(words.text(1), words.text(2))),
        new Command("screenshot FILE", "saves the last frame drawn as a PNG",
            (game, words) -> game.saveLastFrame(Path.of(words.text(1).strip()))));
    // clang-format on

    private static final String DECIMAL = "(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?";

    /** The arguments of a line, from 1. */
    record Words(Matcher match) {
        /** Null for an optional one that was left out. */
        String text(int index) {
            return match.group(index);
        }

        int whole(int index) {
            return Integer.parseInt(text(index));
        }

        double number(int index) {
            return Double.parseDouble(text(index));
        }

        // Those of a touch.

        float x() {
            return (float) number(2);
        }

        float y() {
            return (float) number(3);
        }

        int[] ids() {
            return new int[] {whole(1)};
        }

        float[] xs() {
            return new float[] {x()};
        }

        float[] ys() {
            return new float[] {y()};
        }
    }

    /** What a line does to the game. Throws a `Failure` for one that makes no sense. */
    static Consumer<Game> parse(String line) {
        String name = line.strip().split("\\s", 2)[0];
        for (Command command : ALL) {
            if (!command.usage.split(" ")[0].equals(name))
                continue;
            Matcher match = command.grammar().matcher(line.stripLeading());
            if (!match.matches())
                throw Failure.badInput("expected " + command.usage);
            return game -> command.action.accept(game, new Words(match));
        }
        throw Failure.badInput("unknown command (try --help)");
    }

    static String help() {
        var text = new StringBuilder("The lines of a play file:\n");
        for (Command command : ALL) {
            text.append(String.format("  %-20s%s\n", command.usage, command.meaning));
        }
        return text.toString();
    }

    private Pattern grammar() {
        var pattern = new StringBuilder();
        for (String word : usage.split(" ")) pattern.append(patternOf(word));
        return Pattern.compile(pattern + "\\s*", Pattern.DOTALL);
    }

    /** A text is the rest of the line after one blank, so it may hold blanks anywhere. */
    private static String patternOf(String word) {
        if (word.equals("N"))
            return "\\s+(\\d{1,9})";
        if (word.equals("ID"))
            return "\\s+(-?\\d{1,9})";
        if (word.equals("SECONDS"))
            return "\\s+(" + DECIMAL + ")";
        if (word.matches("[XYZ]"))
            return "\\s+([-+]?" + DECIMAL + ")";
        if (word.equals("GLOBAL"))
            return "\\s+(\\S+)";
        if (word.equals("FILE"))
            return "\\s+([^\\s\\x00][^\\x00]*)";
        if (word.equals("TEXT"))
            return "\\s(.+)";
        if (word.equals("[TEXT]"))
            return "(?:\\s(.*))?";
        return word;
    }

    private static void call(String global, String text) {
        if (text == null) {
            ulvo.nativeExecuteGlobalFunction(global);
        } else {
            ulvo.nativeExecuteGlobalFunctionWithString(global, text);
        }
    }
}
