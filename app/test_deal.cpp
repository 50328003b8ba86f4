// A test-only deal: $VELKARO_TEST_DEAL lists the cards dealt first (player 1's five, then player
// 2's five, then the foul cards), and $VELKARO_TEST_SEED seeds the break scatter, so an end-to-end
// test can play a short game to its end.
#include "app/test_deal.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace app {

int TestDealer::Deal(rules::Deck& deck) {
    bool fresh = true;
    for (int card = 1; card <= rules::kDeckSize; ++card) fresh = fresh && !deck.IsDealt(card);
    if (fresh && given_ > 0) next_ = 0, given_ = 0;
    while (next_ < cards_.size()) {
        const int card = cards_[next_++];
        if (card == 0) return rules::kRemovedCard;
        if (card < 1 || card > rules::kDeckSize || deck.IsDealt(card)) continue;
        deck.Mark(card);
        ++given_;
        return card;
    }
    return fallback_.Deal(deck);
}

std::unique_ptr<rules::Dealer> TestDealerFromEnvironment(rules::Dealer& fallback) {
    const char* value = std::getenv("VELKARO_TEST_DEAL");
    if (!value || !*value) return nullptr;
    std::vector<int> cards;
    std::stringstream in(value);
    std::string item;
    while (std::getline(in, item, ',')) cards.push_back(std::atoi(item.c_str()));
    return std::make_unique<TestDealer>(std::move(cards), fallback);
}

std::function<int()> TestScatterFromEnvironment() {
    const char* value = std::getenv("VELKARO_TEST_SEED");
    if (!value || !*value) return {};
    rules::CardRandom random;
    random.Seed(static_cast<uint32_t>(std::strtoul(value, nullptr, 10)));
    return [random]() mutable { return random.Next() % 100; };
}

} // namespace app
