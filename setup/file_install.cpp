// Safe, forced file installation: a temporary file in the target directory, then a rename.
#include "setup/file_install.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace setup {

namespace {

// Writes every byte, retrying short writes.
bool WriteAll(int fd, std::string_view data) {
    // write() may take fewer bytes than offered; the loop drops what was written and offers the
    // rest until nothing is left.
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // An interrupted call is retried; any other error stops here and the caller discards
            // the temporary file.
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(size_t(n));
    }
    return true;
}

bool ReadAll(int fd, std::string& out) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read of 0 is end of file; the whole file is gathered in memory.
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.append(buffer, size_t(n));
    }
}

std::string DirectoryOf(const std::string& path) {
    // "a/b" gives "a", "/b" gives "/" and a bare "b" gives the current directory ".".
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool WriteFileSafely(const std::string& targetPath, const std::string& bytes, unsigned mode) {
    // A directory standing where the file should go is never replaced.
    struct stat existing {};
    // A missing target makes stat fail, which is the ordinary case and goes on.
    if (::stat(targetPath.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) return false;

    // The temporary file sits in the target's own directory, so the rename stays on one file
    // system and replaces the target in a single step. mkstemp fills in the six X's.
    std::string temp = DirectoryOf(targetPath) + "/.velkaro-setup-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // The chain stops at the first failure. fchmod gives the final bits before the name appears,
    // the mask drops file-type bits, and fsync puts the bytes on disk before the rename points the
    // name at them.
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode & 07777) == 0 && ::fsync(fd) == 0;
    // close runs whatever happened before it, and its own failure also counts.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), targetPath.c_str()) == 0;
    // Any failure removes the temporary file, so the target keeps its old contents.
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool InstallFileAs(const std::string& sourcePath, const std::string& targetPath) {
    const int fd = ::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    std::string bytes;
    // fstat on the open descriptor checks the same file that is read; anything but a regular file
    // is refused.
    const bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ReadAll(fd, bytes);
    ::close(fd);
    if (!read) return false;
    // Only the nine permission bits are passed on, so set-id and sticky bits are dropped.
    return WriteFileSafely(targetPath, bytes, info.st_mode & 0777);
}

bool InstallFile(const std::string& name, const std::string& sourceDir, const std::string& targetDir) {
    const auto join = [&name](const std::string& dir) {
        // A trailing slash is not doubled: "/opt/v/" and "/opt/v" both give "/opt/v/name". An
        // empty directory gives "/name".
        return dir + (!dir.empty() && dir.back() == '/' ? "" : "/") + name;
    };
    return InstallFileAs(join(sourceDir), join(targetDir));
}

} // namespace setup
