// The music's command strings for every trigger, on a recording media-control device.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/settings.h"
#include "sound_fixture.h"

namespace soundtest {
namespace {

using Commands = std::vector<std::string>;

// Loads the sound table before every test, so the tune slots hold their names before any trigger
// runs.
class MusicCommands : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        sound->LoadSoundTable();
    }
    // Each StartPlayMusic call is given this owner, and its starts vector is where the tests look
    // for the repeating timer.
    RecordingTimerOwner view;
};

// Every command that names the yy alias gets an error from the recording device, yet each expected
// sequence goes on past those failed closes.
TEST_F(MusicCommands, EachTriggerSendsItsSequence) {
    // The table is loaded again because SetUp read it before these ini entries were written.
    Ini("[MIDI]\nIDMIDI_SELECT=select_tune_long_name.mid\nIDMIDI_PLAY1=play.mid\n");
    sound->LoadSoundTable();
    struct Case {
        const char* name;
        std::function<void()> trigger;
        Commands withMusic;
    };
    // The selection tune's 25-character name reaches the open command as the 19 characters
    // select_tune_long_na, which is a 20-byte buffer less its terminator. The fanfare opens
    // fineplay.mid even though the ini does not name it.
    const Case cases[] = {
        {"selection",
         [&] { sound->StartSelectionMusic(); },
         // The name is read again into 20 bytes.
         {"close xx", "close yy", "open select_tune_long_na alias xx type sequencer", "play xx from 0"}},
        {"sheet closed", [&] { sound->EndSelectionMusic(); }, {"close xx"}},
        {"play",
         [&] { sound->StartPlayMusic(view); },
         {"close yy", "status xx mode", "close xx", "open play.mid type sequencer alias xx", "play xx from 0"}},
        {"fanfare",
         [&] { sound->PlayFanfare(); },
         {"close yy", "close xx", "open fineplay.mid type sequencer alias xx", "play xx from 0"}},
    };
    // The Music-off pass runs while the xx tune is still open from the Music-on pass, and it must
    // still send nothing, not even a close.
    for (bool music : {true, false}) {
        for (const Case& c : cases) {
            settings.Music = music;
            // Clearing before each trigger limits the expectation to the commands that trigger
            // sends.
            media->commands.clear();
            c.trigger();
            EXPECT_EQ(media->commands, music ? c.withMusic : Commands{}) << c.name << " Music " << music;
        }
    }
}

// StartPlayMusic sends "status xx mode" after closing yy. Only the answer "playing" stops there,
// giving 2 commands. Any other answer, or a failed query, goes on to close, open and play (5
// commands) and starts the timer once.
TEST_F(MusicCommands, PlayMusicLeavesAPlayingTuneAlone) {
    struct Case {
        std::string status;
        bool fails;
        bool restarts;
    };
    // A failed query with an empty answer counts as a stopped tune, so the tune restarts.
    const Case cases[] = {
        {"playing", false, false},
        {"stopped", false, true},
        {"paused", false, true},
        {"", true, true}, // no device open yet
    };
    for (const Case& c : cases) {
        media->status = c.status;
        media->statusFails = c.fails;
        media->commands.clear();
        // Clearing the timer record makes each case count only its own start.
        view.starts.clear();
        sound->StartPlayMusic(view);
        EXPECT_EQ(media->commands.size(), c.restarts ? 5u : 2u) << c.status;
        EXPECT_EQ(view.starts.size(), c.restarts ? 1u : 0u) << c.status;
        if (c.restarts) {
            // A restart arms repeating timer 1025 with a 2000 ms period.
            EXPECT_EQ(view.starts[0], std::make_pair(1025, 2000));
        }
    }
}

// StartPlayMusic makes the directory returned by the callback the process's current directory, so
// the tune's bare name resolves there. Comparing canonical paths looks past symlinks in the
// temporary path.
TEST_F(MusicCommands, PlayMusicOpensTheTuneInTheProgramDirectory) {
    const std::string start = std::filesystem::current_path().string();
    const std::string programDir = MakeTempDir();
    sound->SetProgramDirectory([&] { return programDir; });
    sound->StartPlayMusic(view);
    EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()), std::filesystem::canonical(programDir));
    // Restoring the start directory keeps later tests' relative names from resolving inside the
    // temporary directory.
    std::filesystem::current_path(start);
}

// The same commands are expected with Music on and with Music off. The status query always goes
// out, and only a "stopped" answer adds the play from 0. Unlike in StartPlayMusic, a failed query
// here does not count as stopped.
TEST_F(MusicCommands, RestartOnlyAStoppedTune) {
    struct Case {
        std::string status;
        bool fails;
        Commands expected;
    };
    const Case cases[] = {
        {"stopped", false, {"status xx mode", "play xx from 0"}},
        {"playing", false, {"status xx mode"}},
        {"", true, {"status xx mode"}},
    };
    for (bool music : {true, false}) {
        for (const Case& c : cases) {
            settings.Music = music;
            media->status = c.status;
            media->statusFails = c.fails;
            media->commands.clear();
            sound->RestartIfStopped();
            EXPECT_EQ(media->commands, c.expected) << c.status << " Music " << music;
        }
    }
}

// Three calls stand for repeated paints. With Music off from the start, neither they nor the
// fanfare send a command or arm the timer.
TEST_F(MusicCommands, MusicOffForTheWholeRunNeverStartsTheTimer) {
    settings.Music = false;
    for (int paint = 0; paint < 3; ++paint) sound->StartPlayMusic(view);
    sound->PlayFanfare();
    EXPECT_TRUE(media->commands.empty());
    EXPECT_TRUE(view.starts.empty());
}

// ToggleMusic flips settings.Music and writes Option/Music as 0 or 1. Going off closes both
// aliases; going on closes them and then starts the tune from the IDMIDI_SELECT entry.
TEST_F(MusicCommands, MusicCheckBoxTurnsTheTuneOverAndWritesTheKey) {
    Ini("[MIDI]\nIDMIDI_SELECT=sheet.mid\n");
    settings.Music = true;
    sound->ToggleMusic();
    EXPECT_FALSE(settings.Music);
    // The default of 7 shows the key was really written, because a missing key would read back as
    // 7.
    EXPECT_EQ(app::ReadInt("Option", "Music", 7), 0);
    EXPECT_EQ(media->commands, (Commands{"close xx", "close yy"}));

    media->commands.clear();
    sound->ToggleMusic();
    EXPECT_TRUE(settings.Music);
    // Reading the key as a string checks that the stored text is exactly "1".
    EXPECT_EQ(app::ReadString("Option", "Music", "", 10), "1");
    EXPECT_EQ(media->commands,
              (Commands{"close xx", "close yy", "open sheet.mid type sequencer alias xx", "play xx from 0"}));
}

// Switching silence on shows one OK/Cancel question. OK sets KillSound, clears Music and KyuSound,
// writes all three keys, closes the music, and returns page flags that match the new state.
TEST_F(MusicCommands, SilenceSwitchOnAfterOk) {
    platform::ScriptedMessageBoxes boxes;
    boxes.answers = {platform::IDOK};
    const app::SilenceSwitchResult r = sound->ToggleSilence(boxes);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, app::kSilenceQuestion);
    EXPECT_EQ(boxes.shown[0].type, unsigned(platform::MB_OKCANCEL | platform::MB_ICONQUESTION));
    EXPECT_EQ(boxes.shown[0].caption, "Velkaro Ver1.20");
    EXPECT_FALSE(r.cancelled);
    EXPECT_TRUE(settings.KillSound);
    EXPECT_FALSE(settings.Music);
    EXPECT_FALSE(settings.KyuSound);
    EXPECT_EQ(app::ReadString("Option", "KillSound", "", 10), "1");
    EXPECT_EQ(app::ReadString("Option", "KyuSound", "", 10), "0");
    EXPECT_EQ(app::ReadString("Option", "Music", "", 10), "0");
    EXPECT_EQ(media->commands, (Commands{"close xx", "close yy"}));
    EXPECT_TRUE(r.page.silence && r.page.silencedPicture && !r.page.music && !r.page.aimingSound);
}

// Cancel leaves the fixture's starting flags as they were (Music and KyuSound on, KillSound off)
// and sends no media command.
TEST_F(MusicCommands, SilenceSwitchCancelledWritesNothing) {
    platform::ScriptedMessageBoxes boxes;
    boxes.answers = {platform::IDCANCEL};
    const app::SilenceSwitchResult r = sound->ToggleSilence(boxes);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(settings.KillSound);
    EXPECT_TRUE(settings.Music);
    EXPECT_TRUE(settings.KyuSound);
    // The missing ini file shows that nothing was written at all, not even an unchanged key.
    EXPECT_FALSE(std::filesystem::exists(configDir + "/dravonel.ini"));
    EXPECT_TRUE(media->commands.empty());
}

// Switching silence off asks nothing, turns Music and KyuSound back on and writes the keys. It
// sends no media command, so no tune starts here.
TEST_F(MusicCommands, SilenceSwitchOffRestoresFlagsButStartsNoTune) {
    settings.KillSound = true;
    settings.Music = false;
    settings.KyuSound = false;
    platform::ScriptedMessageBoxes boxes;
    const app::SilenceSwitchResult r = sound->ToggleSilence(boxes);
    EXPECT_TRUE(boxes.shown.empty()) << "no question when switching off";
    EXPECT_FALSE(r.cancelled);
    EXPECT_TRUE(settings.Music && settings.KyuSound && !settings.KillSound);
    EXPECT_EQ(app::ReadString("Option", "KillSound", "", 10), "0");
    EXPECT_EQ(app::ReadString("Option", "KyuSound", "", 10), "1");
    EXPECT_EQ(app::ReadString("Option", "Music", "", 10), "1");
    EXPECT_TRUE(media->commands.empty());
    EXPECT_TRUE(!r.page.silence && !r.page.silencedPicture && r.page.music && r.page.aimingSound);
}

// Music goes on following Music while every effect is silenced.
TEST_F(MusicCommands, KillSoundLeavesMusicToTheMusicSwitch) {
    // PlayEffect makes no audio call at all, while StartPlayMusic sends all five restart commands,
    // because the device's default status is "stopped".
    settings.KillSound = true;
    settings.Music = true;
    sound->PlayEffect(app::IDSOUND_GOAL);
    sound->StartPlayMusic(view);
    EXPECT_TRUE(audio->calls.empty());
    EXPECT_EQ(media->commands.size(), 5u);
}

} // namespace
} // namespace soundtest
