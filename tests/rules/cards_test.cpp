// The card-to-ball mapping, the display sort and the dealers.
#include <gtest/gtest.h>

#include <set>

#include "platform/clock.h"
#include "rules/cards.h"

namespace {

using rules::CardBall;

// Cards map to balls by rank within each run of 13: 14 gives 1, 33 - 26 = 7, 46 - 39 = 7, and -1
// stays -1.
TEST(CardBall, RankNamesTheBallAndRemovedCardsStayRemoved) {
    const struct {
        int card, ball;
    } cases[] = {
        {1, 1}, {12, 12}, {13, 13}, {14, 1}, {26, 13}, {33, 7}, {46, 7}, {52, 13}, {-1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(CardBall(c.card), c.ball) << "card " << c.card;
}

// Cards fill slots from index 1, and the count is raised before each store.
rules::Hand MakeHand(std::initializer_list<int> cards) {
    rules::Hand h;
    for (int c : cards) h.cards[++h.count] = c;
    return h;
}

// Only slots 1 to count are copied.
std::vector<int> Cards(const rules::Hand& h) { return std::vector<int>(h.cards + 1, h.cards + 1 + h.count); }

TEST(SortHand, RemovedCardsFirstThenByBallTheLastOfATieMoving) {
    // Card 20 is ball 7 (20 - 13), so it ties with card 7; the sort puts -1 first and then orders
    // by ball.
    rules::Hand h = MakeHand({20, -1, 7, 3}); // balls 7, removed, 7, 3
    rules::SortHand(h);
    EXPECT_EQ(Cards(h), (std::vector<int>{-1, 3, 20, 7}));
    // Two live cards of one ball change places on every sort.
    rules::SortHand(h);
    EXPECT_EQ(Cards(h), (std::vector<int>{-1, 3, 7, 20}));
    rules::SortHand(h);
    EXPECT_EQ(Cards(h), (std::vector<int>{-1, 3, 20, 7}));
}

TEST(SortHand, KingsSortLastAndTheCountStays) {
    // Card 40 is an ace (40 - 39) and sorts before card 1; the count keeps the removed slots, so
    // LiveCards is 6 - 2 = 4.
    rules::Hand h = MakeHand({13, 1, -1, 40, 2, -1}); // K, A, removed, A, 2, removed
    rules::SortHand(h);
    EXPECT_EQ(h.count, 6);
    EXPECT_EQ(Cards(h), (std::vector<int>{-1, -1, 40, 1, 2, 13}));
    EXPECT_EQ(rules::LiveCards(h), 4);
}

TEST(ListDealer, SkipsDealtCardsAndRunsDry) {
    rules::Deck deck;
    deck.Mark(5);
    // Card 5 is already marked in the deck and is passed over; 0 and 53 lie outside 1 to 52.
    rules::ListDealer dealer({5, 9, 0, 53, 9, 12});
    EXPECT_TRUE(dealer.CanDeal(deck));
    EXPECT_EQ(dealer.Deal(deck), 9);
    EXPECT_EQ(dealer.Deal(deck), 12); // 0, 53 and the second 9 are passed over
    EXPECT_FALSE(dealer.CanDeal(deck));
    // Once the list is used up, Deal returns 0.
    EXPECT_EQ(dealer.Deal(deck), 0);
    EXPECT_TRUE(deck.IsDealt(9));
    EXPECT_TRUE(deck.IsDealt(12));
}

TEST(RandomDealer, DealsEveryCardOnceThenNothing) {
    platform::VirtualClock clock(12345);
    rules::RandomDealer dealer(clock);
    rules::Deck deck;
    std::set<int> seen;
    for (int n = 0; n < rules::kDeckSize; ++n) {
        // Advancing the clock before each deal gives the dealer a new clock value every time.
        clock.Advance(1);
        const int card = dealer.Deal(deck);
        ASSERT_GE(card, 1);
        ASSERT_LE(card, 52);
        EXPECT_TRUE(seen.insert(card).second) << "card " << card << " dealt twice";
    }
    EXPECT_TRUE(deck.Exhausted());
    EXPECT_FALSE(dealer.CanDeal(deck));
    // After 52 deals the deck is exhausted, and a further deal gives 0.
    EXPECT_EQ(dealer.Deal(deck), 0);
}

// The exact order for one clock: a change to the generator, its seeding or the free-card search
// changes every game's deal.
TEST(RandomDealer, GivesThePinnedOrderForOneClock) {
    // Entry n is the card the n-th deal gives, with the clock started at 12345 and advanced one
    // tick before each deal.
    static constexpr int kOrder[rules::kDeckSize] = {
        52, 29, 26, 24, 13, 49, 47, 36, 21, 5,  7,  44, 28, 18, 15, 12, 41, 38, 37, 25, 9,  35, 48, 33, 17, 19,
        4,  40, 30, 27, 10, 1,  50, 16, 39, 22, 45, 8,  14, 51, 32, 43, 31, 42, 3,  2,  46, 6,  34, 23, 11, 20,
    };
    platform::VirtualClock clock(12345);
    rules::RandomDealer dealer(clock);
    rules::Deck deck;
    // The seed and tick step match the test above, so this sequence is also the one that test
    // accepts.
    for (int n = 0; n < rules::kDeckSize; ++n) {
        clock.Advance(1);
        EXPECT_EQ(dealer.Deal(deck), kOrder[n]) << "card " << n + 1;
    }
}

} // namespace
