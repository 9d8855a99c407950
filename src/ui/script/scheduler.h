#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

/// One timer of a `QXScheduler`.
class QXScheduleScriptEntry : public engine::Object {
public:
    QXScheduleScriptEntry(int handler, int interval, bool repeat) {
        init(handler, interval, repeat);
    }
    /// An interval below 1 becomes 1.
    void init(int handler, int interval, bool repeat);

    int getScriptHandler() const { return scriptHandler; }
    bool canBeDeleted() const { return isMarkedForDelete; }
    void markedForDelete() { isMarkedForDelete = true; }

    /// The first tick starts the timer. Each later one calls it once for every interval that has
    /// gone by, so that a game that was paused catches up.
    void update(float elapsed) override;

private:
    static constexpr std::int64_t notStarted = -1;

    int interval;
    bool repeat;
    int scriptHandler;
    std::int64_t lastFireSecond;
    std::int64_t fireCount;
    bool isMarkedForDelete;
};

/// Timers for scripts, in whole seconds of the wall clock, looked at twice a second.
class QXScheduler : public engine::Object {
public:
    QXScheduler();
    ~QXScheduler() override;
    static QXScheduler* sharedQXScheduler();

    /// Takes over a script handler, and answers it as the timer's id.
    unsigned scheduleScriptFunc(unsigned handler, int interval, bool repeat);
    /// Ends the newest timer with that handler.
    void unscheduleScriptEntry(unsigned handler);
    void unscheduleAll();

    /// One tick of every timer, the newest first.
    void update(float elapsed) override;

private:
    class Ticker;

    void removeMarkedEntries();

    std::vector<engine::Ref<QXScheduleScriptEntry>> entries;
    engine::Ref<Ticker> ticker;  ///< Made for the first timer.
};
