// velkaro_soundgen OUTDIR TUNEDIR: writes the ten wave effects and the tunes of TUNEDIR/*.tune
// (each as NAME.mid) into OUTDIR.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "arranger.h"
#include "effects.h"
#include "smf_writer.h"
#include "tune.h"
#include "platform/files/whole_file.h"
#include "wav_writer.h"

namespace fs = std::filesystem;

namespace {

// Parses one tune, checks each style it names, arranges it and writes it as MIDI. Every failure
// prints one message to stderr and returns false, so the caller can go on with the remaining
// tunes.
bool MakeTune(const fs::path& source, const fs::path& target) {
    // A directory or an unreadable file named *.tune is reported, not a crash.
    const std::optional<std::string> text = platform::ReadWholeFile(source.string());
    soundgen::Tune tune;
    std::string error;
    if (!text || !soundgen::ParseTune(*text, tune, error)) {
        // When the file could not be read, no parse error exists, so a fixed message is printed
        // instead.
        std::fprintf(stderr, "%s: %s\n", source.c_str(), text ? error.c_str() : "cannot read");
        return false;
    }
    // A misspelt style would silently drop a part.
    for (const auto& part : tune.parts)
        if (!part.style.empty() && !soundgen::KnownStyle(part.style)) {
            std::fprintf(stderr, "%s: part %s has unknown style %s\n", source.c_str(), part.name.c_str(),
                         part.style.c_str());
            return false;
        }
    // Sections can set a part's style of their own, so those names are checked as well before
    // arranging.
    for (const auto& [name, section] : tune.sections)
        for (const auto& [part, style] : section.styles)
            if (!soundgen::KnownStyle(style)) {
                std::fprintf(stderr, "%s: section %s: unknown style %s\n", source.c_str(), name.c_str(), style.c_str());
                return false;
            }
    const soundgen::Performance perf = soundgen::Arrange(tune);
    if (!soundgen::WriteSmf(target.string(), perf, source.stem().string())) {
        std::fprintf(stderr, "cannot write %s\n", target.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // A usage mistake exits with 2, which keeps it apart from the exit code 1 used for failed
    // writes.
    if (argc != 3) {
        std::fprintf(stderr, "usage: velkaro_soundgen OUTDIR TUNEDIR\n");
        return 2;
    }
    const fs::path outDir = argv[1], tuneDir = argv[2];
    std::error_code ec;
    // A failure to create OUTDIR is not reported here; it shows up as failed writes below.
    fs::create_directories(outDir, ec);
    bool ok = true;
    for (const soundgen::Effect& e : soundgen::Effects())
        if (!soundgen::WriteWave((outDir / e.fileName).string(), e.make())) {
            std::fprintf(stderr, "cannot write %s\n", e.fileName);
            ok = false;
        }
    // The std::set orders the paths, so tunes are made in name order rather than listing order.
    // With the error_code overload, an unreadable TUNEDIR gives no entries instead of throwing.
    std::set<fs::path> tunes;
    for (const auto& entry : fs::directory_iterator(tuneDir, ec))
        if (entry.path().extension() == ".tune") tunes.insert(entry.path());
    // MakeTune comes before && so every tune is still tried after an earlier one failed.
    for (const fs::path& t : tunes) ok = MakeTune(t, outDir / (t.stem().string() + ".mid")) && ok;
    return ok ? 0 : 1;
}
