// velkaro_datagen SOURCE_DIR OUT_DIR: writes "tips.txt", "readme.txt", "dravonel.ini", "color.def"
// and "high.scr" into OUT_DIR from the UTF-8 sources in SOURCE_DIR.
#include "results_table.h"
#include "shift_jis_text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

bool ReadAll(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Written beside the target and renamed over it, so a failed run leaves no half file.
bool WriteAll(const fs::path& path, const std::string& bytes) {
    const fs::path part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    return !ec;
}

bool Fail(const std::string& what, const std::string& why) {
    std::fprintf(stderr, "velkaro_datagen: %s: %s\n", what.c_str(), why.c_str());
    return false;
}

// A text file: UTF-8 in the repository, Shift-JIS with CR LF as shipped.
bool MakeText(const fs::path& source, const fs::path& out, const char* name) {
    std::string utf8, sjis, error;
    if (!ReadAll(source / name, utf8)) return Fail(name, "cannot read the source");
    if (!datagen::ToShiftJis(utf8, sjis, error)) return Fail(name, error);
    const std::string file = datagen::WithCrLf(sjis);
    // The hint reader takes at most 999 characters a line; keep every line whole.
    size_t lineStart = 0;
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] != '\n') continue;
        if (i - lineStart > 999) return Fail(name, "a line longer than 999 bytes");
        lineStart = i + 1;
    }
    if (!WriteAll(out / name, file)) return Fail(name, "cannot write");
    return true;
}

bool MakeColour(const fs::path& source, const fs::path& out) {
    std::string bytes;
    if (!ReadAll(source / "color.def", bytes)) return Fail("color.def", "cannot read the source");
    // Three fields of three characters and nothing else, as the options sheet writes it.
    if (bytes.size() != 9 || bytes.find_first_not_of(" 0123456789") != std::string::npos)
        return Fail("color.def", "must be nine characters of blanks and digits");
    if (!WriteAll(out / "color.def", bytes)) return Fail("color.def", "cannot write");
    return true;
}

bool MakeResults(const fs::path& source, const fs::path& out) {
    std::string table, file, error;
    if (!ReadAll(source / "high-scores.txt", table)) return Fail("high-scores.txt", "cannot read");
    if (!datagen::LayOutResults(table, file, error)) return Fail("high-scores.txt", error);
    if (!WriteAll(out / "high.scr", file)) return Fail("high.scr", "cannot write");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velkaro_datagen SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path out = argv[2];
    std::error_code ec;
    fs::create_directories(out, ec);
    bool ok = true;
    for (const char* name : {"tips.txt", "readme.txt", "dravonel.ini"}) ok = MakeText(source, out, name) && ok;
    ok = MakeColour(source, out) && ok;
    ok = MakeResults(source, out) && ok;
    return ok ? 0 : 1;
}
