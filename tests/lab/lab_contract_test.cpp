// dravonel-lab's command-line contract: bad documents exit 2 with one line naming the field and
// print nothing; good ones print one object.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// exitCode stays −1 when the process does not exit normally; out and err hold everything it wrote.
struct LabRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads the whole file as bytes; if nothing can be read the result is empty.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the lab on `document` written to a file (or on `fileArg` as given).
LabRun RunLab(const std::string& document, const std::string& fileArg = "") {
    // The process id keeps runs of the suite from other checkouts on this machine apart.
    const std::string dir = ::testing::TempDir() + std::to_string(getpid()) + "_";
    // The same three files are reused by every run in this process and overwritten each time.
    const std::string in = dir + "lab_in.json", out = dir + "lab_out.txt", err = dir + "lab_err.txt";
    // The temporary stream is flushed and closed at the end of this statement, before the lab
    // reads the file.
    std::ofstream(in, std::ios::binary) << document;
    // A FILE argument of "- < PATH" feeds PATH to standard input.
    const std::string arg = fileArg.empty() ? in : fileArg;
    // An argument starting with "- <" is passed unquoted so the shell performs the redirection;
    // any other is single-quoted.
    const std::string quoted = arg.rfind("- <", 0) == 0 ? arg : "'" + arg + "'";
    // DRAVONEL_LAB is a string macro naming the program; the shell sends standard output and
    // standard error to the two files.
    const std::string cmd = std::string(DRAVONEL_LAB) + " " + quoted + " > '" + out + "' 2> '" + err + "'";
    const int status = std::system(cmd.c_str());
    LabRun r;
    // std::system returns a wait status here, and WIFEXITED and WEXITSTATUS take the exit code
    // from it.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

// The two fields a document must have; the bad cases show that leaving out either is rejected.
const std::string kTable = R"("client": [800, 600], "frame": [8080, 6460])";

// Doc("") gives {"client": [800, 600], "frame": [8080, 6460]}; any other fields follow after a
// comma.
std::string Doc(const std::string& fields) { return "{" + kTable + (fields.empty() ? "" : ", " + fields) + "}"; }

// The cue ball's entry comes first, then count − 1 balls at [-10000, 1]; the default gives the 16
// entries a valid document needs, and 15 is rejected.
std::string Balls(const std::string& cue, int count = 16) {
    std::string s = "\"balls\": [" + cue;
    for (int i = 1; i < count; ++i) s += ", [-10000, 1]";
    return s + "]";
}

struct BadCase {
    const char* name;
    std::string document;
    const char* field; // the line on standard error starts with "dravonel-lab: <field>:"
};

class BadInputTest : public ::testing::TestWithParam<BadCase> {};

// The document is bad, so standard output must be empty and standard error exactly one line. An
// empty err would pass the newline check, because find gives npos and size() − 1 wraps to npos,
// but it fails the prefix check first.
TEST_P(BadInputTest, ExitsTwoNamingTheField) {
    const BadCase& c = GetParam();
    const LabRun r = RunLab(c.document);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(std::string("dravonel-lab: ") + c.field + ":", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
}

// The field named is the most precise path: "client" when the whole value is wrong, "client[1]"
// when one element is. The lambda at the end makes each case's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Lab, BadInputTest,
    ::testing::Values(
        BadCase{"not_json", "{\"client\": [800, 600]", "document"}, BadCase{"not_an_object", "[800, 600]", "document"},
        BadCase{"client_missing", R"({"frame": [8080, 6460]})", "client"},
        BadCase{"client_text", R"({"client": "800x600", "frame": [8080, 6460]})", "client"},
        BadCase{"client_null", R"({"client": null, "frame": [8080, 6460]})", "client"},
        BadCase{"client_three", R"({"client": [800, 600, 1], "frame": [8080, 6460]})", "client"},
        BadCase{"client_small", R"({"client": [99, 600], "frame": [8080, 6460]})", "client[0]"},
        BadCase{"client_fraction", R"({"client": [800, 600.5], "frame": [8080, 6460]})", "client[1]"},
        BadCase{"client_huge", R"({"client": [800, 100000000000000000000], "frame": [8080, 6460]})", "client[1]"},
        BadCase{"frame_missing", R"({"client": [800, 600]})", "frame"},
        BadCase{"frame_large", R"({"client": [800, 600], "frame": [8080, 100001]})", "frame[1]"},
        BadCase{"diameter_illegal", Doc(R"("ballDiameter": 200)"), "ballDiameter"},
        BadCase{"balls_fifteen", Doc(Balls("[1000, 2000]", 15)), "balls"},
        BadCase{"balls_far", Doc(Balls("[1000001, 2000]")), "balls[0][0]"},
        BadCase{"balls_pocketed_y", Doc(Balls("[-10000, 3]")), "balls[0]"},
        BadCase{"balls_entry_null", Doc(R"("balls": [null, [1, 1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 1],
        [1, 1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 1]])"),
                "balls[0]"},
        BadCase{"aim_without_power", Doc(R"("aim": [1000, 2000])"), "power"},
        BadCase{"aim_far", Doc(R"("aim": [1000, -1000001], "power": 10)"), "aim[1]"},
        BadCase{"power_zero", Doc(R"("aim": [1000, 2000], "power": 0)"), "power"},
        BadCase{"power_large", Doc(R"("aim": [1000, 2000], "power": 1001)"), "power"},
        BadCase{"power_text", Doc(R"("aim": [1000, 2000], "power": "80")"), "power"},
        BadCase{"cue_ball_pocketed", Doc(R"("aim": [1000, 2000], "power": 80, )" + Balls("[-10000, 1]")), "balls[0]"},
        BadCase{"spin_kind", Doc(R"("spinKind": 4)"), "spinKind"},
        BadCase{"spin_kind_null", Doc(R"("spinKind": null)"), "spinKind"},
        BadCase{"side_spin", Doc(R"("sideSpin": -2)"), "sideSpin"},
        BadCase{"break_number", Doc(R"("breakShot": 1)"), "breakShot"},
        BadCase{"break_without_randoms", Doc(R"("breakShot": true)"), "scatterRandoms"},
        BadCase{"randoms_fourteen", Doc(R"("scatterRandoms": [1,2,3,4,5,6,7,8,9,10,11,12,13,14])"), "scatterRandoms"},
        BadCase{"randoms_range", Doc(R"("scatterRandoms": [1,2,100,4,5,6,7,8,9,10,11,12,13,14,15])"),
                "scatterRandoms[2]"},
        BadCase{"variant_text", Doc(R"("scatterVariant": "yes")"), "scatterVariant"},
        BadCase{"game_speed", Doc(R"("gameSpeed": 10)"), "gameSpeed"},
        BadCase{"stroke_count", Doc(R"("strokeCount": 0)"), "strokeCount"},
        BadCase{"stroke_count_huge", Doc(R"("strokeCount": 1000001)"), "strokeCount"},
        BadCase{"stroke_count_int_max", Doc(R"("strokeCount": 2147483647)"), "strokeCount"},
        BadCase{"player", Doc(R"("player": 3)"), "player"}, BadCase{"hands_one", Doc(R"("hands": [[1, 2]])"), "hands"},
        BadCase{"hands_card_zero", Doc(R"("hands": [[], [0]])"), "hands[1][0]"},
        BadCase{"hands_card_53", Doc(R"("hands": [[53], []])"), "hands[0][0]"},
        BadCase{
            "hands_forty",
            Doc(R"("hands": [[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1], []])"),
            "hands[0]"},
        BadCase{"dialog_unit", Doc(R"("dialogBaseUnitY": 0)"), "dialogBaseUnitY"},
        BadCase{"resolve_number", Doc(R"("resolve": 1)"), "resolve"},
        BadCase{"first_shot_null", Doc(R"("firstShotOfGame": null)"), "firstShotOfGame"},
        BadCase{"vs_computer_text", Doc(R"("vsComputer": "no")"), "vsComputer"},
        BadCase{"cue_in_hand_number", Doc(R"("cueInHand": 0)"), "cueInHand"},
        BadCase{"deal_number", Doc(R"("deal": 7)"), "deal"},
        BadCase{"deal_removed_card", Doc(R"("deal": [3, -1])"), "deal[1]"},
        BadCase{"deal_card_53", Doc(R"("deal": [53])"), "deal[0]"},
        BadCase{"computer_text", Doc(R"("computer": "yes")"), "computer"},
        BadCase{"computer_empty_hand", Doc(R"("computer": true, "player": 2, "hands": [[5], [-1, -1]])"), "hands"},
        BadCase{"computer_no_hands", Doc(R"("computer": true)"), "hands"},
        BadCase{"computer_cue_ball_pocketed", Doc(R"("computer": true, "hands": [[5], []], )" + Balls("[-10000, 2]")),
                "balls[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

// Player 1 holds no card and the shot has an aim, so "computer": true must change nothing; the
// outputs are compared byte for byte.
TEST(LabContractTest, ComputerIsIgnoredWithAnAim) {
    // The shooter holds no card, which a computer document could not have.
    const std::string shot = R"("aim": [1000, 2000], "power": 40, "hands": [[], [7]])";
    const LabRun plain = RunLab(Doc(shot));
    const LabRun withComputer = RunLab(Doc(shot + R"(, "computer": true)"));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(withComputer.exitCode, 0) << withComputer.err;
    EXPECT_EQ(withComputer.out, plain.out);
}

// The top of strokeCount's range survives a foul's resolution: the cue ball sends ball 5, which
// player 1's hand does not allow, into a pocket.
TEST(LabContractTest, StrokeCountAtItsCeilingResolvesAFoul) {
    // The cue ball and ball 5 are on the table and all the others off it; player 1 holds cards 1
    // and 2, so pocketing ball 5 is a foul.
    std::string balls = R"("balls": [[6275, 3915])";
    for (int i = 1; i <= 15; ++i) balls += i == 5 ? ", [6975, 4675]" : ", [-10000, 1]";
    const LabRun r = RunLab(Doc(balls + R"(], "ballDiameter": 250, "aim": [5700, 3280], "power": 40,
        "spinKind": 2, "hands": [[1, 2], [5]], "resolve": true, "deal": [18], "strokeCount": 1000000)"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"foulTurn\": true"), std::string::npos) << r.out;
    // The trailing comma makes the match the whole number rather than a prefix of a longer one.
    EXPECT_NE(r.out.find("\"strokeCount\": 1000000,"), std::string::npos) << r.out;
}

// A document that cannot be read, named or on standard input, is bad input like any other.
TEST(LabContractTest, UnreadableFileIsBadInput) {
    const std::string dir = ::testing::TempDir() + "lab_unreadable";
    // Clears what an earlier run left behind, since create_symlink throws if the link already
    // exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The link opens, but a read at its start fails, so this covers a read error after a
    // successful open.
    std::filesystem::create_symlink("/proc/self/mem", dir + "/failing.json"); // fails on its first read
    const struct {
        const char* name;
        std::string arg;   // the FILE argument
        std::string named; // what the error line must name
    } cases[] = {
        {"missing", "/nonexistent/shot.json", "/nonexistent/shot.json"},
        {"directory", dir, dir},
        {"read error", dir + "/failing.json", dir + "/failing.json"},
        {"standard input a directory", "- < '" + dir + "'", "standard input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty document written to the input file is never used, because every case passes
        // its own FILE argument.
        const LabRun r = RunLab("", c.arg);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        // The whole of standard error is fixed: the path as given (or "standard input") followed
        // by ": cannot be read".
        EXPECT_EQ(r.err, "dravonel-lab: " + c.named + ": cannot be read\n");
    }
    std::filesystem::remove_all(dir);
}

TEST(LabContractTest, LayoutOnlyPrintsEveryFieldAtItsStartingValue) {
    // Contains an unknown field, which must not cause an error, and hands holding −1.
    const LabRun r = RunLab(Doc(R"("unknownField": {"x": null}, "hands": [[5, -1], [7]])"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const char* const kKeys[] = {"ballDiameter",    "cushionRect",       "rackArea",     "pocketRects",
                                 "leftSpot",        "centreSpot",        "rightSpot",    "balls",
                                 "pocketed",        "collisionCount",    "noContactYet", "objectBallPocketed",
                                 "cueBallPocketed", "wrongBallPocketed", "abnormalStop", "hands",
                                 "gameOver",        "playerResult",      "stepCalls",    "elapsedMs",
                                 "effects"};
    // Each key must be found after the one before it; starting at 0 puts even the first key after
    // the opening brace.
    size_t at = 0;
    for (const char* key : kKeys) {
        const size_t found = r.out.find(std::string("\"") + key + "\":");
        ASSERT_NE(found, std::string::npos) << key;
        EXPECT_GT(found, at) << key << " out of order";
        at = found;
    }
    // Arrays are printed compact while object fields use ": ", so this match needs the exact form
    // "[[5,-1],[7]]".
    EXPECT_NE(r.out.find(R"("hands": [[5,-1],[7]])"), std::string::npos);
    EXPECT_NE(r.out.find(R"("noContactYet": false)"), std::string::npos);
    EXPECT_NE(r.out.find(R"("elapsedMs": 0,)"), std::string::npos);
    EXPECT_NE(r.out.find(R"("effects": [])"), std::string::npos);
    // Without "resolve" the output has no messages field.
    EXPECT_EQ(r.out.find("\"messages\""), std::string::npos) << "the resolve fields only with resolve";
    EXPECT_EQ(r.out.back(), '\n');
}

} // namespace
