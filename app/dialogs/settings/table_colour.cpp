// The table colour the option page writes: nine characters over the start of "color.def".
#include "app/dialogs/settings/table_colour.h"

#include "platform/audio/file_case.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace app {

std::string ColourDefText(int red, int green, int blue) {
    char text[32];
    // Each field is at least three characters wide and right-aligned: 12, 200 and 3 give " 12200
    // 3".
    std::snprintf(text, sizeof text, "%3d%3d%3d", red, green, blue);
    return text;
}

ColourWrite WriteColourDef(const std::string& path, int red, int green, int blue) {
    // Opened for reading and writing, never created: a missing file stays missing.
    const int fd = ::open(path.c_str(), O_RDWR);
    // Only ENOENT means Missing; any other open failure, such as a lack of permission, counts as
    // NotWritable.
    if (fd < 0) return errno == ENOENT ? ColourWrite::Missing : ColourWrite::NotWritable;
    const std::string text = ColourDefText(red, green, blue);
    // pwrite at offset 0, without truncation, overwrites only the leading bytes, and a short write
    // counts as a failure.
    const bool written = ::pwrite(fd, text.data(), text.size(), 0) == ssize_t(text.size());
    // The close is always made, and a failed close also fails the write.
    const bool closed = ::close(fd) == 0;
    return written && closed ? ColourWrite::Written : ColourWrite::NotWritable;
}

std::string ColourWriteMessage(ColourWrite result, const std::string& where) {
    switch (result) {
    case ColourWrite::Written: return {};
    case ColourWrite::Missing:
        return "ファイル color.def が見つかりません\n" + where + "\nテーブルの色は保存されませんでした";
    case ColourWrite::NotWritable:
        return "ファイル color.def に書き込めません\n" + where + "\nテーブルの色は保存されませんでした";
    }
    // This return is reached only for a value outside the three enumerators.
    return {};
}

bool SaveTableColour(int red, int green, int blue, platform::MessageBoxes& boxes) {
    const std::string path = platform::ResolveNoCase(kColourFile);
    const ColourWrite result = WriteColourDef(path, red, green, blue);
    if (result == ColourWrite::Written) return true;
    std::error_code error;
    // If the full path cannot be formed, the message falls back to the path as it was resolved.
    const std::filesystem::path where = std::filesystem::absolute(path, error);
    boxes.Show(ColourWriteMessage(result, error ? path : where.string()),
               platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
}

} // namespace app
