package com.vostrel.engine;

import com.vostrel.host.Device;
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import javax.sound.sampled.AudioSystem;
import javax.sound.sampled.Clip;
import javax.sound.sampled.LineUnavailableException;
import javax.sound.sampled.UnsupportedAudioFileException;

/** One piece of music and any number of effects, in the JDK's formats: WAV, AIFF and AU. */
final class SoundPlayer {
    /** Everything but `perform` runs here, so that no frame waits for the sound device. */
    private static final Executor THREAD = Executors.newSingleThreadExecutor();
    private static final List<Voice> music = new ArrayList<>();
    private static final List<Voice> effects = new ArrayList<>();

    private record Voice(Clip clip, boolean loops) {
        void play() {
            if (loops) {
                clip.loop(Clip.LOOP_CONTINUOUSLY);
            } else if (!isOver()) {
                clip.start();
            }
        }

        void pause() {
            clip.stop();
        }

        boolean isOver() {
            return !loops && clip.getFramePosition() >= clip.getFrameLength();
        }
    }

    private SoundPlayer() {}

    static void perform(String command, String path, boolean loop) {
        Device.trace("sound", command, path, loop);
        if (!Device.options().isHeadless)
            THREAD.execute(() -> carryOut(command, path, loop));
    }

    private static void carryOut(String command, String path, boolean loop) {
        switch (command) {
            case "playMusic" -> {
                stop(music);
                start(music, path, loop);
            }
            case "stopMusic" -> stop(music);
            case "pauseMusic" -> music.forEach(Voice::pause);
            case "resumeMusic" -> music.forEach(Voice::play);
            case "playEffect" -> {
                closeFinishedEffects();
                start(effects, path, loop);
            }
            case "pauseAllEffects" -> effects.forEach(Voice::pause);
            case "resumeAllEffects" -> effects.forEach(Voice::play);
            case "end" -> {
                stop(music);
                stop(effects);
            }
            default -> Device.warn("no such sound command: " + command);
        }
    }

    private static void start(List<Voice> voices, String path, boolean loop) {
        try (var samples = AudioSystem.getAudioInputStream(new ByteArrayInputStream(read(path)))) {
            var voice = new Voice(AudioSystem.getClip(), loop);
            voice.clip.open(samples);
            voices.add(voice);
            voice.play();
        } catch (IOException | UnsupportedAudioFileException problem) {
            Device.warn("cannot play " + path + ": " + problem.getMessage());
        } catch (LineUnavailableException | IllegalArgumentException noDevice) {
            // A machine without sound plays the game in silence.
        }
    }

    private static byte[] read(String path) throws IOException {
        if (path.startsWith("/")) return Files.readAllBytes(Path.of(path));
        byte[] packaged = Activity.GetFileDataFromAPK(path);
        if (packaged == null) throw new IOException("it is not in the package");
        return packaged;
    }

    private static void closeFinishedEffects() {
        List<Voice> finished = new ArrayList<>(effects.stream().filter(Voice::isOver).toList());
        effects.removeAll(finished);
        stop(finished);
    }

    private static void stop(List<Voice> voices) {
        voices.forEach(voice -> voice.clip.close());
        voices.clear();
    }
}
