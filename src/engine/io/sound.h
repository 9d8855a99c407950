#pragma once

#include <string_view>

#include "platform/java_side.h"

namespace engine {

/// The front of the Java side's players: one piece of music, and any number of effects.
class Sound {
public:
    static Sound& instance() {
        static Sound sound;
        return sound;
    }

    void playMusic(std::string_view path, bool loop) { send("playMusic", path, loop); }
    void stopMusic() { send("stopMusic"); }
    void pauseMusic() { send("pauseMusic"); }
    void resumeMusic() { send("resumeMusic"); }

    void playEffect(std::string_view path) { send("playEffect", path); }
    void pauseAllEffects() { send("pauseAllEffects"); }
    void resumeAllEffects() { send("resumeAllEffects"); }

    /// Stops everything and frees the players.
    void end() { send("end"); }

private:
    static void send(std::string_view command, std::string_view path = {}, bool loop = false) {
        platform::java().sound(command, path, loop);
    }
};

}  // namespace engine
