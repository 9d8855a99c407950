package com.vostrel.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.util.Arrays;
import java.util.List;

/** The program `ulvo-host`. */
final class Host {
    private Host() {}

    /** Called by host/native on the thread that becomes the GL thread. Answers the exit status. */
    static int run(byte[][] commandLine) {
        List<String> arguments = Arrays.stream(commandLine).map(a -> new String(a, UTF_8)).toList();
        if (arguments.contains("--help") || arguments.contains("-h")) {
            Desktop.print((Options.HELP + Command.help()).getBytes(UTF_8));
            return 0;
        }
        try {
            play(new Options(arguments));
            return 0;
        } catch (Game.Closed closed) {
            return 0;
        } catch (Failure failure) {
            Device.warn(failure.getMessage());
            return failure.status;
        }
    }

    private static void play(Options options) {
        // Read first, so that a slip in the last line does not cost a whole run.
        PlayFile playFile = options.play == null ? null : new PlayFile(options.play);
        Device.switchOn(options);
        Game game = new Game(options);
        if (playFile == null) {
            game.runUntilClosed();
        } else {
            playFile.run(game);
        }
    }
}
