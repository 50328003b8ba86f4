// Whole files read in one go, where anything that cannot be read whole counts as missing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The bytes of the regular file at `path` (or of the one a link points to), at most `limit` of
// them from its start. Nothing when the file cannot be read: missing, not a regular file (a
// directory, a pipe, a device), not permitted, or a read error on the way.
std::optional<std::string> ReadWholeFile(const std::string& path, size_t limit = SIZE_MAX);

// Whether ReadWholeFile would open `path`.
bool IsReadableFile(const std::string& path);

// Everything left on the open descriptor `fd` (standard input: a file, a pipe or a terminal).
// Nothing on a read error, a descriptor that is a directory included.
std::optional<std::string> ReadWholeStream(int fd);

} // namespace platform
