// Fuzz target: the settings-file writer. A write that succeeds reads back, leaves every other key
// reading as before and changes the file in one place only; a refused write changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "platform/profile.h"

namespace {

// The checks below keep their own idea of the file's syntax, written apart from the code they test.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Fold(std::string_view s) {
    std::string f(s);
    for (char& c : f)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return f;
}

// Every (section, key) the file names, as the file holds them.
std::vector<std::pair<std::string, std::string>> NamedKeys(const std::string& file) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    size_t pos = 0;
    while (pos < file.size()) {
        size_t end = file.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = file.size();
        std::string_view line = Trim(std::string_view(file).substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            if (close != std::string_view::npos) section = Trim(line.substr(1, close - 1));
            continue;
        }
        const size_t eq = line.find('=');
        if (eq != std::string_view::npos && !section.empty()) keys.emplace_back(section, Trim(line.substr(0, eq)));
    }
    return keys;
}

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "profile writer: %s\n", what);
    std::abort();
}

constexpr int kCapacity = 1 << 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(24);
    const std::string key = in.ConsumeRandomLengthString(24);
    const std::string value = in.ConsumeRandomLengthString(40);
    const std::string before = in.ConsumeRemainingBytesAsString();
    const std::string path = fuzz::ScratchFile("dravonel.ini", before);

    const auto others = NamedKeys(before);
    std::vector<std::string> was;
    for (const auto& [s, k] : others) was.push_back(platform::ProfileReadString(path, s, k, "\x01", kCapacity));

    const bool written = platform::ProfileWriteString(path, section, key, value);
    const std::string after = fuzz::FileBytes(path);
    if (!written) {
        if (after != before) Broken("a refused write changed the file");
        return 0;
    }
    if (platform::ProfileReadString(path, section, key, "\x01", kCapacity) != value)
        Broken("the written value does not read back");
    for (size_t i = 0; i < others.size(); ++i) {
        const auto& [s, k] = others[i];
        if (Fold(s) == Fold(Trim(section)) && Fold(k) == Fold(Trim(key))) continue;
        if (platform::ProfileReadString(path, s, k, "\x01", kCapacity) != was[i])
            Broken("another key reads differently after the write");
    }
    // One place changed: what is left of the old file between the common start and end lies
    // within one line.
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::string_view removed = std::string_view(before).substr(head, before.size() - head - tail);
    if (removed.find('\n') != std::string_view::npos) Broken("the write changed the file outside the key's line");
    return 0;
}
