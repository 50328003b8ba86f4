// The millisecond tick counter and Delay, on a real or a virtual clock.
#pragma once
#include <cstdint>

namespace platform {

// A wrapping 32-bit millisecond tick counter. The game reads time only through this, so tests and
// the lab can run on a virtual clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t Ticks() = 0;
    // Called by Delay between two reads of the tick while it waits for `untilTick`. The real clock
    // presents the window and sleeps here; the virtual clock jumps to the tick.
    virtual void Idle(uint32_t untilTick) = 0;
    // Keeps what is drawn on the screen until `ms` milliseconds after the previous hold ended (at
    // once if that time has passed) and returns the whole milliseconds it waited. The motion loop's
    // unpaced passes are held so; the game's pacing leaves this time out. A virtual clock holds
    // nothing.
    virtual uint32_t Hold(int ms) {
        (void)ms;
        return 0;
    }
    // Shows what was drawn at the next presentation, waiting for it: the balls' last steps reach
    // the screen before the shot's outcome is worked out. A virtual clock has no screen.
    virtual void PresentAtNextBeat() {}
};

// Waits until at least `ms` milliseconds have passed on `clock` (signed 32-bit difference);
// returns at once for ms <= 0.
void Delay(Clock& clock, int32_t ms);

// Milliseconds since the system started, like the system's own tick count, wrapping at 2^32 ms
// (so a tick read at start-up differs from run to run). While it idles or holds it is the one
// presenter of the window: it lets Qt paint what was drawn (processEvents without user input)
// about every 16 ms and never twice within 16 ms (every system clock of the thread keeps the same
// beat, so the application's and the game's waits never present apart), and sleeps instead of
// spinning. Game timer
// handlers that must not run inside a wait check platform::IsWaiting().
class SystemClock final : public Clock {
public:
    SystemClock();
    uint32_t Ticks() override;
    void Idle(uint32_t untilTick) override;
    uint32_t Hold(int ms) override;
    void PresentAtNextBeat() override;

private:
    // Presents when 16 ms have passed since the thread's last presentation began.
    void PresentIfDue();
    // Sleeps until `untilNs`, or until the next presentation is due if that comes first.
    void SleepTowards(int64_t untilNs);
    int64_t startNs_;
    int64_t lastHoldEndNs_ = 0;
};

// Time that moves only when told: Idle jumps straight to the tick waited for.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(uint32_t start = 1000) : now_(start) {}
    uint32_t Ticks() override { return now_; }
    void Idle(uint32_t untilTick) override { now_ = untilTick; }
    void Advance(uint32_t ms) { now_ += ms; }
    void Set(uint32_t tick) { now_ = tick; }

private:
    uint32_t now_;
};

} // namespace platform
