// Fuzz target: "high.scr", read as the results dialog reads it and its names converted for display.
#include <cstdlib>

#include "frame/high_scores.h"
#include "fuzz/fuzz_files.h"
#include "platform/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchFile("high.scr", data, size);
    frame::HighScores scores;
    if (!frame::ReadHighScores(path, scores)) std::abort(); // the file is there and readable
    for (int r = 1; r <= frame::kRecordCount; ++r) {
        const auto& slot = scores.RecordName[size_t(r)];
        if (slot[frame::kNameBytes] != 0) std::abort();
        (void)platform::Cp932ToUtf8(slot.data());
    }
    return 0;
}
