// The hint-of-the-day file "tips.txt": where the last run stopped, the next hint, the StartUp switch.
#include "app/hint_file.h"

#include "app/settings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <string_view>

namespace app {
namespace {

constexpr const char* kSection = "Tip";
constexpr int kTimeStampCapacity = 256;

// Blank, tab, empty line and ";" comment lines are not hints.
bool IsHintLine(std::string_view line) {
    if (line.empty()) return false;
    const char c = line.front();
    return c != ' ' && c != '\t' && c != '\n' && c != ';';
}

} // namespace

int ProfileHintSettings::ReadInt(const std::string& key, int defaultValue) {
    return app::ReadInt(kSection, key, defaultValue);
}

std::string ProfileHintSettings::ReadString(const std::string& key, const std::string& defaultValue) {
    return app::ReadString(kSection, key, defaultValue, kTimeStampCapacity);
}

void ProfileHintSettings::WriteString(const std::string& key, const std::string& text) {
    // A failed write loses only the place in the hints; nothing to tell the player.
    (void)app::WriteString(kSection, key, text);
}

std::string FileTimeText(std::FILE* file) {
    struct statx sx {};
    if (statx(fileno(file), "", AT_EMPTY_PATH, STATX_BTIME | STATX_CTIME, &sx) != 0) return {};
    const std::time_t t =
        (sx.stx_mask & STATX_BTIME) ? std::time_t(sx.stx_btime.tv_sec) : std::time_t(sx.stx_ctime.tv_sec);
    char buffer[64] = {};
    if (!ctime_r(&t, buffer)) return {};
    std::string text(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

HintFile::HintFile(HintSettings& settings, const std::string& path)
    : settings_(settings), file_(nullptr, &std::fclose) {
    showAtStartup_ = settings_.ReadInt("StartUp", 0) == 0;
    long position = settings_.ReadInt("FilePos", 0);

    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) {
        first_ = {HintRead::Status::NoFile, {}};
        return;
    }

    // A file with another time is another file: its hints start again from the top.
    const std::string stamp = FileTimeText(file_.get());
    if (settings_.ReadString("TimeStamp", "") != stamp) {
        position = 0;
        settings_.WriteString("TimeStamp", stamp);
    }

    if (std::fseek(file_.get(), position, SEEK_SET) != 0) {
        first_ = {HintRead::Status::SeekFailed, {}};
        return;
    }
    first_ = Next();
}

HintFile::~HintFile() {
    if (file_) settings_.WriteString("FilePos", std::to_string(std::ftell(file_.get())));
}

bool HintFile::ReadLine(std::string& line) {
    line.clear();
    std::FILE* f = file_.get();
    while (line.size() < size_t(kHintLineLimit)) {
        int c = std::getc(f);
        if (c == EOF) break;
        if (c == '\r') {
            const int next = std::getc(f);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                std::ungetc(next, f);
        }
        line.push_back(char(c));
        if (c == '\n') break;
    }
    return !line.empty();
}

HintRead HintFile::Next() {
    if (!file_) return {HintRead::Status::NoFile, {}};
    bool wrapped = false;
    std::string line;
    for (;;) {
        if (!ReadLine(line)) {
            // The whole file has been read once since the top without a hint: there is none.
            if (wrapped) return {HintRead::Status::NoHint, {}};
            if (std::fseek(file_.get(), 0, SEEK_SET) != 0) return {HintRead::Status::SeekFailed, {}};
            wrapped = true;
            continue;
        }
        if (IsHintLine(line)) return {HintRead::Status::Hint, line};
    }
}

long HintFile::Position() const { return file_ ? std::ftell(file_.get()) : -1; }

void HintFile::SaveShowAtStartup(bool show) {
    showAtStartup_ = show;
    settings_.WriteString("StartUp", show ? "0" : "1");
}

} // namespace app
