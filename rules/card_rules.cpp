// The card rules: dealing, removing the cards of a pocketed ball, the game's end and the fouls.
#include "rules/game.h"

#include "platform/message_box.h"
#include "rules/messages.h"
#include "table/pockets.h"

#include <algorithm>
#include <string>

namespace rules {

int Game::DealCard() { return s_.dealer.Deal(cards.deck); }

void Game::DealHands() {
    for (int p = 1; p <= 2; ++p) {
        cards.hands[p] = Hand{};
        // Hands are 1-based: slots 1 to 5 are dealt, and slot 0 stays as Hand{} left it.
        for (int i = 1; i <= 5; ++i) cards.hands[p].cards[i] = DealCard();
        cards.hands[p].count = 5;
    }
}

int Game::CardPlaceX(int player, int k, int m) const {
    VELKARO_ASSERT_PLAYER(player);
    const int w = s_.drawing.ClientWidth();
    // The card step c is half the width divided by m + 2, capped at the card width. With w = 640
    // and m = 5, c = min(45, kCardWidth).
    const int c = std::min((w / 2) / (m + 2), kCardWidth);
    // Player 1 fills from the left edge. Player 2 mirrors from the right, and its first card ends
    // at 2*(w/2), which is w - 1 when w is odd.
    return player == 1 ? c * (k - 1) : 2 * (w / 2) - c * (k - 1) - kCardWidth;
}

void Game::FlashCard(int card, int x) {
    // Six rounds of back then face, each shown for 100 ms, with the bell on every back.
    for (int n = 0; n < 6; ++n) {
        s_.drawing.DrawCard(kCardBackPicture, x, 0);
        PlayEffect(table::IDSOUND_BELL);
        Delay(100);
        s_.drawing.DrawCard(189 + card, x, 0);
        Delay(100);
    }
}

bool Game::RemoveMatchingCards(int ball) {
    VELKARO_ASSERT(ball >= 1 && ball <= 15);
    VELKARO_ASSERT_PLAYER(table.CurrentPlayer);
    if (ball > 13) return true; // balls 14 and 15 need no card
    // m is taken before any card is removed, so flash positions match the strip as it is drawn
    // now.
    const int m = std::max(LiveCards(cards.hands[1]), LiveCards(cards.hands[2]));
    const int shooter = table.CurrentPlayer;
    bool allowed = false;
    auto sweep = [&](int player) {
        Hand& h = cards.hands[player];
        // live counts only cards still in the hand, the same way ShowHands counts k, so each flash
        // lands on that card's place in the strip.
        int live = 0;
        for (int p = 1; p <= h.count; ++p) {
            if (h.cards[p] == kRemovedCard) continue;
            ++live;
            if (CardBall(h.cards[p]) != ball) continue;
            FlashCard(h.cards[p], CardPlaceX(player, live, m));
            h.cards[p] = kRemovedCard;
            allowed = true;
        }
    };
    sweep(shooter);
    // The opponent's matching cards are swept only when the shooter held one. A shooter without
    // the ball's card removes nothing, and false is returned.
    if (allowed) sweep(shooter == 1 ? 2 : 1);
    return allowed;
}

void Game::CheckGameEnd() {
    table::GameOutcome& g = table.Game;
    g.GameOver = false;
    const int i = LiveCards(cards.hands[1]);
    const int j = LiveCards(cards.hands[2]);
    // The game ends only when at least one hand has no live cards.
    if (i != 0 && j != 0) return;
    g.PlayerResult[1] = g.PlayerResult[2] = -100;
    g.GameOver = true;
    // An empty hand scores 100 and the other hand -100. When both hands are empty together, the
    // current player gets the 100.
    if (i == 0 && j != 0)
        g.PlayerResult[1] = 100;
    else if (j == 0 && i != 0)
        g.PlayerResult[2] = 100;
    else
        g.PlayerResult[table.CurrentPlayer] = 100;
}

void Game::RestoreHands(int mode) {
    // Only mode 2 restores the hands from HandSnapshot; any other mode leaves them as they are.
    if (mode != 2) return;
    for (int p = 1; p <= 2; ++p) cards.hands[p] = cards.HandSnapshot[p];
}

int Game::TakeFoulCard() {
    Hand& h = cards.hands[table.CurrentPlayer];
    // A full hand, or a dealer returning 0, gives 0 and leaves the hand unchanged.
    if (h.Full()) return 0;
    const int card = DealCard();
    if (card == 0) return 0;
    h.count += 1;
    h.cards[h.count] = card;
    // The card is recorded so that LuckyDiscard can find it and remove it again.
    cards.LastDealtCard = card;
    return card;
}

bool Game::GiveFoulCard() {
    // The hand is tested first, so that a card is never dealt and then lost.
    if (cards.hands[table.CurrentPlayer].Full()) {
        s_.boxes.Show(kHandFullMessage, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return false;
    }
    if (!s_.dealer.CanDeal(cards.deck)) {
        s_.boxes.Show(kDeckExhaustedMessage, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return false;
    }
    // The computer as player 2 takes its card directly. A human goes through cardDraw, and that
    // path returns true once Run comes back.
    if (table.CurrentPlayer == 2 && VsComputer()) return TakeFoulCard() != 0;
    s_.cardDraw.Run(*this);
    return true;
}

void Game::LuckyDiscard() {
    const int n = CardBall(cards.LastDealtCard);
    bool pocketed = false;
    // pocketed is set only when the new card's ball n lies in 1..13, is off the table and is not
    // the ball pocketed in error.
    for (int i = 1; i <= 13; ++i)
        if (table.Document.BallPos[i].x == table::OffTable && i == n && i != table.Outcome.WrongBallPocketed)
            pocketed = true;
    if (!pocketed) return;
    s_.boxes.Show(std::string(kLuckyHead) + std::to_string(n) + kLuckyTail, platform::MB_OK);
    Hand& h = cards.hands[table.CurrentPlayer];
    // Searching from the end finds the newest copy of the card, the one TakeFoulCard appended.
    for (int p = h.count; p >= 1; --p)
        if (h.cards[p] == cards.LastDealtCard) {
            h.cards[p] = kRemovedCard;
            break;
        }
}

void Game::FoulCueBall() {
    table::ShotState& shot = table.Shot;
    table::GameOutcome& g = table.Game;
    PlayEffect(table::IDSOUND_TOUCH);
    // The cue ball goes back to where it stood when the shot began, both as its track and as its
    // previous position.
    shot.CueBallTrack = shot.CueBallAtShot;
    shot.PrevPos = shot.CueBallAtShot;
    table.Document.StrokeCount += 1;
    table.Outcome.FoulTurn = true;
    g.CueInHand = true;
    // Both players' results revert to ResultBackup.
    for (int p = 1; p <= 2; ++p) g.PlayerResult[p] = g.ResultBackup[p];
    if (table.Outcome.ObjectBallPocketed) {
        table.Outcome.ObjectBallPocketed = false;
        // A pocketed object ball is respotted in mode 2, and the hands go back to their snapshot.
        table::RespotPocketed(table, 2, {});
        RestoreHands(2);
    }
    s_.boxes.Show(kFoulCueBallMessage, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    // The lucky discard is tried only when a foul card was actually given.
    if (GiveFoulCard()) LuckyDiscard();
    if (VsComputer()) table.ComputerTurn = true;
    SwitchPlayer();
    s_.hooks.RefreshCursor();
}

void Game::FoulWrongBall() {
    s_.boxes.Show(kFoulWrongBallMessage, platform::MB_OK);
    table::RespotPocketed(table, 2, {});
    RestoreHands(2);
    if (GiveFoulCard()) LuckyDiscard();
    if (VsComputer()) table.ComputerTurn = true;
    table.Outcome.FoulTurn = true;
    SwitchPlayer();
    s_.hooks.RefreshCursor();
    table.Game.CueInHand = true;
}

void Game::BreakWrongBall() {
    const Hand& atStart = cards.HandSnapshot[table.CurrentPlayer];
    // Only balls whose card was in the shooter's HandSnapshot hand are respotted, in mode 3.
    table::RespotPocketed(table, 3, [&](int ball) { return HoldsBall(atStart, ball); });
    if (VsComputer()) table.ComputerTurn = true;
    SwitchPlayer();
    s_.hooks.RefreshCursor();
    table.Outcome.ObjectBallPocketed = false;
    // The pockets, the pocketed rack and then the full table are repainted so the respotted balls
    // show.
    DrawPockets();
    DrawPocketedRack();
    DrawTable();
}

} // namespace rules
