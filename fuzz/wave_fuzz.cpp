// Fuzz target: the wave loader, as the game's sound effects load their files.
#include <cmath>
#include <cstdlib>

#include "fuzz/fuzz_files.h"
#include "platform/audio/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchFile("sound.wav", data, size);
    const auto samples = platform::LoadWave(path, 44100);
    if (!samples) return 0;
    // Interleaved stereo, every sample a number the mixer can add.
    if (samples->size() % 2 != 0) std::abort();
    for (float s : *samples)
        if (!std::isfinite(s)) std::abort();
    return 0;
}
