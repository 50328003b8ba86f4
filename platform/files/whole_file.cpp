// Whole files read in one go, where anything that cannot be read whole counts as missing.
#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

// Reads until the end or `limit` bytes; false on any read error.
bool ReadAll(int fd, size_t limit, std::string& bytes) {
    char buffer[65536];
    while (bytes.size() < limit) {
        const size_t want = std::min(sizeof buffer, limit - bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        bytes.append(buffer, size_t(n));
    }
    return true;
}

// Opened without blocking, so a pipe named like a data file cannot hang the game before it is
// refused as not a regular file. -1 when the path is not a readable regular file.
int OpenRegular(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, size_t limit) {
    const int fd = OpenRegular(path);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    const bool ok = ReadAll(fd, limit, bytes);
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

bool IsReadableFile(const std::string& path) {
    const int fd = OpenRegular(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<std::string> ReadWholeStream(int fd) {
    std::string bytes;
    if (!ReadAll(fd, SIZE_MAX, bytes)) return std::nullopt;
    return bytes;
}

} // namespace platform
