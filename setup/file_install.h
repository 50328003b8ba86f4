// Installing one file into a directory: forced, and never leaving half a file behind.
#pragma once
#include <string>

namespace setup {

// Copies sourceDir/name to targetDir/name, replacing whatever file is there. The bytes go to a
// temporary name in targetDir first and are renamed over the target only when all are written;
// the source's permission bits come along (the game program stays executable). Returns false,
// leaving the target as it was, when the source cannot be read or the target cannot be written.
bool InstallFile(const std::string& name, const std::string& sourceDir, const std::string& targetDir);

// The same for a whole path: the target's directory must exist.
bool InstallFileAs(const std::string& sourcePath, const std::string& targetPath);

// Writes `bytes` to `targetPath` the same way, with the given permission bits.
bool WriteFileSafely(const std::string& targetPath, const std::string& bytes, unsigned mode = 0644);

} // namespace setup
