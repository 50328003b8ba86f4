// Benchmarks of the motion loop on a virtual clock without drawing: the break, a long cushion
// shot, and one path sweep.
#include <benchmark/benchmark.h>

#include "table/contacts.h"
#include "table/direction.h"
#include "table/layout.h"
#include "table/motion.h"

namespace {

// Time moves 1 ms per pass that stepped no ball, as in the lab; nothing is drawn.
class VirtualHost final : public table::TableHost {
public:
    // The clock starts at 1000, and RunShots subtracts that to report the elapsed virtual time.
    uint32_t now = 1000;
    // Counts ScatterRandom calls so the draws follow a fixed sequence.
    int draw = 0;
    uint32_t Ticks() override { return now; }
    // Only positive waits move the clock; a zero or negative delay costs no virtual time.
    void Delay(int ms) override {
        if (ms > 0) now += static_cast<uint32_t>(ms);
    }
    void PlayEffect(table::SoundEvent) override {}
    void DrawBall(int, int, int) override {}
    void EraseBall(int, int) override {}
    void DrawPocketedBall(int, int, int, int, int, int) override {}
    void ShowAbnormalPosition() override {}
    bool RemoveMatchingCards(int) override { return true; }
    void CheckGameEnd() override {}
    void RefreshHands() override {}
    // Deterministic draws 11, 48, 85, 22, and so on, so every run of the break scatters the same
    // way.
    int ScatterRandom() override { return (draw++ * 37 + 11) % 100; }
    // A pass in which no ball stepped still advances the clock by 1 ms, so the loop makes progress
    // on the virtual clock.
    void PassEnded(int calls) override {
        if (calls == 0) now += 1;
    }
};

// Lays out a table for an 800 by 600 client on an 8080 by 6460 frame, choosing the ball size first
// and then the table, pockets and spots from it.
table::TableState Table() {
    table::TableState t;
    t.Geometry.FrameWidth = 8080;
    t.Geometry.FrameHeight = 6460;
    table::SelectBallSize(t.Geometry, 600, 16);
    table::LayOutTable(t.Geometry, 800, 600);
    table::LayOutPockets(t.Geometry, 800, 600);
    table::LayOutSpots(t.Geometry);
    t.Document.StrokeCount = 1;
    return t;
}

// Records every ball's start position, then sets the cue ball moving with order 1, the given steps
// and the direction between the aim point and the cue ball's centre (top-left plus radius); the
// state overload also sets HorizontalMove.
void Fire(table::TableState& t, table::Point aim, int steps) {
    const int r = t.Geometry.BallRadius;
    const table::Point cue = t.Document.BallPos[0];
    for (int i = 0; i <= table::LastBall; ++i) t.Motion.ShotStartPos[i] = t.Document.BallPos[i];
    t.Shot.CueBallTrack = cue;
    const table::Direction d = table::DirectionFromPoints(t, aim.x, aim.y, cue.x + r, cue.y + r);
    t.Motion.BallSlope[0] = d.slope;
    t.Motion.Motion[0] = {d.dirX, d.dirY, 1, steps, 0, 0, 0};
}

// Each iteration copies the start state and uses a new host, so the clock and the random sequence
// restart and every iteration runs the same shot.
void RunShots(benchmark::State& state, const table::TableState& start) {
    uint32_t virtualMs = 0;
    for (auto _ : state) {
        table::TableState t = start;
        VirtualHost host;
        table::RunMotion(t, host);
        virtualMs = host.now - 1000;
        benchmark::DoNotOptimize(t.Document.BallPos);
    }
    state.counters["virtual_ms"] = virtualMs;
}

// A racked break with the scatter variant, using 128 steps (80 * 1.6f).
void BM_RunMotionBreak(benchmark::State& state) {
    table::TableState t = Table();
    table::PlaceRack(t.Geometry, t.Document.BallPos);
    t.Document.BallPos[0] = table::CueBallStart(t.Geometry);
    t.Shot.BreakShot = true;
    t.ScatterVariant = true;
    Fire(t, {1056, 2847}, static_cast<int>(80 * 1.6f));
    RunShots(state, t);
}
BENCHMARK(BM_RunMotionBreak)->Unit(benchmark::kMicrosecond);

// Every object ball is moved off the table, so the cue ball meets only cushions.
void BM_RunMotionLongCushionShot(benchmark::State& state) {
    table::TableState t = Table();
    for (int i = 1; i <= table::LastBall; ++i) t.Document.BallPos[i] = {table::OffTable, 1};
    t.Document.BallPos[0] = {1000, 3000};
    t.Shot.SideSpin = 1;
    Fire(t, {0, 3300}, static_cast<int>(100 * 1.5f)); // a shallow path, cushion after cushion
    RunShots(state, t);
}
BENCHMARK(BM_RunMotionLongCushionShot)->Unit(benchmark::kMicrosecond);

// Times a single path sweep on the freshly laid-out table.
void BM_SweepTest(benchmark::State& state) {
    table::TableState t = Table();
    for (auto _ : state) {
        benchmark::DoNotOptimize(table::SweepTest(t, {2000, 3300}, {2150, 3390}, {2500, 3600}));
    }
}
BENCHMARK(BM_SweepTest);

} // namespace

// Supplies main for the benchmark binary.
BENCHMARK_MAIN();
