// Scratch files for the fuzz targets, under $TMPDIR (default /tmp) in one directory per process.
#include "fuzz/fuzz_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fuzz {

namespace {

const std::string& ScratchDirectory() {
    // Never destroyed, so the clean-up at exit can still name it.
    static const std::string& dir = *new std::string([] {
        const char* base = std::getenv("TMPDIR");
        std::string d = std::string(base && *base ? base : "/tmp") + "/velkaro-fuzz-" + std::to_string(getpid());
        std::filesystem::create_directories(d);
        // A crash ends the process without unwinding; the scratch directory goes at any normal exit.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchDirectory(), ec);
        });
        return d;
    }());
    return dir;
}

} // namespace

std::string ScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchDirectory() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

std::string ScratchFile(const std::string& name, const std::string& data) {
    return ScratchFile(name, reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace fuzz
