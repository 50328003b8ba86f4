// The sound readers against broken input: wave headers that lie, samples that are not numbers,
// and wave or MIDI names that lead to something that cannot be read.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/audio/fluid_sequencer.h"
#include "platform/audio/wave_file.h"
#include "test_files.h"
#include "tests/files/unreadable.h"

namespace soundtest {
namespace {

namespace fs = std::filesystem;

// A RIFF wave of PCM (format 1) or float (format 3) samples whose data chunk declares `declared`
// bytes and holds `data`.
std::string Wave(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data,
                 uint32_t declared) {
    std::string s = "RIFF";
    Put32(s, uint32_t(36 + data.size()));
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, format);
    Put16(s, channels);
    Put32(s, rate);
    Put32(s, rate * channels * bits / 8);
    Put16(s, channels * bits / 8);
    Put16(s, bits);
    s += "data";
    Put32(s, declared);
    return s + data;
}

std::string Wave(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
    return Wave(format, channels, rate, bits, data, uint32_t(data.size()));
}

std::string Floats(std::initializer_list<float> values) {
    std::string s;
    for (float v : values) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Put32(s, bits);
    }
    return s;
}

// While it lives, the process may map only `extra` more bytes than it has now: an allocation of
// gigabytes fails instead of quietly reserving memory.
class AddressSpaceCap {
public:
    explicit AddressSpaceCap(size_t extra) {
        std::ifstream statm("/proc/self/statm");
        size_t pages = 0;
        statm >> pages;
        getrlimit(RLIMIT_AS, &saved_);
        rlimit capped = saved_;
        capped.rlim_cur = std::min<rlim_t>(saved_.rlim_max, pages * size_t(sysconf(_SC_PAGESIZE)) + extra);
        active_ = pages > 0 && setrlimit(RLIMIT_AS, &capped) == 0;
    }
    ~AddressSpaceCap() {
        if (active_) setrlimit(RLIMIT_AS, &saved_);
    }

private:
    rlimit saved_{};
    bool active_ = false;
};

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override { dir = MakeTempDir(); }
    void TearDown() override { fs::remove_all(dir); }
    std::shared_ptr<const platform::WaveSamples> Load(const std::string& bytes) {
        WriteText(dir + "/w.wav", bytes);
        return platform::LoadWave(dir + "/w.wav", 44100);
    }
    // Each kind of file that cannot be read, made at `path`.
    struct Unreadable {
        const char* name;
        void (*make)(const fs::path&);
    };
    static constexpr Unreadable kUnreadable[] = {
        {"missing", [](const fs::path&) {}},
        {"directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"unreadable", [](const fs::path& p) { testfiles::WriteUnreadable(p, "MThd"); }},
        {"read error", [](const fs::path& p) { testfiles::LinkFailingFile(p); }},
    };
    std::string dir;
};

TEST_F(SoundFiles, AWaveWithAnEmptyDataChunkIsSilence) {
    for (const auto& [format, channels, rate, bits] : {std::tuple{1, 1, 22050, 16}, std::tuple{3, 2, 44100, 32}}) {
        SCOPED_TRACE(rate);
        const auto samples = Load(Wave(uint16_t(format), uint16_t(channels), uint32_t(rate), uint16_t(bits), ""));
        ASSERT_NE(samples, nullptr);
        EXPECT_TRUE(samples->empty());
    }
}

// Sizes declared past the end of the file are never believed: a cut-off wave plays what it
// holds, and an 84-byte file never asks for gigabytes.
TEST_F(SoundFiles, DeclaredSizesAreCheckedAgainstTheFile) {
    const std::string pcm(40, '\x10'); // 20 frames of 16-bit mono at 22050 Hz: 40 stereo frames at 44100
    AddressSpaceCap cap(size_t(512) << 20);
    for (const uint32_t declared : {uint32_t(pcm.size() + 2), 1000u, 0xFFFFFFF0u}) {
        SCOPED_TRACE(declared);
        const auto samples = Load(Wave(1, 1, 22050, 16, pcm, declared));
        ASSERT_NE(samples, nullptr);
        EXPECT_EQ(samples->size(), 80u);
    }
    std::string riffTooLong = Wave(1, 1, 22050, 16, pcm);
    riffTooLong[4] = riffTooLong[5] = riffTooLong[6] = riffTooLong[7] = '\xFF';
    const auto samples = Load(riffTooLong);
    ASSERT_NE(samples, nullptr);
    EXPECT_EQ(samples->size(), 80u);

    const std::string trailing = "LIST" + std::string("\xF0\xFF\xFF\xFF", 4) + "INFO";
    const auto withTrailingChunk = Load(Wave(1, 1, 22050, 16, pcm) + trailing);
    ASSERT_NE(withTrailingChunk, nullptr);
    EXPECT_EQ(withTrailingChunk->size(), 80u) << "a chunk after the data is never read";

    std::string formatPastTheEnd = Wave(1, 1, 22050, 16, pcm);
    formatPastTheEnd[16] = formatPastTheEnd[17] = formatPastTheEnd[18] = '\xFF';
    EXPECT_EQ(Load(formatPastTheEnd), nullptr) << "a header chunk that runs past the end is a broken file";
}

// Found by fuzzing: without its RIFF header SDL took a file that starts with "WAVE" at its word,
// and a data size of 4 GB made it allocate 4 GB.
TEST_F(SoundFiles, AFileThatIsNoRiffWaveIsSilence) {
    const std::string pcm(40, '\x10');
    for (const uint32_t declared : {uint32_t(pcm.size()), 0xFFFFFFB0u}) {
        SCOPED_TRACE(declared);
        EXPECT_EQ(Load(Wave(1, 1, 22050, 16, pcm, declared).substr(8)), nullptr);
    }
}

// Found by fuzzing: a 40 KB wave declaring 100 Hz took seconds and 650 MB to resample.
TEST_F(SoundFiles, AWaveAtARateNoRecordingUsesIsSilence) {
    AddressSpaceCap cap(size_t(1) << 30);
    EXPECT_EQ(Load(Wave(1, 1, 100, 8, std::string(40960, '\x80'))), nullptr);
    // A long but sensible effect still plays: 10 s of 8 kHz 8-bit mono.
    const auto tenSeconds = Load(Wave(1, 1, 8000, 8, std::string(80000, '\x80')));
    ASSERT_NE(tenSeconds, nullptr);
    EXPECT_EQ(tenSeconds->size(), size_t(10 * 44100 * 2));
}

TEST_F(SoundFiles, FloatSamplesThatAreNotNumbersAreSilence) {
    // Already at the mixer's format: what is a number passes unchanged.
    const auto exact = Load(Wave(3, 2, 44100, 32, Floats({0.5f, NAN, INFINITY, -INFINITY, -0.25f, 0.125f})));
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(*exact, (std::vector<float>{0.5f, 0.0f, 0.0f, 0.0f, -0.25f, 0.125f}));

    // Resampled: one bad sample must not spread into its neighbours.
    const auto converted = Load(Wave(3, 1, 22050, 32, Floats({0.5f, NAN, 0.25f, INFINITY, 0.1f, 0.1f, 0.1f, 0.1f})));
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(converted->size(), 32u);
    int heard = 0;
    for (float v : *converted) {
        EXPECT_TRUE(std::isfinite(v)) << v;
        heard += std::fabs(v) > 0.01f;
    }
    EXPECT_GT(heard, 16);
}

TEST_F(SoundFiles, AWaveThatCannotBeReadIsSilence) {
    for (const Unreadable& u : kUnreadable) {
        SCOPED_TRACE(u.name);
        const fs::path path = dir + "/" + u.name + ".wav";
        u.make(path);
        testfiles::NoReadOverride asUser;
        EXPECT_EQ(platform::LoadWave(path.string(), 44100), nullptr);
    }
}

// A MIDI name in the settings that leads to a directory or an unreadable file fails to open, as
// a missing file does; the game goes on.
TEST_F(SoundFiles, ATuneThatCannotBeReadFailsToOpen) {
    std::mutex lock;
    platform::FluidSequencer sequencer(lock, 44100, "/nonexistent/bank.sf2");
    WriteOneNoteMidi(dir + "/tune.mid", 100);
    EXPECT_TRUE(sequencer.Open(dir + "/tune.mid"));
    for (const Unreadable& u : kUnreadable) {
        SCOPED_TRACE(u.name);
        const fs::path path = dir + "/" + u.name + ".mid";
        u.make(path);
        testfiles::NoReadOverride asUser;
        EXPECT_FALSE(sequencer.Open(path.string()));
    }
}

} // namespace
} // namespace soundtest
