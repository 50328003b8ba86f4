// The hint file: the rotation through "tips.txt", its skip rules, the saved place and its reset.
#include "app/hint_file.h"
#include "tests/hints/memory_hint_settings.h"
#include "app/settings.h"

#include "tests/settings/config_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Status = app::HintRead::Status;

using hintstest::MemorySettings;

// Each test gets its own empty directory and its own in-memory settings, so nothing one test reads
// or writes reaches another.
class HintFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the running test's name keep this directory apart from other test
        // processes and other tests, and removing it first drops anything left by a run that
        // stopped before TearDown.
        dir = fs::temp_directory_path() / ("velkaro_hints_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "tips.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Binary mode with truncation puts exactly the given bytes in the file, so CR LF, a lone CR
    // and a missing last line end reach the reader unchanged.
    void Write(const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

    // The first hint and the texts of `more` further presses of the next-hint button.
    std::vector<std::string> Hints(int more) {
        // The settings outlive the HintFile, so each call resumes where the last one left the
        // place; the reader is destroyed on return, and the tests look at FilePos only after that.
        app::HintFile hints(settings, path);
        std::vector<std::string> texts{hints.First().text};
        for (int i = 0; i < more; ++i) texts.push_back(hints.Next().text);
        return texts;
    }

    fs::path dir;
    std::string path;
    MemorySettings settings;
};

// The length of each expected list sets how many hints are read, and most lists end by showing the
// wrap to the first hint. A line that is empty or starts with ';', a blank or a tab is no hint, CR
// LF comes back as a lone LF, and other bytes, a lone CR included, pass through as they are.
TEST_F(HintFileTest, SkipsBlankTabEmptyAndCommentLinesAndWraps) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> hints;
    };
    const Case cases[] = {
        {"comment on line 2", "one\n;two\nthree\nfour\n", {"one\n", "three\n", "four\n", "one\n"}},
        // Read as text, CR LF is one line end: the empty CR LF line is no hint.
        {"CR LF lines", "one\r\n;two\r\n\r\nthree\r\nfour\r\n", {"one\n", "three\n", "four\n", "one\n"}},
        {"leading blank and tab hide a line", " hidden\n\thidden\n\nshown\nalso\n", {"shown\n", "also\n", "shown\n"}},
        {"a blank inside a line is fine", "a b\n", {"a b\n", "a b\n"}},
        {"last line without line end", "first\nlast", {"first\n", "last", "first\n"}},
        {"a lone CR stays in the line", "a\rb\n", {"a\rb\n", "a\rb\n"}},
        {"Shift-JIS text", "\x83\x71\x83\x93\x83\x67\r\n", {"\x83\x71\x83\x93\x83\x67\n"}},
    };
    for (const Case& c : cases) {
        Write(c.file);
        settings.values.clear();
        EXPECT_EQ(Hints(int(c.hints.size()) - 1), c.hints) << c.name;
    }
}

// A read takes at most 999 characters. For 1200 A's the first read gives 999, the next gives the
// other 201 with the line end, then B, then the wrap; a line end just after character 999 is read
// alone as an empty line and skipped.
TEST_F(HintFileTest, LongLinesAreCutAt999CharactersAndGoOnAsTheNextLine) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> hints;
    };
    const std::string a999(999, 'A');
    const Case cases[] = {
        {"998 and its line end", std::string(998, 'A') + "\nB\n", {std::string(998, 'A') + "\n", "B\n"}},
        // The line end after exactly 999 characters is read as an empty line, which is skipped.
        {"999 and LF", a999 + "\nB\n", {a999, "B\n", a999}},
        {"999 and CR LF", a999 + "\r\nB\r\n", {a999, "B\n", a999}},
        {"1200", std::string(1200, 'A') + "\nB\n", {a999, std::string(201, 'A') + "\n", "B\n", a999}},
        // The rest of a long line is a line of its own, hidden when it starts with a blank.
        {"rest starting with a blank", a999 + " rest\nB\n", {a999, "B\n", a999}},
    };
    for (const Case& c : cases) {
        Write(c.file);
        settings.values.clear();
        EXPECT_EQ(Hints(int(c.hints.size()) - 1), c.hints) << c.name;
    }
}

// Offsets here: ';two' starts at 4, 'three' at 9, 'four' at 15, and the file is 20 bytes. After
// 'one' and 'three' the place is 15; the second run shows 'four', wraps to 'one' and stores 4. The
// unused reader starts at 4, skips the comment and takes 'three', storing 15, so the next run
// starts at 'four'.
TEST_F(HintFileTest, GoesOnNextTimeWhereItStopped) {
    Write("one\n;two\nthree\nfour\n");
    EXPECT_EQ(Hints(1), (std::vector<std::string>{"one\n", "three\n"}));
    EXPECT_EQ(settings.values["FilePos"], "15"); // just after "three\n"
    EXPECT_EQ(Hints(1), (std::vector<std::string>{"four\n", "one\n"}));
    EXPECT_EQ(settings.values["FilePos"], "4");
    // Built and destroyed without showing anything, it still moves on by one hint.
    { app::HintFile unused(settings, path); }
    EXPECT_EQ(Hints(0), (std::vector<std::string>{"four\n"}));
}

// The stored TimeStamp differs from the file's time text, so FilePos is not used at all, whether
// it is in range, at the end, past it or negative, and the new time text is stored.
TEST_F(HintFileTest, AnotherFileTimeRestartsAtTheFirstHintWhateverFilePosHolds) {
    Write("one\n;two\nthree\nfour\n");
    for (const char* filePos : {"0", "10", "19", "5000", "-7"}) {
        settings.values = {{"FilePos", filePos}, {"TimeStamp", "Thu Jan  1 00:00:00 1970"}};
        app::HintFile hints(settings, path);
        EXPECT_EQ(hints.First().text, "one\n") << filePos;
        EXPECT_NE(settings.values["TimeStamp"], "Thu Jan  1 00:00:00 1970") << filePos;
    }
}

// With the time stored, FilePos is a byte offset: 4 lands on the comment and moves on to 'three',
// 20 is the end and 5000 is past it, both going back to the top, and -1 fails the seek with empty
// text. First is called twice per case and must give the same answer both times.
TEST_F(HintFileTest, TheStoredPlaceOfTheSameFile) {
    Write("one\n;two\nthree\nfour\n");
    { app::HintFile first(settings, path); } // stores the file's time
    struct Case {
        const char* filePos;
        Status status;
        std::string text;
    };
    const Case cases[] = {
        {"4", Status::Hint, "three\n"},  // line 2 is a comment
        {"20", Status::Hint, "one\n"},   // at the end: from the top
        {"5000", Status::Hint, "one\n"}, // past the end: from the top
        {"-1", Status::SeekFailed, ""},  // the dialog shows its file error
    };
    for (const Case& c : cases) {
        settings.values["FilePos"] = c.filePos;
        app::HintFile hints(settings, path);
        EXPECT_EQ(hints.First().status, c.status) << c.filePos;
        EXPECT_EQ(hints.First().text, c.text) << c.filePos;
    }
}

// Without the file every read reports NoFile, Position is -1, and destroying the reader leaves
// both stored keys exactly as they were.
TEST_F(HintFileTest, AMissingFileGivesNoHintAndKeepsThePlace) {
    settings.values = {{"FilePos", "12"}, {"TimeStamp", "kept"}};
    {
        app::HintFile hints(settings, path);
        EXPECT_FALSE(hints.IsOpen());
        EXPECT_EQ(hints.First().status, Status::NoFile);
        EXPECT_EQ(hints.Next().status, Status::NoFile);
        EXPECT_EQ(hints.Position(), -1);
    }
    EXPECT_EQ(settings.values, (std::map<std::string, std::string>{{"FilePos", "12"}, {"TimeStamp", "kept"}}));
}

// Each file opens but has no hint line. The 1500 blanks are read as pieces of 999 and 501, each
// starting with a blank. First and Next both return NoHint.
TEST_F(HintFileTest, AFileWithoutAnyHintLineEndsTheSearch) {
    for (const std::string& file : {std::string(), std::string(";only a comment\n \n\t\n\n"),
                                    std::string("\r\n\r\n;x\r\n"), std::string(1500, ' ')}) {
        Write(file);
        settings.values.clear();
        app::HintFile hints(settings, path);
        EXPECT_TRUE(hints.IsOpen());
        EXPECT_EQ(hints.First().status, Status::NoHint) << file.size();
        EXPECT_EQ(hints.Next().status, Status::NoHint) << file.size();
    }
}

// A missing StartUp or 0 means show; 1, 2 and -1 all mean do not show. Saving false writes 1,
// saving true writes 0, and both still work once the tips file is gone.
TEST_F(HintFileTest, StartUpSaysWhetherToShowAndTheCloseButtonWritesIt) {
    Write("one\n");
    struct Case {
        const char* stored; // nullptr: no key
        bool show;
    };
    for (const Case& c :
         {Case{nullptr, true}, Case{"0", true}, Case{"1", false}, Case{"2", false}, Case{"-1", false}}) {
        settings.values.clear();
        if (c.stored) settings.values["StartUp"] = c.stored;
        EXPECT_EQ(app::HintFile(settings, path).ShowAtStartup(), c.show) << (c.stored ? c.stored : "none");
    }
    settings.values.clear();
    app::HintFile(settings, path).SaveShowAtStartup(false);
    EXPECT_EQ(settings.values["StartUp"], "1");
    EXPECT_FALSE(app::HintFile(settings, path).ShowAtStartup());
    app::HintFile(settings, path).SaveShowAtStartup(true);
    EXPECT_EQ(settings.values["StartUp"], "0");
    // Without a file the switch still reads and writes.
    fs::remove(path);
    app::HintFile(settings, path).SaveShowAtStartup(false);
    EXPECT_FALSE(app::HintFile(settings, path).ShowAtStartup());
}

// FileTimeText gives ctime-style text: weekday, month, day padded with a blank, the time to the
// second, then the year; the same file gives the same text twice.
TEST_F(HintFileTest, TheFileTimeIsCTimeTextAndChangesWhenTheFileIsReplaced) {
    Write("one\n");
    auto timeText = [&](const std::string& p) {
        std::FILE* f = std::fopen(p.c_str(), "rb");
        EXPECT_NE(f, nullptr);
        std::string text = f ? app::FileTimeText(f) : std::string();
        if (f) std::fclose(f);
        return text;
    };
    const std::string before = timeText(path);
    EXPECT_TRUE(
        std::regex_match(before, std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}")))
        << before;
    EXPECT_EQ(timeText(path), before);

    // A copy put in its place keeps the old modification time, as an installer or "cp -p" does.
    struct stat old {};
    ASSERT_EQ(::stat(path.c_str(), &old), 0);
    // The copy gets the old access and modification times, yet after the rename its text differs,
    // so the text does not follow the modification time alone. The wait is over a second because
    // the text is no finer than seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const std::string copy = (dir / "tips.new").string();
    std::ofstream(copy, std::ios::binary) << "two\n";
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, copy.c_str(), times, 0), 0);
    fs::rename(copy, path);
    EXPECT_NE(timeText(path), before);
}

// The keys land in section Tip of "dravonel.ini".
class ProfileHintSettingsTest : public ConfigDirTest {};

// The keys go through the settings file under the fixture's directory, and offsets count the CR
// bytes: 'one\r\n' ends at 5, ';two\r\n' at 11 and 'three\r\n' at 18, the end of the file. FilePos
// is 18 even though the texts come back with LF only. The default of -5 tells a missing key from a
// stored one, and the next reader, starting at the end, goes back to 'one'.
TEST_F(ProfileHintSettingsTest, KeysGoToSectionTipOfTheSettingsFile) {
    const fs::path tips = dir / "tips.txt";
    std::ofstream(tips, std::ios::binary) << "one\r\n;two\r\nthree\r\n";
    app::ProfileHintSettings settings;
    std::string stamp;
    {
        app::HintFile hints(settings, tips.string());
        EXPECT_EQ(hints.First().text, "one\n");
        EXPECT_EQ(hints.Next().text, "three\n");
        hints.SaveShowAtStartup(false);
        std::FILE* f = std::fopen(tips.c_str(), "rb");
        stamp = app::FileTimeText(f);
        std::fclose(f);
    }
    EXPECT_EQ(app::ReadInt("Tip", "FilePos", -5), 18);
    EXPECT_EQ(app::ReadInt("Tip", "StartUp", -5), 1);
    EXPECT_EQ(app::ReadString("Tip", "TimeStamp", "", 256), stamp);
    app::HintFile again(settings, tips.string());
    EXPECT_FALSE(again.ShowAtStartup());
    EXPECT_EQ(again.First().text, "one\n");
}

} // namespace
