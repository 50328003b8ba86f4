// The media-control command interpreter over a scripted sequencer.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/file_case.h"
#include "platform/audio/media_control.h"
#include "test_files.h"

namespace soundtest {
namespace {

using namespace platform;

// Runs text commands through the media command interpreter over a fake sequencer, which logs each
// open, close and play. It returns false on open when the file does not exist and keeps a playing
// flag for status. Each test runs in a fresh temporary directory holding tune.mid. `Status` sends
// "status xx mode" and turns a failure into "error " plus whatever the answer buffer holds, so
// tests also see what a failed command left in it. The tests cover the accepted open forms, error
// codes that leave the sequencer untouched, a missing file, answers cut to capacity and file names
// matched regardless of letter case.
struct FakeSequencer final : MidiSequencer {
    bool Open(const std::string& path) override {
        log.push_back("open " + path);
        return std::filesystem::exists(path);
    }
    void Close() override {
        log.push_back("close");
        playing = false;
    }
    bool PlayFromStart() override {
        log.push_back("play");
        playing = true;
        return true;
    }
    bool IsPlaying() override { return playing; }
    std::vector<std::string> log;
    bool playing = false;
};

class MediaCommands : public ::testing::Test {
protected:
    void SetUp() override {
        start = std::filesystem::current_path().string();
        dir = MakeTempDir();
        // The temporary directory becomes the current one so the relative name tune.mid in
        // commands resolves to the file written here.
        std::filesystem::current_path(dir);
        WriteText("tune.mid", "MThd");
    }
    void TearDown() override { std::filesystem::current_path(start); }
    std::string Status(int capacity = 16) {
        // The answer starts as "junk", so a bare "error " result shows that a failed status
        // cleared the answer.
        std::string answer = "junk";
        const int r = mci.Send("status xx mode", &answer, capacity);
        return r == kMediaOk ? answer : "error " + answer;
    }
    std::string start, dir;
    FakeSequencer seq;
    MediaCommandInterpreter mci{seq};
};

TEST_F(MediaCommands, BothOpenFormsGiveTheAlias) {
    // Keywords and the alias match regardless of case: a device opened as XX answers to xx.
    for (const char* open : {"open tune.mid alias xx type sequencer", "open tune.mid type sequencer alias xx",
                             "OPEN tune.mid Type Sequencer Alias XX"}) {
        ASSERT_EQ(mci.Send(open), kMediaOk) << open;
        EXPECT_EQ(Status(), "stopped") << "opened, not yet played";
        ASSERT_EQ(mci.Send("play xx from 0"), kMediaOk);
        EXPECT_EQ(Status(), "playing");
        ASSERT_EQ(mci.Send("close xx"), kMediaOk);
        EXPECT_EQ(Status(), "error ") << "closed";
    }
}

TEST_F(MediaCommands, FailuresChangeNothing) {
    ASSERT_EQ(mci.Send("open tune.mid alias xx type sequencer"), kMediaOk);
    ASSERT_EQ(mci.Send("play xx from 0"), kMediaOk);
    // The log is cleared here so any sequencer call made by a failing command would be caught
    // afterwards.
    seq.log.clear();
    const struct {
        const char* command;
        int error;
    } cases[] = {
        {"close yy", kMediaNoSuchDevice},
        {"play yy from 0", kMediaNoSuchDevice},
        {"status yy mode", kMediaNoSuchDevice},
        {"open tune.mid alias xx type sequencer", kMediaAliasInUse},
        {"open tune.mid alias zz type sequencer", kMediaDeviceBusy},
        {"open tune.mid alias zz type waveaudio", kMediaUnsupportedType},
        {"open", kMediaMissingParameter},
        {"status xx", kMediaMissingParameter},
        {"status xx length", kMediaBadParameter},
        {"play xx from 10", kMediaBadParameter},
        {"rewind xx", kMediaUnknownCommand},
        {"", kMediaUnknownCommand},
    };
    for (const auto& c : cases) EXPECT_EQ(mci.Send(c.command), c.error) << c.command;
    EXPECT_TRUE(seq.log.empty()) << "the sequencer was not touched";
    // After every failure, xx is still open and playing.
    EXPECT_EQ(Status(), "playing");
}

TEST_F(MediaCommands, MissingFileFailsOpenAndLeavesNoDevice) {
    EXPECT_EQ(mci.Send("open nothere.mid type sequencer alias xx"), kMediaCannotOpenFile);
    EXPECT_EQ(mci.Send("play xx from 0"), kMediaNoSuchDevice);
    EXPECT_EQ(Status(), "error ");
    // A failed open leaves the alias free to use again.
    EXPECT_EQ(mci.Send("open tune.mid type sequencer alias xx"), kMediaOk) << "the alias is free";
}

TEST_F(MediaCommands, AnswerIsCutToCapacity) {
    mci.Send("open tune.mid alias xx type sequencer");
    mci.Send("play xx from 0");
    // Capacity counts a terminator: 8 holds the 7 letters of "playing", 4 gives "pla" and 0 gives
    // an empty answer.
    EXPECT_EQ(Status(16), "playing");
    EXPECT_EQ(Status(8), "playing");
    EXPECT_EQ(Status(4), "pla");
    EXPECT_EQ(Status(0), "");
}

TEST_F(MediaCommands, FileNamesMatchWithoutLetterCase) {
    WriteText("Fanfare.MID", "MThd");
    ASSERT_EQ(mci.Send("open fanfare.mid type sequencer alias xx"), kMediaOk);
    // The sequencer receives the name as it is stored on disk, not as it was written in the
    // command.
    EXPECT_EQ(seq.log.back(), "open Fanfare.MID");
    EXPECT_EQ(ResolveNoCase(dir + "/FANFARE.mid"), dir + "/Fanfare.MID");
    // A name that matches no file comes back unchanged.
    EXPECT_EQ(ResolveNoCase("none.mid"), "none.mid");
}

} // namespace
} // namespace soundtest
