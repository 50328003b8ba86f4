// A SoundSystem on recording doubles, a virtual clock and a private settings directory.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/sound_system.h"
#include "platform/clock.h"
#include "recording_doubles.h"
#include "test_files.h"

namespace soundtest {

// Each test gets a fresh SoundSystem over recording doubles, a settings directory of its own and a
// virtual clock that starts at 500000.
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        configDir = MakeTempDir();
        // The environment points at the private directory before the SoundSystem is built, not
        // after.
        setenv("VELKARO_CONFIG_DIR", configDir.c_str(), 1);
        auto a = std::make_unique<RecordingAudio>();
        auto m = std::make_unique<RecordingMedia>();
        // The raw pointers are taken before ownership moves into the SoundSystem, so the tests can
        // still read the doubles' logs afterwards.
        audio = a.get();
        media = m.get();
        sound = std::make_unique<app::SoundSystem>(settings, clock, std::move(a), std::move(m));
        // The callback reads the field on every call, so a test changes the pocketed answer just
        // by setting the field.
        sound->SetObjectBallPocketed([this] { return pocketed; });
    }
    // Writes the settings file into this test's directory; binary mode keeps any CRLF line ends as
    // given.
    void Ini(const std::string& text) { WriteText(configDir + "/dravonel.ini", text); }

    std::string configDir;
    rules::AppSettings settings;
    platform::VirtualClock clock{500000};
    bool pocketed = false;
    RecordingAudio* audio = nullptr;
    RecordingMedia* media = nullptr;
    // Declared last, so it is destroyed first, before the settings and clock it was handed.
    std::unique_ptr<app::SoundSystem> sound;
};

} // namespace soundtest
