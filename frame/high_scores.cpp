// The results file "high.scr": eleven header numbers and 55 fixed-width records, read only.
#include "frame/high_scores.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/files/whole_file.h"

namespace frame {

int DecimalValue(const char* text) {
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long value = 0;
    // At most a few characters reach here; the clamp only keeps a wild file from overflowing.
    while (*p >= '0' && *p <= '9' && value < 100000000) value = value * 10 + (*p++ - '0');
    return static_cast<int>(negative ? -value : value);
}

bool ReadHighScores(const std::string& path, HighScores& scores) {
    // A directory, an unreadable file or a failing read is a missing file. Nothing past the
    // last record's line end is ever looked at.
    const std::optional<std::string> file = platform::ReadWholeFile(path, kFileBytes);
    if (!file) return false;
    // Copies up to `count` bytes from offset `at` as far as the file goes.
    const auto copy = [&file](size_t at, size_t count, char* to) {
        if (at < file->size()) std::memcpy(to, file->data() + at, std::min(count, file->size() - at));
    };

    for (int i = 1; i <= kHeaderFields; ++i) {
        char field[6] = {};
        copy(size_t(5 * (i - 1)), 5, field);
        scores.ResultHeader[size_t(i)] = DecimalValue(field);
    }
    for (int r = 1; r <= kRecordCount; ++r) {
        const size_t at = size_t(57 + 15 * (r - 1));
        auto& slot = scores.RecordName[size_t(r)];
        copy(at, kNameBytes, slot.data());
        slot[kNameBytes] = 0;
        char number[4] = {};
        copy(at + kNameBytes, 3, number);
        scores.RecordValue[size_t(r)] = DecimalValue(number);
    }
    return true;
}

} // namespace frame
