// The card strip and the full table paint as the rules see them: hand order, rack placement,
// the cue ball's write-back, and the card animations.
#include "rules/game.h"

#include "platform/clock.h"
#include "table/layout.h"
#include "table/units.h"

#include <algorithm>

namespace rules {

void Game::ShowHands() {
    SortHand(cards.hands[1]);
    SortHand(cards.hands[2]);
    // m is the larger live count of the two hands and is shared by both strips, so cards on each
    // side are spaced alike.
    const int m = std::max(LiveCards(cards.hands[1]), LiveCards(cards.hands[2]));
    // Index 0 is unused so that the array is indexed by player number. Player 2's cards show face
    // up only on their turn and, against the computer, only when ShowComputerCard is set.
    const bool faceUp[3] = {
        false,
        table.CurrentPlayer == 1,
        table.CurrentPlayer == 2 && (!VsComputer() || settings_.ShowComputerCard != 0),
    };
    for (int player = 1; player <= 2; ++player) {
        const Hand& h = cards.hands[player];
        int k = 0;
        for (int p = 1; p <= h.count; ++p) {
            // Removed cards are skipped without counting, so live cards close up with no gap: k
            // runs 1, 2, 3 over the live ones.
            if (h.cards[p] == kRemovedCard) continue;
            ++k;
            s_.drawing.DrawCard(faceUp[player] ? 189 + h.cards[p] : kCardBackPicture, CardPlaceX(player, k, m), 0);
        }
    }
}

void Game::CardShower(int frames) {
    s_.drawing.ClearCardStrip(table);
    showerRandom_.Seed(s_.clock.Ticks());
    const int w = s_.drawing.ClientWidth();
    // The first face drawn is picture 215 (a = 25). x starts at mid width and moves 15 per frame.
    // Once x passes w - kCardWidth, b becomes -15 and card backs are drawn until x drops below 0
    // and b turns positive again.
    int a = 25, b = 15, x = w / 2;
    for (int f = 0; f < frames; ++f) {
        s_.drawing.DrawCard(b <= 0 ? kCardBackPicture : a + 190, x, 0);
        PlayEffect(table::IDSOUND_BELL);
        Delay(10);
        // Later faces are 190 plus a random value from 0 to 50.
        a = showerRandom_.Next() % 51;
        x += b;
        if (x < 0 || x > w - kCardWidth) b = -b;
    }
}

void Game::DrawCardStrip() {
    s_.drawing.ClearCardStrip(table);
    if (!view.HandsHidden) ShowHands();
}

void Game::DrawPockets() { s_.drawing.DrawPockets(table); }

void Game::DrawPocketedRack() {
    const int d = table.Geometry.BallDiameter;
    // Positions are in logical units converted from the client size. The row sits one ball
    // diameter plus one unit above the bottom edge.
    const int right = table::ToLu(s_.drawing.ClientWidth());
    const int y = table::ToLu(s_.drawing.ClientHeight()) - d - 1;
    int left = 50, fromRight = right - 50 - d;
    for (int i = 1; i <= table::LastBall; ++i) {
        const table::Point p = table.Document.BallPos[i];
        if (p.x != table::OffTable) continue;
        // Off-table balls whose y is 1 line up from 50 units in from the left. All others line up
        // from 50 units in from the right. Each step is one diameter.
        if (p.y == 1) {
            s_.drawing.DrawBall(table, left, y, i);
            left += d;
        } else {
            s_.drawing.DrawBall(table, fromRight, y, i);
            fromRight -= d;
        }
    }
}

void Game::DrawAllBalls() {
    table::TableDocument& doc = table.Document;
    // The rack is placed once per request. Clearing the flag keeps later paints from racking balls
    // again after they have moved.
    if (view.RackRequested) {
        table::PlaceRack(table.Geometry, doc.BallPos);
        view.RackRequested = false;
    }
    for (int i = 1; i <= table::LastBall; ++i)
        if (doc.BallPos[i].x != table::OffTable) s_.drawing.DrawBall(table, doc.BallPos[i].x, doc.BallPos[i].y, i);
    const table::Point cue = table.Shot.CueBallTrack;
    s_.drawing.DrawBall(table, cue.x, cue.y, 0);
    DrawPocketedRack();
    // The cue ball is drawn from the shot's track and then written back into the document, so the
    // two agree after every full paint.
    doc.BallPos[0] = cue;
}

void Game::DrawTable() {
    table::TableGeometry& g = table.Geometry;
    const int w = s_.drawing.ClientWidth();
    const int h = s_.drawing.ClientHeight();
    // The layout follows the client size at every full paint; without a size (no view yet) the
    // layout already made stays.
    if (w > 0 && h > 0 && g.BallDiameter > 0) {
        table::LayOutTable(g, w, h);
        table::LayOutPockets(g, w, h);
        if (!g.SpotsLaidOut) table::LayOutSpots(g);
    }
    s_.drawing.DrawTable(table);
    // On a break shot, placement state 0 is moved to 1.
    if (table.Shot.BreakShot && view.PlacementState == 0) view.PlacementState = 1;
    // The card show runs once per game, on the first paint of the break, after a one-second pause.
    if (table.Shot.BreakShot && view.FirstPaintOfGame) {
        Delay(1000);
        CardShower(80);
        view.FirstPaintOfGame = false;
    }
    DrawCardStrip();
    // The spots and the head-string line come after the card show, as the balls do.
    s_.drawing.DrawSpots(table);
    DrawAllBalls();
    if (settings_.Music) s_.sound.StartPlayMusic();
}

} // namespace rules
