// Test fixtures for files that cannot be read: one without read permission (even for root) and
// one whose reading fails.
#pragma once
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testfiles {

// While it lives, the thread loses the capabilities that let root read any file, so a file of
// mode 000 is unreadable whoever runs the tests. They come back when it goes.
class NoReadOverride {
public:
    NoReadOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoReadOverride() {
        if (active_) syscall(SYS_capset, &header_, saved_);
    }
    NoReadOverride(const NoReadOverride&) = delete;
    NoReadOverride& operator=(const NoReadOverride&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// A file at `path` holding `bytes` that no one may read.
inline void WriteUnreadable(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    std::filesystem::permissions(path, std::filesystem::perms::none);
}

// A link at `path` to a file that opens as a regular file but fails on the first read (EIO).
inline void LinkFailingFile(const std::filesystem::path& path) {
    std::filesystem::create_symlink("/proc/self/mem", path);
}

} // namespace testfiles
