// The millisecond tick counter, Delay, and the system clock's waiting that keeps the window live.
#include "platform/clock.h"
#include "platform/wait_state.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <thread>

namespace platform {

namespace {

int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr int64_t kPresentIntervalNs = 16'000'000;

// Process-wide because the event loop is: a timer that fires inside our processEvents and waits
// again must not start a second, nested processEvents.
thread_local int waitDepth = 0;
thread_local bool presenting = false;
// The one presentation beat of the thread: the game's clock and the application's (the sound's
// delays wait on it) share it, so the window is never presented twice within 16 ms.
thread_local int64_t lastPresentNs = 0;

// Input held back while we waited stays queued until the next X event unless we wake the loop.
void WakeEventLoop() {
    if (!QCoreApplication::instance()) return;
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

} // namespace

bool IsWaiting() { return waitDepth > 0; }

void Delay(Clock& clock, int32_t ms) {
    if (ms <= 0) return;
    const uint32_t start = clock.Ticks();
    const uint32_t until = start + static_cast<uint32_t>(ms);
    ++waitDepth;
    while (static_cast<int32_t>(clock.Ticks() - start) < ms) clock.Idle(until);
    --waitDepth;
}

// The monotonic clock counts from boot, as the system's tick count does; a clock that started at
// zero with the program would hand a clock-seeded generator the same seed on every run.
SystemClock::SystemClock() : startNs_(0) {}

uint32_t SystemClock::Ticks() {
    // Truncated to 32 bits: the counter wraps at 2^32 ms like the system's own.
    return static_cast<uint32_t>(static_cast<uint64_t>((SteadyNs() - startNs_) / 1'000'000));
}

void SystemClock::PresentIfDue() {
    if (!QCoreApplication::instance() || presenting) return;
    const int64_t now = SteadyNs();
    if (now - lastPresentNs < kPresentIntervalNs) return;
    // Counted from the start, so the updates keep a steady 16 ms beat whatever the painting costs.
    lastPresentNs = now;
    presenting = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    presenting = false;
}

void SystemClock::SleepTowards(int64_t untilNs) {
    const int64_t now = SteadyNs();
    int64_t sleepNs = untilNs - now;
    if (QCoreApplication::instance()) {
        const int64_t toPresent = lastPresentNs + kPresentIntervalNs - now;
        if (toPresent < sleepNs) sleepNs = toPresent;
    }
    if (sleepNs > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(sleepNs));
}

void SystemClock::Idle(uint32_t untilTick) {
    ++waitDepth;
    PresentIfDue();

    // Sleep to the tick waited for, or to the next presentation, whichever is first. The tick is
    // whole milliseconds: aim just past the boundary so one sleep usually ends the wait.
    const int32_t remainingMs = static_cast<int32_t>(untilTick - Ticks());
    if (remainingMs > 0) {
        const int64_t now = SteadyNs();
        const int64_t msInNs = (now - startNs_) % 1'000'000; // into the current millisecond
        SleepTowards(now + int64_t(remainingMs) * 1'000'000 - msInNs + 50'000);
    }
    --waitDepth;

    if (static_cast<int32_t>(Ticks() - untilTick) >= 0) WakeEventLoop();
}

uint32_t SystemClock::Hold(int ms) {
    // Counted from the end of the previous hold, so the drawing's own time is part of the hold;
    // after a paced wait the time has already gone by and only a due presentation is made.
    const int64_t untilNs = lastHoldEndNs_ + int64_t(ms > 0 ? ms : 0) * 1'000'000;
    const uint32_t from = Ticks();
    ++waitDepth;
    PresentIfDue();
    while (SteadyNs() < untilNs) {
        SleepTowards(untilNs);
        PresentIfDue();
    }
    --waitDepth;
    lastHoldEndNs_ = SteadyNs();
    WakeEventLoop();
    return Ticks() - from;
}

void SystemClock::PresentAtNextBeat() {
    if (!QCoreApplication::instance()) return;
    ++waitDepth;
    const int64_t due = lastPresentNs + kPresentIntervalNs;
    while (SteadyNs() < due) SleepTowards(due);
    PresentIfDue();
    --waitDepth;
    WakeEventLoop();
}

} // namespace platform
