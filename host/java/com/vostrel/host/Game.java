package com.vostrel.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.vostrel.engine.Renderer;
import java.io.IOException;
import java.nio.file.Path;
import java.util.concurrent.locks.LockSupport;

/** The running library, with its window and its clock. For the GL thread. */
final class Game {
    /** The player closed the window. */
    static final class Closed extends RuntimeException {}

    private static final long SIXTIETH_OF_A_SECOND = 16_666_667;

    private final Options options;
    private final Snapshot lastFrame;
    /** The last frame's time stamp. Only frames move it, so a play file runs alike every time. */
    private long clock;
    private boolean isPaused;

    /** Opens the window and launches the game. */
    Game(Options options) {
        this.options = options;
        lastFrame = new Snapshot(options.width, options.height);
        try {
            System.loadLibrary("ulvo");
            Desktop.openWindow(options.width, options.height, options.isHeadless);
        } catch (UnsatisfiedLinkError problem) {
            throw Failure.of("cannot load the library: " + problem.getMessage());
        } catch (IOException problem) {
            throw Failure.cannot("open a window", problem);
        }
        renewContext();
    }

    void renewContext() {
        try {
            Desktop.makeContext(options.play == null);
        } catch (IOException problem) {
            throw Failure.cannot("make a GLES 1.1 context", problem);
        }
        Renderer.nativeInit(options.width, options.height);
    }

    void pause() {
        isPaused = true;
        Renderer.nativeOnPause();
    }

    void resume() {
        isPaused = false;
        Renderer.nativeOnResume();
    }

    void accelerate(double x, double y, double z) {
        Renderer.onSensorChanged(x, y, z, clock);
    }

    void saveLastFrame(Path file) {
        lastFrame.save(file);
    }

    void runFrames(int count) {
        for (int left = count; left > 0; --left) {
            takeInput();
            render(SIXTIETH_OF_A_SECOND);
            if (left == 1)
                lastFrame.capture();
            Desktop.present();
        }
    }

    void runUntilSignalled(double seconds) {
        var pace = new Pace();
        for (boolean isDone = Device.takeContinueSignal(); !isDone;) {
            if (pace.secondsSinceStart() >= seconds) {
                throw Failure.of("no script sent HostContinue in time");
            }
            long elapsed = pace.awaitFrame();
            takeInput();
            render(elapsed);
            isDone = Device.takeContinueSignal();
            if (isDone)
                lastFrame.capture();
            Desktop.present();
        }
    }

    void runUntilClosed() {
        for (var pace = new Pace();;) {
            long elapsed = pace.awaitFrame();
            takeInput();
            if (isPaused)
                continue;
            render(elapsed);
            Desktop.present();
        }
    }

    private void render(long elapsed) {
        clock += elapsed;
        Renderer.nativeRender(clock);
    }

    private void takeInput() {
        for (byte[] input; (input = Desktop.nextInput()) != null;) {
            String line = new String(input, UTF_8);
            if (line.equals("quit"))
                throw new Closed();
            // As on a phone, no touch begins under a dialog.
            if (line.startsWith("down") && Dialog.isAnyOpen())
                continue;
            Command.parse(line).accept(this);
        }
        Device.runGlThreadTasks();
    }

    /** Real time, cut into frames of the length that the game asks for. */
    private static final class Pace {
        private final long start = System.nanoTime();
        private long last = start;
        private long due = start;

        double secondsSinceStart() {
            return (System.nanoTime() - start) / 1e9;
        }

        /** Sleeps until the next frame is due, and answers the nanoseconds since the last. */
        long awaitFrame() {
            long before = last;
            due = Math.max(due + Renderer.getFrameNanoseconds(), System.nanoTime());
            while ((last = System.nanoTime()) < due) LockSupport.parkNanos(due - last);
            return last - before;
        }
    }
}
