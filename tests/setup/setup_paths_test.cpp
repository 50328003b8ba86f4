// The installer's directory arithmetic: creation levels, the root case, typed texts.
#include "setup/setup_paths.h"
#include "tests/setup/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using setup::DirectoryLevels;
using Levels = std::vector<std::string>;

TEST(DirectoryLevels, EveryLevelBelowTheRootFromTheTopDown) {
    const struct {
        std::string dir;
        Levels levels;
    } cases[] = {
        {"/tmp/x/Games/Play/dravonel",
         {"/tmp", "/tmp/x", "/tmp/x/Games", "/tmp/x/Games/Play", "/tmp/x/Games/Play/dravonel"}},
        {"/dravonel", {"/dravonel"}}, // one "/": made directly
        {"dravonel", {"dravonel"}},   // none: made directly
        {"/", {"/"}},
        {"/srv/games/", {"/srv", "/srv/games/"}}, // a closing "/" adds no level
        {"games/dravonel", {"games", "games/dravonel"}},
        {"", {}},
    };
    // One level for each "/" after the first character and before the last, then the whole text:
    // "/srv/games/" splits only at its middle slash.
    for (const auto& c : cases) EXPECT_EQ(DirectoryLevels(c.dir), c.levels) << c.dir;
}

TEST(DirectoryLevels, AMissingNestedTargetIsMadeWithAllItsLevels) {
    setup_test::TempDir tmp;
    const std::string target = tmp / "Games/Play/dravonel";
    // Only the temporary directory exists beforehand; every level below it is made.
    setup::CreateDirectoryLevels(target);
    for (const char* level : {"Games", "Games/Play", "Games/Play/dravonel"})
        EXPECT_TRUE(std::filesystem::is_directory(tmp / level)) << level;
    // Made again over existing levels: nothing fails, nothing changes.
    setup::CreateDirectoryLevels(target);
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

// RecordsProbePath adds a slash before high.scr only when the text lacks a closing one, and
// GroupDirectory adds a closing slash only when missing; the root keeps its single slash in both.
TEST(SetupPaths, TheRootAndTextsEndingInASlashTakeNoSecondSlash) {
    const struct {
        std::string dir, probe, group;
    } cases[] = {
        {"/", "/high.scr", "/"},
        {"/home/ayu/dravonel", "/home/ayu/dravonel/high.scr", "/home/ayu/dravonel/"},
        {"/srv/games/", "/srv/games/high.scr", "/srv/games/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(setup::RecordsProbePath(c.dir), c.probe) << c.dir;
        EXPECT_EQ(setup::GroupDirectory(c.dir), c.group) << c.dir;
    }
}

TEST(SetupPaths, DefaultTargetAndTypedTexts) {
    EXPECT_EQ(setup::DefaultInstallDir("/home/ayu"), "/home/ayu/dravonel");
    // A home of "/" gives "/dravonel", not "//dravonel".
    EXPECT_EQ(setup::DefaultInstallDir("/"), "/dravonel");
    const struct {
        std::string typed, resolved;
    } cases[] = {
        {"/opt/velkaro", "/opt/velkaro"},
        {"~", "/home/ayu"},
        {"~/games/dravonel", "/home/ayu/games/dravonel"},
        {"games/dravonel", "/work/here/games/dravonel"},
        {"~other/x", "/work/here/~other/x"}, // only the player's own home is abbreviated
        {"", ""},
    };
    // Absolute texts stay; "~" alone or before "/" becomes the given home; any other relative
    // text, "~other" included, is joined to the working directory; empty stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(setup::ResolveDirectoryText(c.typed, "/home/ayu", "/work/here"), c.resolved) << c.typed;
}

} // namespace
