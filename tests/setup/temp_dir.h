// A scratch directory for one test, removed with everything in it at the end.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

namespace setup_test {

// Not copyable: the destructor deletes the directory, so a copy would remove it from under the
// other.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkaro-setup-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, which is why the pattern is passed
        // through data().
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& str() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads every byte; a file that cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream creates or truncates the file and closes it at the end of the
    // statement; a failure goes unreported.
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace setup_test
