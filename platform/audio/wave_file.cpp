// Wave decoding through SDL_LoadWAV and SDL_BuildAudioCVT (SDL_AudioStream would drop the tail).
#include "platform/audio/wave_file.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/files/whole_file.h"

namespace platform {
namespace {

// A sound effect, not an album: larger files are not played.
constexpr size_t kMaxWaveBytes = size_t(64) << 20;
// Nor a longer sound once decoded (about twelve minutes at 44.1 kHz), nor a rate no recording
// uses: a header that declares a few hertz would otherwise make the resampler spend seconds and
// hundreds of megabytes on a file of kilobytes.
constexpr uint64_t kMaxDecodedBytes = uint64_t(256) << 20;
constexpr int kMinRate = 1000;

uint32_t Le32(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}

void SetLe32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char(value >> (8 * i));
}

// SDL allocates what a header declares before it reads; sizes past the end of the file are cut to
// the file here. A data chunk that runs past the end keeps what the file holds (a cut-off wave
// plays its beginning); any other chunk that does, or a file that is no RIFF wave, is broken (false).
bool FitDeclaredSizes(std::string& file) {
    // Without its RIFF header SDL still takes a file that starts with "WAVE", and then believes its
    // sizes: such a file is broken, not played.
    if (file.size() < 12 || file.compare(0, 4, "RIFF") != 0 || file.compare(8, 4, "WAVE") != 0) return false;
    if (Le32(file, 4) > file.size() - 8) SetLe32(file, 4, uint32_t(file.size() - 8));
    size_t at = 12;
    while (file.size() - at >= 8) {
        const size_t room = file.size() - at - 8;
        const uint32_t declared = Le32(file, at + 4);
        const bool data = file.compare(at, 4, "data") == 0;
        if (declared > room) {
            if (!data) return false;
            SetLe32(file, at + 4, uint32_t(room));
        }
        if (data) return true;
        at += 8 + size_t(declared) + (declared & 1);
        if (at > file.size()) break;
    }
    return true;
}

// A float sample whose exponent bits are all set (infinite or not a number) becomes 0.
void SilenceNonFinite(Uint8* samples, Uint32 length, SDL_AudioFormat format) {
    if (format != AUDIO_F32LSB && format != AUDIO_F32MSB) return;
    const bool little = format == AUDIO_F32LSB;
    for (Uint32 at = 0; at + 4 <= length; at += 4) {
        const Uint8* b = samples + at;
        const uint32_t bits = little
                                  ? uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24
                                  : uint32_t(b[3]) | uint32_t(b[2]) << 8 | uint32_t(b[1]) << 16 | uint32_t(b[0]) << 24;
        if ((bits & 0x7F800000u) == 0x7F800000u) std::memset(samples + at, 0, 4);
    }
}

} // namespace

std::shared_ptr<const WaveSamples> LoadWave(const std::string& path, int rate) {
    std::optional<std::string> file = ReadWholeFile(path, kMaxWaveBytes + 1);
    if (!file || file->size() > kMaxWaveBytes || !FitDeclaredSizes(*file)) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
    if (!source) return nullptr;
    SDL_AudioSpec fileFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &fileFormat, &buffer, &length)) return nullptr;
    if (fileFormat.freq < kMinRate) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    if (length == 0 || !buffer) {
        SDL_FreeWAV(buffer);
        return std::make_shared<WaveSamples>(); // an empty data chunk: a wave of no length
    }
    // Before the conversion, so the resampler cannot spread a bad sample into its neighbours.
    SilenceNonFinite(buffer, length, fileFormat.format);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_F32SYS, 2, rate) < 0) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    const int lengthMultiple = cvt.len_mult > 0 ? cvt.len_mult : 1;
    if (uint64_t(length) * uint64_t(lengthMultiple) > kMaxDecodedBytes) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(lengthMultiple));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    auto samples = std::make_shared<WaveSamples>(bytes / sizeof(float) / 2 * 2);
    if (!samples->empty()) std::memcpy(samples->data(), work.data(), samples->size() * sizeof(float));
    // A huge but finite sample can still overflow in the conversion.
    for (float& sample : *samples)
        if (!std::isfinite(sample)) sample = 0.0f;
    return samples;
}

std::shared_ptr<const WaveSamples> WaveCache::Get(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    std::string key = path;
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    if (!ec) key = absolute.string();
    Entry& e = entries_[key];
    const long long stamp = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    if (!e.samples || e.stamp != stamp || e.size != static_cast<long long>(st.st_size)) {
        e.samples = LoadWave(path, rate_);
        e.stamp = stamp;
        e.size = st.st_size;
    }
    return e.samples;
}

} // namespace platform
