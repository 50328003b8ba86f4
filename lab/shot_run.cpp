// Running one document: the layout, the shot on the game's own rules, and optionally its resolution.
#include "lab/shot_run.h"

#include "rules/headless_game.h"
#include "table/layout.h"
#include "table/motion.h"

namespace lab {

namespace {

// Clears rules hands 1 and 2 and refills them from document hands 0 and 1. Entries of -1 are
// copied so that positions stay put, but only real cards are marked in the deck.
void PutHands(const Hands& hands, rules::CardState& cards) {
    for (int p = 0; p < 2; ++p) {
        rules::Hand& h = cards.hands[p + 1];
        h = rules::Hand{};
        for (int card : hands[size_t(p)]) {
            // Pre-increment puts the first card at cards[1]; [5, -1] gives cards[1] = 5, cards[2]
            // = -1 and count 2.
            h.cards[++h.count] = card;
            if (card > 0) cards.deck.Mark(card); // cards in the hands count as dealt
        }
    }
}

// Reverses PutHands: cards[1..count] go back into zero-based vectors, with -1 placeholders kept.
Hands TakeHands(const rules::CardState& cards) {
    Hands hands;
    for (int p = 0; p < 2; ++p) {
        const rules::Hand& h = cards.hands[p + 1];
        hands[size_t(p)].assign(h.cards + 1, h.cards + 1 + h.count);
    }
    return hands;
}

} // namespace

ShotResult RunShot(const ShotDocument& doc) {
    ShotResult result;
    rules::HeadlessGame headless(doc.deal, doc.clientWidth, doc.clientHeight, doc.vsComputer, kLabStartTick);
    rules::Game& game = headless.game();
    headless.settings().GameSpeed = doc.gameSpeed;
    table::TableState& t = game.table;
    table::TableGeometry& g = t.Geometry;

    g.FrameWidth = doc.frameWidth;
    g.FrameHeight = doc.frameHeight;
    // A given diameter sets the radius by integer halving (170 gives 85) and its display scale.
    // Otherwise SelectBallSize picks the size from the client height and dialogBaseUnitY.
    if (doc.ballDiameter) {
        g.BallDiameter = *doc.ballDiameter;
        g.BallRadius = g.BallDiameter / 2;
        g.DisplayScale = table::BallScale(g.BallDiameter);
    } else {
        table::SelectBallSize(g, doc.clientHeight, doc.dialogBaseUnitY);
    }
    // Runs after the frame and ball sizes are stored in g.
    table::LayOutTable(g, doc.clientWidth, doc.clientHeight);
    table::LayOutPockets(g, doc.clientWidth, doc.clientHeight);
    table::LayOutSpots(g);

    // Document positions replace every BallPos entry 0..LastBall. Without them the rack is placed
    // and the cue ball set to its start.
    if (doc.balls) {
        for (int i = 0; i < kDocumentBalls; ++i) t.Document.BallPos[i] = (*doc.balls)[i];
    } else {
        table::PlaceRack(g, t.Document.BallPos);
        t.Document.BallPos[0] = table::CueBallStart(g);
    }
    PutHands(doc.hands, game.cards);
    t.Document.StrokeCount = doc.strokeCount;
    t.CurrentPlayer = doc.player;
    t.GameSpeed = doc.gameSpeed;
    t.ScatterVariant = doc.scatterVariant;
    t.Shot.SpinKind = doc.spinKind;
    t.Shot.SideSpin = doc.sideSpin;
    t.Shot.BreakShot = doc.breakShot;
    // When the document leaves it absent, the first shot of the game follows breakShot.
    t.Shot.FirstShotOfGame = doc.firstShotOfGame.value_or(doc.breakShot);
    t.Game.CueInHand = doc.cueInHand;
    // Marks the computer's turn only in a game against the computer with player 2 shooting.
    t.ComputerTurn = doc.vsComputer && doc.player == 2;
    size_t nextRandom = 0;
    // Each call hands out the next document draw in order. Once the list runs out, or if it was
    // empty, every call returns 0.
    game.scatterRandom = [&] {
        // The document gives exactly the fifteen draws of one scatter.
        return nextRandom < doc.scatterRandoms.size() ? doc.scatterRandoms[nextRandom++] : 0;
    };

    result.resolve = doc.resolve;
    std::optional<table::Point> aim = doc.aim;
    int power = doc.power;
    // Only without aim: the computer's choice supplies both the aim point and the power.
    if (!doc.aim && doc.computer) {
        result.computer = RunComputerTurn(game);
        aim = result.computer->strokeFrom;
        power = result.computer->power;
    }
    // The effects and the clock of the output count from the shot's start.
    const size_t firstEffect = headless.effects().size();
    // Read after the computer's choice, so neither its effects nor its time count in the result.
    const uint32_t shotStart = headless.clock().Ticks();
    if (aim) {
        // What firing the stroke leaves behind: the cue ball is the current ball, tracked where it
        // lies, and the stroke is played from the aim point through its centre.
        result.shot = true;
        table::ShotState& shot = t.Shot;
        shot.ShotPower = power;
        shot.AimPoint = *aim;
        shot.CurrentBall = 0;
        shot.CurrentBallPos = t.Document.BallPos[0];
        shot.CueBallTrack = shot.CurrentBallPos;
        shot.PrevPos = shot.CurrentBallPos;
        // Saves each player's result, at indices 1 and 2, before the shot can change it.
        for (int p = 1; p <= 2; ++p) t.Game.ResultBackup[p] = t.Game.PlayerResult[p];
        game.cycle.ShotArmed = true;

        game.StartShot();
        table::RunMotion(t, game);
        // Measured before ResolveShot, so elapsedMs and stepCalls cover only the motion.
        result.elapsedMs = headless.clock().Ticks() - shotStart;
        result.stepCalls = game.stepCalls;
        result.abnormalStop = headless.abnormalStop();
        if (doc.resolve) game.ResolveShot();
    }

    result.pocketed.reserve(headless.pocketed().size());
    for (const auto& p : headless.pocketed()) result.pocketed.push_back({p.ball, p.pocket});
    result.effects.assign(headless.effects().begin() + long(firstEffect), headless.effects().end());
    result.messages = headless.messages();
    result.cueInHand = t.Game.CueInHand;
    // Reported only when a shot was played; a layout-only run gives false whatever the state
    // holds.
    result.foulTurn = result.shot && t.Outcome.FoulTurn;
    result.computerTurn = headless.computerTurn();
    result.winner = headless.winner();
    result.matchReset = headless.matchReset();
    result.hands = TakeHands(game.cards);
    result.state = t;
    return result;
}

} // namespace lab
