// Copying the files and preparing the settings file.
#include "setup/file_install.h"
#include "setup/file_list.h"
#include "setup/settings_step.h"
#include "tests/setup/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using setup_test::ReadBytes;
using setup_test::TempDir;
using setup_test::WriteBytes;

// Only the count, the two ends and a few fixed positions are pinned; the settings file comes first
// and the program second.
TEST(FileList, TwentyTwoFilesInOrderEachWithItsAnnouncement) {
    ASSERT_EQ(setup::kInstalledFiles.size(), 22u);
    EXPECT_EQ(setup::kInstalledFiles.front(), "dravonel.ini");
    EXPECT_EQ(setup::kInstalledFiles[1], "dravonel");
    EXPECT_EQ(setup::kInstalledFiles[5], "dravnel.hlp");
    EXPECT_EQ(setup::kInstalledFiles[20], "dravnel.cnt");
    EXPECT_EQ(setup::kInstalledFiles.back(), "tips.txt");
    // The announcement puts the name unchanged into one fixed sentence.
    EXPECT_EQ(setup::CopyAnnouncement("dravonel"), "ファイルdravonelをコピーしています");
    EXPECT_EQ(setup::CopyAnnouncement("fineplay.mid"), "ファイルfineplay.midをコピーしています");
}

// The target's own records file starts at mode 0600; afterwards it carries the source's 0644 and
// content, so the mode comes from the source, not from the file it replaces.
TEST(InstallFile, ReplacesTheTargetKeepsTheModeAndLeavesNoTemporaryFile) {
    TempDir src, dst;
    WriteBytes(src / "dravonel", "new program");
    ::chmod((src / "dravonel").c_str(), 0755);
    WriteBytes(src / "high.scr", "shipped records");
    ::chmod((src / "high.scr").c_str(), 0644);
    WriteBytes(dst / "high.scr", "the player's records");
    ::chmod((dst / "high.scr").c_str(), 0600);

    EXPECT_TRUE(setup::InstallFile("dravonel", src.str(), dst.str()));
    EXPECT_TRUE(setup::InstallFile("high.scr", src.str(), dst.str()));
    EXPECT_EQ(ReadBytes(dst / "dravonel"), "new program");
    EXPECT_EQ(ReadBytes(dst / "high.scr"), "shipped records");
    // Zero-initialised and reused for both stat calls.
    struct stat info {};
    ASSERT_EQ(::stat((dst / "dravonel").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    ASSERT_EQ(::stat((dst / "high.scr").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    // Exactly the two installed names: nothing temporary or backed up is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dst.str()), fs::directory_iterator()), 2);
}

TEST(InstallFile, WhatCannotBeInstalledIsPassedOverAndTheTargetStays) {
    TempDir src, dst;
    WriteBytes(src / "tips.txt", "hints");
    fs::create_directory(dst / "tips.txt");
    WriteBytes(dst / "readme.txt", "kept");
    const struct {
        const char* name;
        std::string targetDir;
    } cases[] = {
        {"readme.txt", dst.str()},     // no such source: the old file stays
        {"tips.txt", dst.str()},       // a directory in the file's place
        {"tips.txt", dst / "missing"}, // no target directory
    };
    // Each case returns false and the loop goes on to the next, as the install passes over a file
    // it cannot place.
    for (const auto& c : cases) EXPECT_FALSE(setup::InstallFile(c.name, src.str(), c.targetDir)) << c.name;
    EXPECT_EQ(ReadBytes(dst / "readme.txt"), "kept");
    EXPECT_TRUE(fs::is_directory(dst / "tips.txt"));
    // The two entries are the kept readme.txt and the tips.txt directory; the missing target
    // directory was not created.
    EXPECT_EQ(std::distance(fs::directory_iterator(dst.str()), fs::directory_iterator()), 2);
}

// The settings directory of one test, through the variable the game's own lookup honours.
class SettingsStep : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous value is saved so TearDown can put it back; a null getenv leaves saved_
        // empty, meaning the variable was unset.
        if (const char* old = std::getenv("VELKARO_CONFIG_DIR")) saved_ = old;
        ::setenv("VELKARO_CONFIG_DIR", (cfg_ / "settings").c_str(), 1);
        WriteBytes(src_ / "dravonel.ini", kShipped);
    }
    void TearDown() override {
        if (saved_)
            ::setenv("VELKARO_CONFIG_DIR", saved_->c_str(), 1);
        else
            ::unsetenv("VELKARO_CONFIG_DIR");
    }
    // Its GameSpeed of 5 is also the value every reset case expects.
    static constexpr const char* kShipped = "[Option]\r\nSound=1\r\nGameSpeed=5\r\n";
    TempDir cfg_, src_;
    std::optional<std::string> saved_;
};

TEST_F(SettingsStep, AMissingFileIsInstalledFromTheDistribution) {
    // Installed means the shipped bytes were copied as they are, CR LF endings included.
    EXPECT_EQ(setup::PrepareSettingsFile(src_.str()), setup::SettingsOutcome::Installed);
    EXPECT_EQ(ReadBytes(cfg_ / "settings/dravonel.ini"), kShipped);
}

TEST_F(SettingsStep, AnExistingFileKeepsEveryByteButGameSpeed) {
    // Shift-JIS names, LF or CR LF lines, odd spacing and other sections all stay as they were.
    const std::string userName = "UserName=\x83\x76\x83\x8C\x81\x5B\x83\x84\x81\x5B";
    const struct {
        const char* what;
        std::string before, after;
        std::string file = "dravonel.ini";
    } cases[] = {
        {"speed set", "[Option]\r\nSound=0\r\nGameSpeed=2\r\n" + userName + "\r\n[Tip]\r\nStartUp=7\r\n",
         "[Option]\r\nSound=0\r\nGameSpeed=5\r\n" + userName + "\r\n[Tip]\r\nStartUp=7\r\n"},
        {"LF lines, key spelt in lower case", "[MIDI]\nIDMIDI_SELECT=x.mid\n[option]\ngamespeed=10\nProMode=0\n",
         "[MIDI]\nIDMIDI_SELECT=x.mid\n[option]\ngamespeed=5\nProMode=0\n"},
        {"no speed yet", "[Option]\r\nSound=0\r\n[User]\r\nUserLevel=3\r\n",
         "[Option]\r\nSound=0\r\nGameSpeed=5\r\n[User]\r\nUserLevel=3\r\n"},
        {"file named in other letters", "[Option]\r\nGameSpeed=1\r\n", "[Option]\r\nGameSpeed=5\r\n", "Dravonel.INI"},
    };
    for (const auto& c : cases) {
        // Emptying and remaking the directory gives each case exactly one settings file to find.
        fs::remove_all(cfg_ / "settings");
        fs::create_directory(cfg_ / "settings");
        WriteBytes(cfg_ / ("settings/" + c.file), c.before);
        // Every case answers SpeedReset: an existing line is rewritten in its own spelling and
        // line ending, and without one a GameSpeed line is added at the end of the Option section,
        // before the next section, as in the case with [User].
        EXPECT_EQ(setup::PrepareSettingsFile(src_.str()), setup::SettingsOutcome::SpeedReset) << c.what;
        EXPECT_EQ(ReadBytes(cfg_ / ("settings/" + c.file)), c.after) << c.what;
        // One entry: the file is rewritten under its own name, with no second lower-case copy or
        // temporary file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(cfg_ / "settings"), fs::directory_iterator()), 1) << c.what;
    }
}

} // namespace
