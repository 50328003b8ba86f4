// Scratch files for the fuzz targets: the readers under test take paths, not bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes `data` to a file in this process's scratch directory and returns its path. The same
// name is reused, so each input replaces the last one.
std::string ScratchFile(const std::string& name, const uint8_t* data, size_t size);
std::string ScratchFile(const std::string& name, const std::string& data);
// The whole file, or "<missing>" when it cannot be read.
std::string FileBytes(const std::string& path);

} // namespace fuzz
