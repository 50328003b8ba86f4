// The data files the build stages for the installer, read back through the game's own readers.
#include "app/hint_file.h"
#include "frame/high_scores.h"
#include "platform/cp932.h"
#include "platform/profile.h"
#include "render/cloth_colour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the staging directory from the environment; when unset, the relative path "dist" resolves
// against the current working directory.
fs::path Dist() {
    const char* dir = std::getenv("VELKARO_DIST_DIR");
    return dir ? fs::path(dir) : fs::path("dist");
}

// Reads in binary mode so CR LF pairs arrive untranslated. A file that cannot be opened reads as
// empty, which the empty-file assertion in the first test catches.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Shift-JIS that decodes without a bad byte and encodes back to the same bytes.
bool IsShiftJisText(const std::string& bytes) {
    // Rejects the text if the decoded form holds the marker sequence below. It also requires
    // re-encoding to give back the exact input bytes, so a byte that decodes but maps elsewhere
    // also fails.
    const std::string utf8 = platform::Cp932ToUtf8(bytes);
    return utf8.find("\xEF\xBF\xBD") == std::string::npos && platform::Utf8ToCp932(utf8) == bytes;
}

// Every line ends in CR LF, the last one too.
bool HasCrLfLines(const std::string& bytes) {
    // Input shorter than two bytes, or not ending in CR LF, fails before the scan; an empty file
    // is therefore never line-correct.
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) return false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A bare LF fails here and a bare CR on the next line. For example, "a\rb\r\n" passes the
        // tail check but fails at the lone CR after "a".
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    }
    return true;
}

// Keeps the hint reader's settings in a map; a key never written reads back as the caller's
// default.
class MemorySettings final : public app::HintSettings {
public:
    int ReadInt(const std::string& key, int d) override {
        // A stored value that is not a number reads as 0 through atoi.
        return values.count(key) ? std::atoi(values[key].c_str()) : d;
    }
    std::string ReadString(const std::string& key, const std::string& d) override {
        return values.count(key) ? values[key] : d;
    }
    void WriteString(const std::string& key, const std::string& text) override { values[key] = text; }
    std::map<std::string, std::string> values;
};

TEST(ShippedFilesTest, TextFilesAreShiftJisWithCrLf) {
    // Each shipped text file must be non-empty, decode cleanly and use CR LF on every line.
    for (const char* name : {"tips.txt", "readme.txt", "dravonel.ini"}) {
        const std::string bytes = Bytes(Dist() / name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_TRUE(IsShiftJisText(bytes)) << name;
        EXPECT_TRUE(HasCrLfLines(bytes)) << name;
    }
}

TEST(ShippedFilesTest, TipsHoldAtLeastFortyHintsAndAFewComments) {
    const fs::path path = Dist() / "tips.txt";
    MemorySettings settings;
    app::HintFile hints(settings, path.string());
    ASSERT_EQ(hints.First().status, app::HintRead::Status::Hint);
    const std::string first = hints.First().text;
    // The position is taken right after the first hint, so reaching it again through Next means
    // the reader has wrapped round.
    const long firstPosition = hints.Position();
    std::vector<std::string> all{first};
    for (;;) {
        const app::HintRead next = hints.Next();
        ASSERT_EQ(next.status, app::HintRead::Status::Hint);
        if (hints.Position() == firstPosition) break; // round to the first hint again
        all.push_back(next.text);
        // Bounds the loop if the position never comes back to the first hint.
        ASSERT_LT(all.size(), 1000u);
    }
    EXPECT_GE(all.size(), 40u);
    for (const std::string& hint : all) {
        EXPECT_TRUE(IsShiftJisText(hint)) << platform::Cp932ToUtf8(hint);
        EXPECT_EQ(hint.back(), '\n') << platform::Cp932ToUtf8(hint);
        EXPECT_LT(hint.size(), 300u) << platform::Cp932ToUtf8(hint); // fits the dialog's hint area
    }

    // std::getline strips only the LF, leaving a trailing CR, which does not affect the
    // first-character test for ';'.
    std::istringstream lines(Bytes(path));
    int comments = 0;
    for (std::string line; std::getline(lines, line);) comments += !line.empty() && line[0] == ';';
    EXPECT_GE(comments, 3);
}

TEST(ShippedFilesTest, SettingsFileHoldsEveryKeyWithItsDefault) {
    const std::string ini = (Dist() / "dravonel.ini").string();
    struct IntKey {
        const char* section;
        const char* key;
        int value;
    };
    // The default of -99 differs from every expected value, so a key missing from the file fails
    // instead of matching its default by chance.
    const IntKey ints[] = {
        {"Option", "Sound", 1},        {"Option", "Music", 1},
        {"Option", "KyuSound", 1},     {"Option", "KillSound", 0},
        {"Option", "ProMode", 1},      {"Option", "ShotMode", 1},
        {"Option", "GameSpeed", 5},    {"Option", "Computer", 1},
        {"Option", "ComputerName", 2}, {"Option", "ShowComputerCard", 0},
        {"User", "UserLevel", 2},      {"Tip", "StartUp", 0},
        {"Tip", "FilePos", 0},
    };
    for (const IntKey& k : ints)
        EXPECT_EQ(platform::ProfileReadInt(ini, k.section, k.key, -99), k.value) << k.section << "/" << k.key;

    struct TextKey {
        const char* section;
        const char* key;
        const char* value;
    };
    const TextKey texts[] = {
        {"Sound", "IDSOUND_MOVE", "move.wav"},      {"Sound", "IDSOUND_BELL", "bell1.wav"},
        {"Sound", "IDSOUND_CHEER", "clapping.wav"}, {"Sound", "IDSOUND_TOUCH", "touch.wav"},
        {"Sound", "IDSOUND_GOAL", "goal.wav"},      {"Sound", "IDSOUND_SHOOT", "shoot.wav"},
        {"Sound", "IDSOUND_SHOOT2", "shoot2.wav"},  {"Sound", "IDSOUND_Point", "point.wav"},
        {"Sound", "IDSOUND_Point2", "point2.wav"},  {"Sound", "IDSOUND_Goal2", "plus1.wav"},
        {"MIDI", "IDMIDI_SELECT", "start.mid"},     {"MIDI", "IDMIDI_PLAY1", "start1.mid"},
        {"MIDI", "IDMIDI_PLAY2", "start2.mid"},
    };
    // Each text key must both read back and name a file staged in the same directory.
    for (const TextKey& k : texts) {
        EXPECT_EQ(platform::ProfileReadString(ini, k.section, k.key, "missing", 80), k.value) << k.key;
        // The name given is a file the build ships beside the game.
        EXPECT_TRUE(fs::exists(Dist() / k.value)) << k.value;
    }
    // The selection tune is read again with room for 19 characters.
    EXPECT_EQ(platform::ProfileReadString(ini, "MIDI", "IDMIDI_SELECT", "missing", 20), "start.mid");
    // Present and empty: no hint file has been seen yet.
    EXPECT_EQ(platform::ProfileReadString(ini, "Tip", "TimeStamp", "missing", 256), "");
    // The reader gives "" for a present, empty key. This raw search further checks the key sits on
    // its own CR LF-delimited line with nothing after the '='.
    EXPECT_NE(Bytes(ini).find("\r\nTimeStamp=\r\n"), std::string::npos);
}

TEST(ShippedFilesTest, ClothColourIsTheGreenOfTheOptionsSheetsForm) {
    // Compares the exact bytes, with no line ending, before parsing them through the game's colour
    // loader.
    EXPECT_EQ(Bytes(Dist() / "color.def"), "  0128 64");
    EXPECT_EQ(render::LoadClothColour((Dist() / "color.def").string()), platform::PALETTERGB(0, 128, 64));
}

TEST(ShippedFilesTest, ResultsFileReadsBackAsItsTable) {
    const fs::path path = Dist() / frame::kHighScoreFile;
    const std::string bytes = Bytes(path);
    // The layout is fixed: a CR LF at offset 55, then each record ends at 70 + 15 × (r − 1).
    // Record 1 ends at 70 and record 3 at 100, so each record takes 15 bytes including its CR LF.
    ASSERT_EQ(bytes.size(), 882u);
    EXPECT_EQ(bytes.substr(55, 2), "\r\n");
    for (int r = 1; r <= frame::kRecordCount; ++r) EXPECT_EQ(bytes.substr(size_t(70 + 15 * (r - 1)), 2), "\r\n") << r;

    // The readable table the file is made from.
    const char* source = std::getenv("VELKARO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::istringstream table(Bytes(fs::path(source) / "resources" / "data" / "high-scores.txt"));
    std::vector<int> headers;
    std::vector<std::pair<std::string, int>> records;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Splits at the last space so a name may contain spaces. "group 12" gives head "group" and
        // number 12; other heads are record names.
        const size_t cut = line.find_last_of(' ');
        const std::string head = line.substr(0, cut);
        const int number = std::atoi(line.c_str() + cut + 1);
        if (head == "group")
            headers.push_back(number);
        else
            records.emplace_back(head, number);
    }
    // The readable table must supply exactly one header per header field and one line per record
    // before values are compared.
    ASSERT_EQ(headers.size(), size_t(frame::kHeaderFields));
    ASSERT_EQ(records.size(), size_t(frame::kRecordCount));

    frame::HighScores scores;
    ASSERT_TRUE(frame::ReadHighScores(path.string(), scores));
    // The reader's arrays are indexed from 1, so header i pairs with the (i − 1)th parsed number.
    for (int i = 1; i <= frame::kHeaderFields; ++i)
        EXPECT_EQ(scores.ResultHeader[size_t(i)], headers[size_t(i - 1)]) << i;
    bool tenByteName = false;
    for (int r = 1; r <= frame::kRecordCount; ++r) {
        const auto& slot = scores.RecordName[size_t(r)];
        // The byte after the fixed-width name must be NUL, so the slot reads as a terminated
        // string.
        ASSERT_EQ(slot[frame::kNameBytes], '\0') << r;
        std::string name(slot.data(), frame::kNameBytes);
        // Set once any name's last byte is not a blank, showing at least one name uses all
        // kNameBytes bytes.
        tenByteName = tenByteName || name.back() != ' ';
        EXPECT_TRUE(IsShiftJisText(name)) << r;
        while (!name.empty() && name.back() == ' ') name.pop_back(); // padded with blanks
        EXPECT_EQ(platform::Cp932ToUtf8(name), records[size_t(r - 1)].first) << r;
        EXPECT_EQ(scores.RecordValue[size_t(r)], records[size_t(r - 1)].second) << r;
    }
    EXPECT_TRUE(tenByteName); // a name of five double-byte characters fills its slot
}

TEST(ShippedFilesTest, NotesNameEveryInstalledFileAndTheSettingsPlace) {
    const std::string notes = platform::Cp932ToUtf8(Bytes(Dist() / "readme.txt"));
    // Each installed name must appear with two spaces before it and one after, the form of a
    // listing line. A bare substring match elsewhere in the prose would not count.
    for (const char* name : {"dravonel.ini", "dravonel",     "readme.txt",  "high.scr",   "color.def", "dravnel.hlp",
                             "start.mid",    "start1.mid",   "start2.mid",  "move.wav",   "shoot.wav", "shoot2.wav",
                             "clapping.wav", "goal.wav",     "point.wav",   "point2.wav", "bell1.wav", "plus1.wav",
                             "touch.wav",    "fineplay.mid", "dravnel.cnt", "tips.txt"})
        EXPECT_NE(notes.find(std::string("  ") + name + " "), std::string::npos) << name;
    // The notes must also name the per-user settings path and mention setup.
    EXPECT_NE(notes.find("~/.config/dravonel.ini"), std::string::npos);
    EXPECT_NE(notes.find("setup"), std::string::npos);
}

} // namespace
