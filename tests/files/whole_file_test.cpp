// Whole files: every kind of file that cannot be read counts as missing, and nothing blocks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files/whole_file.h"
#include "tests/files/unreadable.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a scratch directory named after the process id, so two test processes running at
// once never share one.
class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velkaro_files_" + std::to_string(::getpid()));
        // Clearing first removes anything left by an earlier run that had the same process id, so
        // every test starts from an empty directory.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(WholeFile, ReadsARegularFileWholeOrItsStart) {
    // The bytes hold a NUL and a CR LF pair followed by 200000 more, so a reader that stops at
    // NUL, changes line ends or reads only one buffer fails the comparison.
    const std::string bytes = std::string("a\0b\r\n", 5) + std::string(200000, 'x');
    std::ofstream(Path("data"), std::ios::binary) << bytes;
    std::ofstream(Path("empty"), std::ios::binary);
    fs::create_symlink(Path("data"), Path("link"));

    EXPECT_EQ(platform::ReadWholeFile(Path("data")), bytes);
    EXPECT_EQ(platform::ReadWholeFile(Path("link")), bytes);
    // With a limit of 4 only the start "a\0b\r" comes back, although the file is far longer.
    EXPECT_EQ(platform::ReadWholeFile(Path("data"), 4), bytes.substr(0, 4));
    // An empty file reads as an empty string, not as nullopt, and still counts as readable.
    EXPECT_EQ(platform::ReadWholeFile(Path("empty")), std::string());
    EXPECT_TRUE(platform::IsReadableFile(Path("empty")));
}

TEST_F(WholeFile, WhatCannotBeReadWholeIsMissing) {
    fs::create_directory(Path("directory"));
    testfiles::WriteUnreadable(Path("unreadable"), "secret");
    testfiles::LinkFailingFile(Path("failing"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_symlink(Path("nowhere"), Path("dangling"));
    // Taken after the fixtures are made, so even a root test run cannot read the mode-000 file
    // below; the capabilities return when the test ends.
    testfiles::NoReadOverride asUser;
    for (const char* name : {"missing", "directory", "unreadable", "failing", "pipe", "dangling"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(platform::ReadWholeFile(Path(name)), std::nullopt);
        EXPECT_EQ(platform::ReadWholeFile(Path(name), 9), std::nullopt);
        // The failing file opens; only its reading fails.
        if (std::string(name) != "failing") {
            EXPECT_FALSE(platform::IsReadableFile(Path(name)));
        }
    }
    // An empty path counts as missing like the rest.
    EXPECT_EQ(platform::ReadWholeFile(""), std::nullopt);
}

TEST_F(WholeFile, AStreamReadsToItsEndAndADirectoryFails) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ASSERT_EQ(::write(pipeEnds[1], "{\"a\":1}", 7), 7);
    ::close(pipeEnds[1]);
    // The write end is closed before the read, so the read meets end of file and returns instead
    // of blocking.
    EXPECT_EQ(platform::ReadWholeStream(pipeEnds[0]), "{\"a\":1}");
    ::close(pipeEnds[0]);

    // A directory opens read-only, but reading it fails, so the stream reader gives nullopt.
    const int fd = ::open(dir.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(platform::ReadWholeStream(fd), std::nullopt);
    ::close(fd);
}

} // namespace
