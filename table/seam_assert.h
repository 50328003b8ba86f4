// VELKARO_ASSERT: checks at the seams between folders (card numbers, ball numbers, players), on in
// debug and sanitizer builds, compiled out of the release game and lab.
#pragma once

#if defined(VELKARO_SANITIZE) || !defined(NDEBUG)
#include <cstdio>
#include <cstdlib>

namespace table::detail {
[[noreturn]] inline void AssertFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}
} // namespace table::detail

#define VELKARO_ASSERT(condition)                                                                                      \
    ((condition) ? static_cast<void>(0) : ::table::detail::AssertFailed(#condition, __FILE__, __LINE__))
#else
#define VELKARO_ASSERT(condition) static_cast<void>(0)
#endif

// The ranges the seams pass: a card of the deck, a ball on the table, one of the two players.
#define VELKARO_ASSERT_CARD(card) VELKARO_ASSERT((card) >= 1 && (card) <= 52)
#define VELKARO_ASSERT_BALL(ball) VELKARO_ASSERT((ball) >= 0 && (ball) <= 15)
#define VELKARO_ASSERT_PLAYER(player) VELKARO_ASSERT((player) == 1 || (player) == 2)
