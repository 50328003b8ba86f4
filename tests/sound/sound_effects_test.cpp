// The sound-file table and PlayEffect: switches, goal lock, waves and tones, on recording doubles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/settings.h"
#include "sound_fixture.h"

namespace soundtest {
namespace {

using Calls = std::vector<std::string>;

// Adds nothing to the fixture; each test calls LoadSoundTable itself where it needs the table.
class SoundEffects : public SoundFixture {};

// Without an ini, slots 0–9 hold the effect waves, 10–12 hold the three tunes and the last four
// stay empty. Loading must not create the settings file.
TEST_F(SoundEffects, TableDefaultsWithoutSettingsFile) {
    sound->LoadSoundTable();
    const char* expected[] = {"move.wav",   "bell1.wav", "clapping.wav",
                              "touch.wav",  "goal.wav",  "shoot.wav",
                              "shoot2.wav", "point.wav", "point2.wav",
                              "plus1.wav",  "start.mid", "start1.mid",
                              "start2.mid", "",          "",
                              "",           ""};
    for (int slot = 0; slot < app::kSoundFileSlots; ++slot)
        EXPECT_EQ(sound->soundFiles[slot], expected[slot]) << "slot " << slot;
    EXPECT_FALSE(std::filesystem::exists(configDir + "/dravonel.ini"));
}

// Keys are matched whatever their case, while values keep theirs. A value is cut to 79 characters,
// and slots the file leaves out keep their defaults.
TEST_F(SoundEffects, TableTakesNamesFromFileCutTo79) {
    const std::string longName(100, 'a');
    Ini("[sound]\nidsound_goal=Pocket.WAV\nIDSOUND_Point2=" + longName + "\n[MIDI]\nIDMIDI_PLAY1=tune.mid\n");
    sound->LoadSoundTable();
    EXPECT_EQ(sound->soundFiles[app::IDSOUND_GOAL], "Pocket.WAV");
    EXPECT_EQ(sound->soundFiles[app::IDSOUND_Point2], longName.substr(0, 79));
    EXPECT_EQ(sound->soundFiles[app::kSlotPlayTune], "tune.mid");
    EXPECT_EQ(sound->soundFiles[app::IDSOUND_MOVE], "move.wav");
}

// Wave mode: the event's file replaces the wave in progress in one call, with no stop between.
TEST_F(SoundEffects, WaveModeReplacesTheWaveWithEachEventsFile) {
    sound->LoadSoundTable();
    // Events 0–9 are the effect slots, and each one must send exactly one wave call.
    for (int event = 0; event <= 9; ++event) {
        audio->calls.clear();
        sound->PlayEffect(event);
        EXPECT_EQ(audio->calls, (Calls{"wave " + sound->soundFiles[event]})) << event;
    }
    // The fixture clock starts at 500000, as the goal-lock test's recorded tick shows, so an
    // unchanged reading means nothing waited.
    EXPECT_EQ(clock.Ticks(), 500000u) << "wave mode never waits";
}

// One combination of the three switches, the event played, and the exact audio calls expected.
struct SwitchCase {
    bool sound, kyu, kill;
    int event;
    Calls expected;
};

// KillSound silences every event. Event 3 sounds only with KyuSound on: touch.wav in wave mode, or
// a 2533 Hz, 1 ms tone otherwise. With Sound off, other events turn into tones, so event 0 is 450
// Hz for 20 ms.
TEST_F(SoundEffects, SwitchesDecideWhatSounds) {
    const SwitchCase cases[] = {
        {true, false, false, 3, {}},
        {true, false, false, 4, {"wave goal.wav"}},
        {false, false, false, 3, {}},
        {false, false, false, 0, {"tone 450 20"}},
        {true, true, true, 4, {}},
        {true, true, true, 3, {}},
        {false, true, true, 2, {}},
        {false, true, true, 10, {}},
        {true, true, false, 3, {"wave touch.wav"}},
        {false, true, false, 3, {"tone 2533 1"}},
    };
    sound->LoadSoundTable();
    for (const SwitchCase& c : cases) {
        settings.Sound = c.sound;
        settings.KyuSound = c.kyu;
        settings.KillSound = c.kill;
        audio->calls.clear();
        sound->PlayEffect(c.event);
        EXPECT_EQ(audio->calls, c.expected)
            << "Sound " << c.sound << " KyuSound " << c.kyu << " KillSound " << c.kill << " event " << c.event;
    }
}

// After the goal wave at tick 500000, other waves are dropped while a ball is down: nothing plays
// at +500 or +1199. At +1300 the wave plays and lastGoalTick goes back to 0, so the next effect
// plays at once.
TEST_F(SoundEffects, GoalLockHoldsOtherWavesFor1200ms) {
    sound->LoadSoundTable();
    pocketed = true;
    sound->PlayEffect(app::IDSOUND_GOAL);
    EXPECT_EQ(sound->lastGoalTick, 500000u);
    clock.Advance(500);
    audio->calls.clear();
    sound->PlayEffect(app::IDSOUND_BELL);
    EXPECT_TRUE(audio->calls.empty()) << "dropped inside the lock";
    clock.Set(500000 + 1199);
    sound->PlayEffect(app::IDSOUND_MOVE);
    EXPECT_TRUE(audio->calls.empty());
    clock.Set(500000 + 1300);
    sound->PlayEffect(app::IDSOUND_BELL);
    EXPECT_EQ(audio->calls, (Calls{"wave bell1.wav"}));
    EXPECT_EQ(sound->lastGoalTick, 0u) << "released";
    sound->PlayEffect(app::IDSOUND_MOVE);
    EXPECT_EQ(audio->calls.back(), "wave move.wav") << "the next one plays at once";
}

// The lock holds waves only while pocketed is true. With it false the bell plays but lastGoalTick
// stays set, and tone mode never consults the lock.
TEST_F(SoundEffects, GoalLockOnlyWhileABallIsDownAndOnlyForWaves) {
    sound->LoadSoundTable();
    pocketed = true;
    sound->PlayEffect(app::IDSOUND_GOAL);
    pocketed = false;
    clock.Advance(100);
    audio->calls.clear();
    sound->PlayEffect(app::IDSOUND_BELL);
    EXPECT_EQ(audio->calls, (Calls{"wave bell1.wav"})) << "no ball down: no lock";
    EXPECT_EQ(sound->lastGoalTick, 500000u) << "and the lock stays armed";

    pocketed = true;
    settings.Sound = false;
    audio->calls.clear();
    sound->PlayEffect(app::IDSOUND_MOVE);
    EXPECT_EQ(audio->calls, (Calls{"tone 450 20"})) << "tone mode has no lock";
}

// The game's tick counter starts at 0 with the process: a lock that was never armed must not
// hold effects back in the first 1200 ms.
TEST_F(SoundEffects, NoLockBeforeThePocketSoundEverPlayed) {
    // At tick 300 with lastGoalTick still 0, 300 − 0 is under 1200. The bell plays only because 0
    // means the lock was never armed.
    sound->LoadSoundTable();
    pocketed = true;
    clock.Set(300);
    sound->PlayEffect(app::IDSOUND_BELL);
    EXPECT_EQ(audio->calls, (Calls{"wave bell1.wav"}));
}

// Elapsed time is an unsigned difference: 0x100 − 0xFFFFFF00 wraps to 0x200 = 512 ms, which is
// inside the lock, and 512 + 800 = 1312 ms is past it.
TEST_F(SoundEffects, GoalLockSurvivesTickWrap) {
    sound->LoadSoundTable();
    pocketed = true;
    clock.Set(0xFFFFFF00u);
    sound->PlayEffect(app::IDSOUND_GOAL);
    clock.Set(0x00000100u); // 512 ms later, across the wrap
    audio->calls.clear();
    sound->PlayEffect(app::IDSOUND_BELL);
    EXPECT_TRUE(audio->calls.empty());
    clock.Set(0x00000100u + 800);
    sound->PlayEffect(app::IDSOUND_BELL);
    EXPECT_EQ(audio->calls, (Calls{"wave bell1.wav"}));
}

// With Sound off, each event plays a fixed tone sequence, and the clock moves on by the sum of its
// lengths; for event 2 that is 130+100+130+100+130 = 590 ms. Events past the effect slots give one
// beep with no wait.
TEST_F(SoundEffects, ToneModePlaysSequencesAndWaitsForThem) {
    settings.Sound = false;
    struct Case {
        int event;
        Calls tones;
        uint32_t waitedMs;
    };
    const Case cases[] = {
        {0, {"tone 450 20"}, 20},
        {1, {"tone 1860 1"}, 1},
        {2, {"tone 440 130", "tone 466 100", "tone 494 130", "tone 532 100", "tone 554 130"}, 590},
        {4, {"tone 698 100", "tone 758 20", "tone 850 30"}, 150},
        {5, {"tone 2900 30"}, 30},
        {6, {"tone 3500 30"}, 30},
        {7, {"tone 570 20", "tone 655 40", "tone 725 20", "tone 904 50"}, 130},
        {8, {"tone 570 20", "tone 655 40", "tone 725 20", "tone 904 50"}, 130},
        {9, {"tone 698 100", "tone 758 20", "tone 850 30"}, 150},
        {10, {"beep"}, 0},
        {16, {"beep"}, 0},
    };
    for (const Case& c : cases) {
        audio->calls.clear();
        // The difference between the clock readings is how long PlayEffect waited for its tones.
        const uint32_t before = clock.Ticks();
        sound->PlayEffect(c.event);
        EXPECT_EQ(audio->calls, c.tones) << "event " << c.event;
        EXPECT_EQ(clock.Ticks() - before, c.waitedMs) << "event " << c.event;
    }
}

// Waves are found in the program directory once the document has recorded it.
TEST_F(SoundEffects, WavesPlayFromTheProgramDirectory) {
    const std::string start = std::filesystem::current_path().string();
    const std::string programDir = MakeTempDir();
    std::string recorded;
    // The callback returns an empty string until recorded is set. While it is empty, the current
    // directory is left as it is, so the first wave plays from start.
    sound->SetProgramDirectory([&] { return recorded; });
    sound->LoadSoundTable();
    sound->PlayEffect(app::IDSOUND_MOVE);
    recorded = programDir;
    sound->PlayEffect(app::IDSOUND_MOVE);
    // The recording sink stores getcwd at each PlayWave, so one entry is expected per wave.
    ASSERT_EQ(audio->waveDirs.size(), 2u);
    EXPECT_EQ(audio->waveDirs[0], start) << "not recorded yet: left alone";
    EXPECT_EQ(std::filesystem::canonical(audio->waveDirs[1]), std::filesystem::canonical(programDir));
    std::filesystem::current_path(start);
}

// Every effect's wave is read ahead from the program directory; an emptied slot is skipped and
// the tunes are not waves.
TEST_F(SoundEffects, PreloadReadsEachEffectsWaveFromTheProgramDirectory) {
    const std::string start = std::filesystem::current_path().string();
    const std::string programDir = MakeTempDir();
    // Emptying IDSOUND_BELL drops bell1.wav from the list. The tune slots and the empty slots are
    // never preloaded, which leaves the other nine effect waves in slot order.
    Ini("[sound]\nIDSOUND_BELL=\n");
    sound->SetProgramDirectory([&] { return programDir; });
    sound->LoadSoundTable();
    sound->PreloadWaves();
    EXPECT_EQ(audio->calls, (Calls{"preload move.wav", "preload clapping.wav", "preload touch.wav", "preload goal.wav",
                                   "preload shoot.wav", "preload shoot2.wav", "preload point.wav", "preload point2.wav",
                                   "preload plus1.wav"}));
    // PreloadWaves leaves the process in the program directory, so the start directory is restored
    // below.
    EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()), std::filesystem::canonical(programDir));
    std::filesystem::current_path(start);
}

// In wave mode, the empty slots 13 and 16 and the indices 17, −1 and 1000 outside the table only
// stop the wave in progress. In tone mode, event 16 beeps instead.
TEST_F(SoundEffects, SlotsBeyondTheTableAreSilentInWaveMode) {
    sound->LoadSoundTable();
    for (int event : {13, 16, 17, -1, 1000}) {
        audio->calls.clear();
        sound->PlayEffect(event);
        EXPECT_EQ(audio->calls, (Calls{"stop"})) << event;
    }
}

} // namespace
} // namespace soundtest
