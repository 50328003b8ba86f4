// Fuzz target: "tips.txt", the hint-of-the-day file, read as the hint dialog reads it.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/hint_file.h"
#include "tests/hints/memory_hint_settings.h"
#include "fuzz/fuzz_files.h"

namespace {

using hintstest::MemorySettings;

// The hint lines of the file from its top, cut the way the reader cuts them (CR LF is one line
// feed, at most 999 characters a line): the rotation the next-hint button must walk through.
std::vector<std::string> HintLines(const std::string& bytes) {
    std::vector<std::string> hints;
    size_t i = 0;
    while (i < bytes.size()) {
        std::string line;
        while (line.size() < size_t(app::kHintLineLimit) && i < bytes.size()) {
            char c = bytes[i++];
            if (c == '\r' && i < bytes.size() && bytes[i] == '\n') c = bytes[i++];
            line.push_back(c);
            if (c == '\n') break;
        }
        const char f = line.front();
        if (f != ' ' && f != '\t' && f != '\n' && f != ';') hints.push_back(line);
    }
    return hints;
}

} // namespace

// The first byte chooses the stored place: 0 none (the top), else the file's own time stamp and
// FilePos from the next four bytes (anywhere, before the file, past its end, inside a CR LF).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool stored = data[0] & 1;
    long position = 0;
    size_t skip = 1;
    if (stored && size >= 5) {
        position =
            int32_t(uint32_t(data[1]) | uint32_t(data[2]) << 8 | uint32_t(data[3]) << 16 | uint32_t(data[4]) << 24);
        skip = 5;
    }
    const std::string bytes(reinterpret_cast<const char*>(data) + skip, size - skip);
    const std::string path = fuzz::ScratchFile("tips.txt", bytes);

    MemorySettings settings;
    if (stored) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) std::abort();
        settings.values["TimeStamp"] = app::FileTimeText(f);
        std::fclose(f);
        settings.values["FilePos"] = std::to_string(position);
    }

    const std::vector<std::string> expected = HintLines(bytes);
    using Status = app::HintRead::Status;
    {
        app::HintFile hints(settings, path);
        if (!hints.IsOpen()) std::abort();
        // A place before the top cannot be sought; anywhere else the hints come.
        if (hints.First().status == Status::SeekFailed) {
            if (position >= 0) std::abort();
            return 0;
        }
        // A stored place inside a line gives that line's rest first (as the file reads from
        // there); from the top the hints are the file's hint lines in order, wrapping round.
        const bool fromTop = !stored || position == 0;
        std::vector<app::HintRead> got{hints.First()};
        const size_t presses = expected.size() + 2 < 40 ? expected.size() + 2 : 40;
        for (size_t i = 0; i < presses; ++i) got.push_back(hints.Next());
        for (size_t i = 0; i < got.size(); ++i) {
            const app::HintRead& r = got[i];
            // No hint line: nothing after the first read (which from inside a line may be its rest).
            if (expected.empty() && (i > 0 || fromTop) && r.status != Status::NoHint) std::abort();
            if (!expected.empty() && r.status != Status::Hint) std::abort();
            if (r.status != Status::Hint) continue;
            const std::string& h = r.text;
            if (h.empty() || h.size() > size_t(app::kHintLineLimit)) std::abort();
            const char f = h.front();
            if (f == ' ' || f == '\t' || f == '\n' || f == ';') std::abort();
            if (fromTop && h != expected[i % expected.size()]) std::abort();
        }
        const long at = hints.Position();
        if (at < 0 || at > long(bytes.size()) + (position > 0 ? position : 0)) std::abort();
    }
    // The place written back is one the next start can seek to.
    if (std::atol(settings.values["FilePos"].c_str()) < 0) std::abort();
    return 0;
}
