#include "ui/script/scheduler.h"

#include <algorithm>

#include "engine/core/held_snapshot.h"
#include "engine/core/script_engine.h"
#include "engine/scene/scheduler.h"
#include "util/ms_utils.h"

namespace {

constexpr float tickInterval = 0.5F;

}  // namespace

void QXScheduleScriptEntry::init(int handler, int seconds, bool repeats) {
    interval = std::max(seconds, 1);
    repeat = repeats;
    scriptHandler = handler;
    lastFireSecond = notStarted;
    fireCount = 0;
    isMarkedForDelete = false;
}

void QXScheduleScriptEntry::update(float /*elapsed*/) {
    const std::int64_t second = QXMSUtils::getMillisecond() / 1000;
    const auto isSpent = [&] { return !repeat && fireCount > 0; };
    if (lastFireSecond == notStarted) lastFireSecond = second;
    if (isSpent()) markedForDelete();

    while (!isMarkedForDelete && !isSpent() && second >= lastFireSecond + interval) {
        // Counted first, because the call may tick the scheduler again.
        lastFireSecond += interval;
        ++fireCount;
        if (scriptHandler != 0 && engine::scriptEngine()) {
            engine::scriptEngine()->executeSchedule(scriptHandler, static_cast<float>(interval));
        }
    }
}

/// The engine keeps a timer's target alive, and a scheduler that a script has made must be free to
/// die. So this is the target.
class QXScheduler::Ticker : public engine::Object {
public:
    explicit Ticker(QXScheduler* scheduler) : scheduler(scheduler) {}

    void update(float elapsed) override {
        if (scheduler) scheduler->update(elapsed);
    }

private:
    engine::Weak<QXScheduler> scheduler;
};

QXScheduler::QXScheduler() = default;

QXScheduler::~QXScheduler() {
    unscheduleAll();
    if (ticker) engine::Scheduler::instance().unschedule(ticker, &Object::update);
}

QXScheduler* QXScheduler::sharedQXScheduler() {
    static auto* const scheduler = new QXScheduler;
    return scheduler;
}

unsigned QXScheduler::scheduleScriptFunc(unsigned handler, int interval, bool repeat) {
    if (!ticker) {
        ticker = engine::make<Ticker>(this);
        engine::Scheduler::instance().schedule(ticker, &Object::update, tickInterval);
    }
    entries.push_back(
        engine::make<QXScheduleScriptEntry>(static_cast<int>(handler), interval, repeat));
    return handler;
}

void QXScheduler::unscheduleScriptEntry(unsigned handler) {
    const auto newest = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) {
        return entry->getScriptHandler() == static_cast<int>(handler) && !entry->canBeDeleted();
    });
    if (newest != entries.rend()) (*newest)->markedForDelete();
}

void QXScheduler::unscheduleAll() {
    for (const auto& entry : entries) entry->markedForDelete();
    removeMarkedEntries();
}

void QXScheduler::update(float elapsed) {
    removeMarkedEntries();
    const engine::Ref held = this;
    const engine::HeldSnapshot<QXScheduleScriptEntry> due(entries);
    for (auto i = due.size(); i-- > 0;) due[i]->update(elapsed);
}

void QXScheduler::removeMarkedEntries() {
    for (auto i = entries.size(); i-- > 0;) {
        if (!entries[i]->canBeDeleted()) continue;
        const int handler = entries[i]->getScriptHandler();
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        const bool isShared =
            std::ranges::count(entries, handler, &QXScheduleScriptEntry::getScriptHandler) > 0;
        if (handler != 0 && !isShared && engine::scriptEngine()) {
            engine::scriptEngine()->removeLuaHandler(handler);
        }
    }
}
