// Self-play: the checks that nothing is lost, and the command's run of whole games.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lab/self_play.h"
#include "table/layout.h"

namespace {

// An 800 x 600 table with balls 1..3 resting apart, the rest pocketed; player 1 holds 5 and 18.
struct Position {
    table::TableState t;
    rules::CardState cards;
    // Indexed by card number, which is why the array has one slot past kDeckSize; Give counts each
    // dealing here, and Check compares these counts with the hands.
    int dealt[rules::kDeckSize + 1] = {};
    Position() {
        table::TableGeometry& g = t.Geometry;
        g.FrameWidth = 8080;
        g.FrameHeight = 6460;
        g.BallDiameter = 250;
        g.BallRadius = 125;
        table::LayOutTable(g, 800, 600);
        // Every ball from 0 to LastBall starts off the table, so only the four balls placed below
        // take part in the cloth and overlap checks.
        for (int i = 0; i <= table::LastBall; ++i) t.Document.BallPos[i] = {table::OffTable, 1};
        Put(0, 1000, 3000);
        Put(1, 3000, 3000);
        Put(2, 3240, 3000); // one pixel closer than touching: as the contact test may leave it
        Put(3, 4000, 3000);
        Give(1, 5);
        Give(1, 18);
    }
    // Takes a centre and stores the top-left corner, 125 units up and left of it, because BallPos
    // holds corners. For example, centre (1000, 3000) is stored as (875, 2875).
    void Put(int ball, int cx, int cy) { t.Document.BallPos[ball] = {cx - 125, cy - 125}; }
    void Give(int player, int card) {
        rules::Hand& h = cards.hands[player];
        // The count is bumped before storing, so cards fill slots 1 to count. Marking the deck and
        // counting the deal here keep all three records in step, and Check compares those records.
        h.cards[++h.count] = card;
        cards.deck.Mark(card);
        ++dealt[card];
    }
    std::string Check() const { return lab::CheckNothingLost(t, cards, dealt); }
};

TEST(CheckNothingLostTest, AllHoldOnARestingTable) { EXPECT_EQ(Position().Check(), ""); }

TEST(CheckNothingLostTest, EachBrokenCheckIsNamed) {
    struct Case {
        const char* name;
        void (*breakIt)(Position&);
        const char* broken;
    };
    // Each case breaks exactly one rule on a fresh Position and expects that rule's message as the
    // whole result. Ball 2 at 239 units from ball 1 is 11 short of the 250 diameter, past the
    // one-pixel leeway that 240 stays within. Card 30 was never given, so no deal backs it.
    // Bumping dealt[5] leaves one holder but two deals.
    const Case cases[] = {
        {"centre beyond the right cushion", [](Position& p) { p.Put(3, 7451, 3000); }, "ball 3 off the cloth"},
        {"centre above the top cushion", [](Position& p) { p.Put(0, 3000, 1509); }, "ball 0 off the cloth"},
        {"overlap beyond a pixel", [](Position& p) { p.Put(2, 3239, 3000); }, "balls 1 and 2 overlap"},
        {"a card in both hands", [](Position& p) { p.cards.hands[2].cards[++p.cards.hands[2].count] = 18; },
         "card 18 held twice or never dealt"},
        {"a card never dealt", [](Position& p) { p.cards.hands[2].cards[++p.cards.hands[2].count] = 30; },
         "card 30 held twice or never dealt"},
        {"a card dealt twice", [](Position& p) { ++p.dealt[5]; }, "card 5 dealt twice"},
        {"a hand over 39", [](Position& p) { p.cards.hands[2].count = 40; }, "hand 2 over capacity"},
    };
    for (const Case& c : cases) {
        Position p;
        c.breakIt(p);
        EXPECT_EQ(p.Check(), c.broken) << c.name;
    }
}

TEST(CheckNothingLostTest, ACueBallInHandMayLieOnAnotherBall) {
    Position p;
    // The centres are 100 units apart, 150 less than the diameter, so the overlap is reported
    // until the cue ball is marked in hand.
    p.Put(0, 3000, 3100);
    EXPECT_EQ(p.Check(), "balls 0 and 1 overlap");
    p.t.Game.CueInHand = true;
    EXPECT_EQ(p.Check(), "");
}

struct LabRun {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::string err;
};

LabRun RunLab(const std::string& args) {
    // The process id keeps runs of the suite from other checkouts on this machine apart.
    const std::string dir = ::testing::TempDir() + std::to_string(getpid()) + "_";
    const std::string out = dir + "selfplay_out.txt", err = dir + "selfplay_err.txt";
    // std::system returns a wait status here, so WIFEXITED and WEXITSTATUS recover the exit code,
    // and a run ended by a signal reads as -1. Output and errors go to files so they can be read
    // back, and only the first error line is kept.
    const int status =
        std::system((std::string(DRAVONEL_LAB) + " " + args + " > '" + out + "' 2> '" + err + "'").c_str());
    LabRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) r.lines.push_back(line);
    std::ifstream e(err);
    std::getline(e, r.err);
    return r;
}

TEST(SelfPlayCommandTest, TwoHundredGamesHoldEveryCheckAndRepeatThemselves) {
    const LabRun a = RunLab("--selfplay 200 --seed 1");
    // On failure, the last output line, or else the first error line, says why.
    ASSERT_EQ(a.exitCode, 0) << (a.lines.empty() ? a.err : a.lines.back());
    // One JSON line per game, then one summary line.
    ASSERT_EQ(a.lines.size(), 201u);
    // wins is indexed by the winner field, 1 or 2; slot 0 would catch a finished game whose winner
    // is 0, which the final check forbids.
    int wins[3] = {}, unfinished = 0;
    for (size_t i = 0; i < 200; ++i) {
        const nlohmann::json g = nlohmann::json::parse(a.lines[i]);
        EXPECT_EQ(g["game"], int(i) + 1);
        if (g["unfinished"].get<bool>()) {
            EXPECT_EQ(g["shots"], lab::kSelfPlayShotLimit);
            ++unfinished;
        } else {
            ++wins[g["winner"].get<int>()];
        }
    }
    const nlohmann::json summary = nlohmann::json::parse(a.lines.back());
    EXPECT_EQ(summary["games"], 200);
    // The summary's wins array is zero-based, so its first entry is player 1's count.
    EXPECT_EQ(summary["wins"][0], wins[1]);
    EXPECT_EQ(summary["wins"][1], wins[2]);
    EXPECT_EQ(summary["unfinished"], unfinished);
    EXPECT_EQ(wins[0], 0) << "every finished game has a winner";
    // The same seed plays the same games; another seed others.
    EXPECT_EQ(RunLab("--selfplay 200 --seed 1").lines, a.lines);
    EXPECT_NE(RunLab("--selfplay 200 --seed 2").lines, a.lines);
}

// The pinned result of seed 1: any change to the physics, the rules, the dealer or the computer's
// search shows up here, like a determinism hash. A deliberate change updates both values.
TEST(SelfPlayCommandTest, SeedOneIsPinned) {
    const LabRun r = RunLab("--selfplay 200 --seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_FALSE(r.lines.empty());
    // The summary is compared in full first, so a change shows a readable difference before the
    // hash below catches anything else.
    EXPECT_EQ(r.lines.back(),
              R"({"games":200,"seed":1,"wins":[104,96],"unfinished":0,"meanShots":22.53,"winsByShots":[)"
              R"({"shotsUpTo":25,"wins":[68,61]},{"shotsUpTo":50,"wins":[36,34]},{"shotsUpTo":75,"wins":[0,1]}]})");
    // FNV-1a over every line of the output, each ended by a line feed.
    uint64_t hash = 0xcbf29ce484222325u;
    for (const std::string& line : r.lines)
        for (const unsigned char c : line + "\n") hash = (hash ^ c) * 0x100000001b3u;
    EXPECT_EQ(hash, 0xe71beb16606608dau);
}

TEST(SelfPlayCommandTest, ATableOfAnotherSizePlaysToo) {
    const LabRun r = RunLab("--selfplay 20 --seed 5 --client 630,456 --frame 6400,4800");
    ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? r.err : r.lines.back());
    // Twenty game lines and the summary.
    EXPECT_EQ(r.lines.size(), 21u);
}

TEST(SelfPlayCommandTest, BadArgumentsExitTwoNamingTheArgument) {
    const struct {
        const char* args;
        const char* field;
    } cases[] = {
        {"--selfplay", "--selfplay"},
        {"--selfplay 0", "--selfplay"},
        {"--selfplay x", "--selfplay"},
        {"--selfplay 5 --seed -1", "--seed"},
        {"--selfplay 5 --client 800", "--client"},
        {"--selfplay 5 --client 800,600", "--frame"},
        {"--selfplay 5 --client 800,600 --frame 8080", "--frame"},
        {"--selfplay 5 --frame 8080,6460", "--client"},
        {"--selfplay 5 --colour 3", "--colour"},
    };
    for (const auto& c : cases) {
        const LabRun r = RunLab(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_TRUE(r.lines.empty()) << c.args;
        // rfind from position 0 can only match at the start, so this checks that the first error
        // line begins with the program name and the named argument. The cases show that --client
        // and --frame each need the other, and the missing one is named.
        EXPECT_EQ(r.err.rfind(std::string("dravonel-lab: ") + c.field + ":", 0), 0u) << c.args << ": " << r.err;
    }
}

} // namespace
