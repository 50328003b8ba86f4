// A test-only deal: $VELKARO_TEST_DEAL lists the cards dealt first (player 1's five, then player
// 2's five, then the foul cards), and $VELKARO_TEST_SEED seeds the break scatter, so an end-to-end
// test can play a short game to its end.
#pragma once
#include "rules/cards.h"

#include <functional>
#include <memory>
#include <vector>

namespace app {

// The listed cards in order, each once and only while not dealt; then `fallback`'s. A listed 0
// deals an empty place (a removed card), so a hand can start with a single card. Every game (a
// fresh deck after the list gave cards) is dealt from the list's start again.
class TestDealer final : public rules::Dealer {
public:
    TestDealer(std::vector<int> cards, rules::Dealer& fallback) : cards_(std::move(cards)), fallback_(fallback) {}
    int Deal(rules::Deck& deck) override;
    bool CanDeal(const rules::Deck& deck) const override { return fallback_.CanDeal(deck); }

private:
    std::vector<int> cards_;
    size_t next_ = 0;
    int given_ = 0; // cards the list gave since its start
    rules::Dealer& fallback_;
};

// The test dealer when $VELKARO_TEST_DEAL holds a comma-separated list of cards 1..52; else none.
std::unique_ptr<rules::Dealer> TestDealerFromEnvironment(rules::Dealer& fallback);

// The break scatter's draws (0..99) from the game's own generator seeded with $VELKARO_TEST_SEED,
// so a test's breaks scatter alike on every run; empty when the variable is not set.
std::function<int()> TestScatterFromEnvironment();

} // namespace app
