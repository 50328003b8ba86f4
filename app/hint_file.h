// The hint-of-the-day file "tips.txt": where the last run stopped, the next hint, the StartUp switch.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

namespace app {

inline constexpr const char* kHintFile = "tips.txt";
inline constexpr int kHintLineLimit = 999; // longer lines go on as the next line

// Section Tip of the settings file as the hint reader needs it.
class HintSettings {
public:
    virtual ~HintSettings() = default;
    virtual int ReadInt(const std::string& key, int defaultValue) = 0;
    virtual std::string ReadString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void WriteString(const std::string& key, const std::string& text) = 0;
};

// Section Tip of "dravonel.ini", through the game's settings functions.
class ProfileHintSettings final : public HintSettings {
public:
    int ReadInt(const std::string& key, int defaultValue) override;
    std::string ReadString(const std::string& key, const std::string& defaultValue) override;
    void WriteString(const std::string& key, const std::string& text) override;
};

// The file's time as the C library's time text (ctime) without its line end. The birth time where
// the file system keeps one, else the last status change: either changes when the file is replaced,
// even by a copy that keeps the old modification time.
std::string FileTimeText(std::FILE* file);

struct HintRead {
    enum class Status {
        Hint,       // text holds the hint, as read (Shift-JIS bytes), with its line end
        NoFile,     // the file could not be opened: the dialog shows its "no hint file" text
        NoHint,     // one whole pass found no hint line: shown like a missing file
        SeekFailed, // a seek failed: the dialog shows its "hint file error" message
    };
    Status status = Status::NoFile;
    std::string text;
};

// The hint file as the hint dialog uses it. Constructing it reads StartUp, FilePos and TimeStamp,
// opens the file, restarts at the top when the file's time is not the stored one, seeks to the
// stored position and reads the first hint. Destroying it writes FilePos when the file is open,
// whether or not a dialog was shown.
//
// The file is read the way a text-mode read does on the system the files come from: CR LF is one
// line feed, so an empty line of a CR LF file is skipped, and the position counts file bytes.
class HintFile {
public:
    explicit HintFile(HintSettings& settings, const std::string& path = kHintFile);
    ~HintFile();
    HintFile(const HintFile&) = delete;
    HintFile& operator=(const HintFile&) = delete;

    // StartUp was 0 when constructed: the dialog is to be shown at start-up.
    bool ShowAtStartup() const { return showAtStartup_; }
    bool IsOpen() const { return file_ != nullptr; }
    // What construction read: the first hint, or why there is none.
    const HintRead& First() const { return first_; }

    // The next line that is a hint: not starting with a blank, a tab, a line end or ";". At the end
    // of the file the search goes on from the top; a file with no hint line at all ends it after
    // one pass. Each call moves the position on past the hint it returns.
    HintRead Next();

    // Byte position just after the last hint read; -1 when the file is not open.
    long Position() const;

    // The close button: StartUp = 0 when the hint is to be shown at the next start, else 1.
    void SaveShowAtStartup(bool show);

private:
    // One line of at most kHintLineLimit characters, line end included; false at the end of the
    // file before any character.
    bool ReadLine(std::string& line);

    HintSettings& settings_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    bool showAtStartup_ = true;
    HintRead first_;
};

} // namespace app
