// The time on screen of the motion loop's unpaced passes: a break on a clock that holds them as the
// window does takes the same steps as on one that does not, and shows its roll and scatter.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/clock.h"
#include "rules_fixture.h"
#include "table/layout.h"

namespace {

// A virtual clock that holds as the window's clock does: the time passes and is recorded.
class HoldingClock final : public platform::Clock {
public:
    uint32_t now = 1000;
    bool holding = true;
    std::vector<int> holds;
    uint32_t Ticks() override { return now; }
    void Idle(uint32_t untilTick) override { now = untilTick; }
    uint32_t Hold(int ms) override {
        if (!holding) return 0;
        holds.push_back(ms);
        now += static_cast<uint32_t>(ms);
        return static_cast<uint32_t>(ms);
    }
    struct Present {
        size_t drawn; // balls drawn before it
        int outcome;  // what the outcome had done before it: turn changes, pockets drawn, messages
    };
    std::vector<Present> presents;
    const std::vector<struct Drawn>* drawn = nullptr;
    std::function<int()> outcome;
    void PresentAtNextBeat() override { presents.push_back({drawn->size(), outcome()}); }
};

struct Drawn {
    int ball, x, y;
    uint32_t tick;
    int moving;
    bool operator==(const Drawn& o) const { return ball == o.ball && x == o.x && y == o.y; }
};

struct BallRecorder final : rulestest::RecordingDrawing {
    HoldingClock* clock = nullptr;
    std::vector<Drawn> drawn;
    void DrawBall(const table::TableState& t, int x, int y, int ball) override {
        int moving = 0;
        for (const table::BallMotion& m : t.Motion.Motion) moving += m.steps > 0;
        drawn.push_back({ball, x, y, clock->now, moving});
    }
};

struct Break {
    HoldingClock clock;
    platform::ScriptedMessageBoxes boxes;
    rulestest::RecordingSound sound;
    BallRecorder drawing;
    rules::ListDealer dealer{{}};
    rules::ImmediateCardDraw cardDraw;
    rulestest::RecordingHooks hooks;
    rules::AppSettings settings;
    rules::Game game{rules::GameServices{clock, boxes, sound, drawing, dealer, cardDraw, hooks, nullptr}, settings};
    int Outcome() const { return sound.beeps + drawing.pockets + static_cast<int>(boxes.shown.size()); }
    uint32_t start = 0;
    uint32_t contact = 0; // the tick of the first ball drawn while the rack moves

    Break(int gameSpeed, bool holding) {
        clock.holding = holding;
        drawing.clock = &clock;
        clock.drawn = &drawing.drawn;
        clock.outcome = [this] { return Outcome(); };
        settings.Music = false;
        settings.GameSpeed = gameSpeed;
        // The window of a 1024 x 768 screen, the cue ball placed on the line level with the apex.
        table::TableGeometry& g = game.table.Geometry;
        g.FrameWidth = 10140;
        g.FrameHeight = 6560;
        table::SelectBallSize(g, 613, 16);
        table::LayOutTable(g, 1014, 613);
        table::LayOutPockets(g, 1014, 613);
        table::LayOutSpots(g);
        table::PlaceRack(g, game.table.Document.BallPos);
        game.table.Document.BallPos[0] = {2570 - g.BallRadius, 0};
        game.cycle.RestartPending = false;
        game.table.Shot.SpinKind = 3;
        game.table.Shot.BreakShot = true;
        game.table.Shot.FirstShotOfGame = true;
        game.table.ScatterVariant = true;
        game.cards.hands[1] = rules::Hand{};
        game.cards.hands[2] = rules::Hand{};
        int draw = 0;
        game.scatterRandom = [&draw] { return (draw++ * 37 + 11) % 100; };
        // Straight at the apex, from the cue ball's row.
        const table::Point apex = game.table.Document.BallPos[1];
        game.table.Document.BallPos[0].y = apex.y;
        start = clock.now;
        game.FireStroke(80, {game.table.Document.BallPos[0].x - 1000, apex.y + g.BallRadius});
        for (const Drawn& d : drawing.drawn)
            if (d.ball != 0) {
                contact = d.tick;
                break;
            }
    }
};

TEST(UnpacedPassMs, OneMillisecondABallAndFiveAPass) {
    struct Case {
        int steps, ms;
    };
    for (const Case& c : {Case{1, 5}, Case{4, 5}, Case{5, 5}, Case{6, 6}, Case{9, 9}, Case{16, 16}})
        EXPECT_EQ(rules::UnpacedPassMs(c.steps), c.ms) << c.steps << " steps";
}

class BreakOnScreen : public ::testing::TestWithParam<int> {};

// Holding changes nothing but time: the same balls are drawn at the same places in the same order
// with the same sounds, and the motion loop's pacing never sees the held time.
TEST_P(BreakOnScreen, HoldingTakesTheSameSteps) {
    Break held(GetParam(), true);
    Break unheld(GetParam(), false);
    ASSERT_FALSE(held.clock.holds.empty());
    EXPECT_TRUE(unheld.clock.holds.empty());
    EXPECT_EQ(held.drawing.drawn, unheld.drawing.drawn);
    EXPECT_EQ(held.sound.effects, unheld.sound.effects);
    for (int i = 0; i <= table::LastBall; ++i)
        EXPECT_EQ(held.game.table.Document.BallPos[i], unheld.game.table.Document.BallPos[i]) << "ball " << i;
    EXPECT_EQ(held.game.stepCalls, unheld.game.stepCalls);
    uint32_t heldMs = 0;
    for (int ms : held.clock.holds) heldMs += static_cast<uint32_t>(ms);
    EXPECT_EQ(held.clock.now - held.start, unheld.clock.now - unheld.start + heldMs);
}

// On the screen (16 ms an update) the cue ball's roll to the rack and the scatter while more than
// nine balls move each last at least eight updates, and the holds add a fifth at most to a break.
TEST_P(BreakOnScreen, RollAndScatterLastEightUpdates) {
    Break held(GetParam(), true);
    Break unheld(GetParam(), false);
    constexpr uint32_t kEightUpdates = 8 * 16;
    EXPECT_GE(held.contact - held.start, kEightUpdates);
    uint32_t scatterEnd = held.contact;
    for (const Drawn& d : held.drawing.drawn)
        if (d.moving > 9) scatterEnd = d.tick;
    EXPECT_GE(scatterEnd - held.contact, kEightUpdates);
    if (GetParam() <= 5) {
        const uint32_t before = unheld.clock.now - unheld.start;
        EXPECT_LE(held.clock.now - held.start, before + before / 5);
    }
}

// The balls' last steps reach the screen once they rest, before the shot's outcome is worked out.
TEST_P(BreakOnScreen, TheRestingTableIsPresentedBeforeTheOutcome) {
    Break b(GetParam(), true);
    ASSERT_EQ(b.clock.presents.size(), 1u);
    size_t steps = 0; // up to the last ball drawn while any moved, and its own last step after it
    for (size_t k = 0; k < b.drawing.drawn.size(); ++k)
        if (b.drawing.drawn[k].moving > 0) steps = k + 2;
    EXPECT_GE(b.clock.presents[0].drawn, std::min(steps, b.drawing.drawn.size()));
    EXPECT_EQ(b.clock.presents[0].outcome, 0) << "presented after the outcome began";
    EXPECT_GT(b.Outcome(), 0);
}

INSTANTIATE_TEST_SUITE_P(GameSpeed, BreakOnScreen, ::testing::Values(0, 5, 9));

// A faster speed stays faster with the holds, over a whole break.
TEST(BreakOnScreenSpeeds, FasterStaysFaster) {
    uint32_t lastShot = UINT32_MAX;
    for (int speed : {0, 5, 9}) {
        Break b(speed, true);
        const uint32_t shot = b.clock.now - b.start;
        EXPECT_LT(shot, lastShot) << "GameSpeed " << speed;
        lastShot = shot;
    }
}

} // namespace
