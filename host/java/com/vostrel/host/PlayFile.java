package com.vostrel.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;

/** A command on each line, but for blank lines and those that start with '#'. */
final class PlayFile {
    private record Step(String place, Consumer<Game> action) {}

    private final List<Step> steps = new ArrayList<>();

    PlayFile(Path file) {
        int number = 0;
        for (String line : linesOf(file)) {
            ++number;
            if (line.isBlank() || line.strip().startsWith("#"))
                continue;
            String place = file + ":" + number + ": '" + line + "'";
            try {
                steps.add(new Step(place, Command.parse(line)));
            } catch (Failure failure) {
                throw failure.at(place);
            }
        }
    }

    void run(Game game) {
        for (Step step : steps) {
            try {
                step.action.accept(game);
            } catch (Failure failure) {
                throw failure.at(step.place);
            }
        }
    }

    private static List<String> linesOf(Path file) {
        try {
            return Files.readAllLines(file);
        } catch (IOException problem) {
            throw Failure.cannot("read the play file " + file, problem);
        }
    }
}
