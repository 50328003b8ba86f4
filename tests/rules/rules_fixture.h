// A game on a virtual clock with scripted message boxes and recording sound, drawing and hooks,
// laid out on an 800 x 600 client with 250 LU balls.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/status_layout.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "rules/game.h"
#include "table/layout.h"

namespace rulestest {

// Keeps every sound request, so tests can compare the exact sequence of effects and count beeps
// and music starts.
struct RecordingSound : rules::GameSound {
    std::vector<int> effects;
    int beeps = 0;
    int musicStarts = 0;
    void PlayEffect(table::SoundEvent e) override { effects.push_back(e); }
    void Beep() override { ++beeps; }
    void StartPlayMusic() override { ++musicStarts; }
};

struct RecordingDrawing : rules::TableDrawing {
    struct Card {
        int picture, x, y;
    };
    // Cards drawn to the strip, with their picture and position, in drawing order.
    std::vector<Card> cards;
    // Counts full table draws; tests use it to tell whether a paint ran.
    int tables = 0;
    int pockets = 0;
    int strips = 0;
    // "table", "strip", "spots" and "ball" in the order they were drawn.
    std::vector<std::string> order;
    // The client size matches the 800 x 600 layout the fixture computes below.
    RecordingDrawing() {
        clientWidth = 800;
        clientHeight = 600;
    }
    void DrawTable(const table::TableState&) override {
        ++tables;
        order.push_back("table");
    }
    void DrawSpots(const table::TableState&) override { order.push_back("spots"); }
    void DrawPockets(const table::TableState&) override { ++pockets; }
    void DrawBall(const table::TableState&, int, int, int) override { order.push_back("ball"); }
    void ClearCardStrip(const table::TableState&) override {
        ++strips;
        order.push_back("strip");
    }
    void DrawCard(int picture, int x, int y) override { cards.push_back({picture, x, y}); }
};

// Counts hook calls; with stopAtReset set, the reset after a win is refused, which leaves the
// state of the win for a test to inspect.
struct RecordingHooks : rules::MatchHooks {
    int computerTurns = 0;
    std::vector<int> winners;
    int portraits = 0;
    int repaints = 0;
    bool stopAtReset = false;
    int resetsStopped = 0;
    void ComputerTakeTurn() override { ++computerTurns; }
    void ShowWinner(int w) override { winners.push_back(w); }
    void ShowTurnPortrait() override { ++portraits; }
    void RepaintViews() override { ++repaints; }
    bool InterceptResetMatch() override {
        // Only refused resets are counted.
        if (stopAtReset) ++resetsStopped;
        return stopAtReset;
    }
};

struct RecordingPanes : frame::StatusPanes {
    // Indexed by pane number: the last text and width set for each pane.
    std::string text[frame::kStatusPaneCount];
    int width[frame::kStatusPaneCount] = {};
    void SetPaneInfo(int i, frame::PaneStyle, int w) override { width[i] = w; }
    void SetPaneText(int i, const std::string& t) override { text[i] = t; }
};

class GameFixture {
public:
    // With an empty deal list by default. The game is declared last, so every service it is built
    // from already exists when it is constructed.
    explicit GameFixture(std::vector<int> deal = {}, int vsComputer = 0)
        : dealer(std::move(deal)),
          game(rules::GameServices{clock, boxes, sound, drawing, dealer, cardDraw, hooks, &panes}, settings) {
        settings.VsComputer = vsComputer;
        settings.Music = false;
        table::TableGeometry& g = game.table.Geometry;
        g.FrameWidth = 8080;
        g.FrameHeight = 6460;
        // Diameter 250 and radius 125, the radius the tests subtract when they place balls.
        g.BallDiameter = 250;
        g.BallRadius = 125;
        table::LayOutTable(g, 800, 600);
        table::LayOutPockets(g, 800, 600);
        table::LayOutSpots(g);
        // Clears the pending restart, so the first paint in a test does not reset the match.
        game.cycle.RestartPending = false;
        game.table.Shot.SpinKind = 3;
        // Tests default to an ordinary shot rather than the opening one.
        game.table.Shot.FirstShotOfGame = false;
        // Every object ball pocketed and out of the way unless a test puts it on the table.
        for (int i = 1; i <= table::LastBall; ++i) game.table.Document.BallPos[i] = {table::OffTable, 1};
    }

    // Gives `player` exactly these cards (marked dealt).
    void SetHand(int player, std::initializer_list<int> cards) {
        // Hands fill from index 1; cards[0] is never used.
        rules::Hand& h = game.cards.hands[player];
        h = rules::Hand{};
        for (int c : cards) {
            h.cards[++h.count] = c;
            // Zero or negative entries, such as -1 for a card already cleared, take a slot but are
            // not marked in the deck.
            if (c > 0) game.cards.deck.Mark(c);
        }
    }
    std::vector<int> Hand(int player) const {
        const rules::Hand& h = game.cards.hands[player];
        // Returns cards[1] through cards[count].
        return std::vector<int>(h.cards + 1, h.cards + 1 + h.count);
    }
    void PutCentre(int ball, int cx, int cy) {
        const int r = game.table.Geometry.BallRadius;
        // A ball's position is the top-left corner of its square, so the centre is shifted back by
        // the radius.
        game.table.Document.BallPos[ball] = {cx - r, cy - r};
        // For the cue ball, the tracked position is set to match as well.
        if (ball == 0) game.table.Shot.CueBallTrack = game.table.Document.BallPos[0];
    }
    // Fires from the cue ball's centre towards (tx, ty) with `power`.
    void ShootAt(int tx, int ty, int power) {
        const int r = game.table.Geometry.BallRadius;
        const table::Point c = game.table.Document.BallPos[0];
        const int cx = c.x + r, cy = c.y + r;
        // FireStroke takes a point behind the ball, a quarter of the distance from the centre on
        // the side away from the target: centre (2000, 2960) and target (800, 1760) give the point
        // (2300, 3260).
        game.FireStroke(power, {cx - (tx - cx) / 4, cy - (ty - cy) / 4});
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> m;
        // Only the texts; the type and caption stay in boxes.shown.
        for (const auto& s : boxes.shown) m.push_back(s.text);
        return m;
    }

    platform::VirtualClock clock;
    platform::ScriptedMessageBoxes boxes;
    RecordingSound sound;
    RecordingDrawing drawing;
    rules::ListDealer dealer;
    rules::ImmediateCardDraw cardDraw;
    RecordingHooks hooks;
    RecordingPanes panes;
    rules::AppSettings settings;
    rules::Game game;
};

} // namespace rulestest
