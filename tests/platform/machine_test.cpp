// Pointer confinement and the machine stand-ins the start-up checks read.
#include "platform/cursor.h"
#include "platform/machine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The clip rectangle runs from (100,50) to (199,149); QRect's right() and bottom() are 199 and
// 149, and the cases below treat them as inside.
TEST(Cursor, ClipKeepsThePointerInsideLeavingOutRightAndBottom) {
    platform::ClipCursor(QRect(QPoint(100, 50), QPoint(199, 149)));
    struct Case {
        QPoint in, out;
    };
    // Traced: a point inside stays put, (0,0) goes to the corner (100,50), x 500 becomes 199 with
    // y unchanged, y 1000 becomes 149, and the corner (199,149) stays where it is.
    const Case cases[] = {{{150, 100}, {150, 100}},
                          {{0, 0}, {100, 50}},
                          {{500, 120}, {199, 120}},
                          {{120, 1000}, {120, 149}},
                          {{199, 149}, {199, 149}}};
    for (const Case& c : cases) EXPECT_EQ(platform::ClampToClip(c.in), c.out);
    // Clearing the clip removes confinement, so ClampToClip hands back its input unchanged and
    // GetClipCursor reports no rectangle.
    platform::ClipCursor(std::nullopt);
    EXPECT_EQ(platform::ClampToClip(QPoint(0, 0)), QPoint(0, 0));
    EXPECT_FALSE(platform::GetClipCursor());
}

TEST(Machine, StandInsTakeTheOrdinaryBranchUnlessOverridden) {
    unsetenv("VELKARO_KEYBOARD");
    unsetenv("VELKARO_PLATFORM_VERSION");
    EXPECT_NE(platform::GetKeyboardType(), 7);
    const platform::PlatformVersion version = platform::GetPlatformVersion();
    EXPECT_EQ(version.kind, 1);
    EXPECT_EQ(version.major, 4);
    EXPECT_EQ(version.minor, 0);

    // The overrides shown give type 7 with subtype 0x0D01, and kind 2 with minor 51. Each call
    // reads the environment again.
    setenv("VELKARO_KEYBOARD", "7:0x0D01", 1);
    setenv("VELKARO_PLATFORM_VERSION", "2.3.51", 1);
    EXPECT_EQ(platform::GetKeyboardType(), 7);
    EXPECT_EQ(platform::GetKeyboardSubtype(), 0x0D01);
    EXPECT_EQ(platform::GetPlatformVersion().kind, 2);
    EXPECT_EQ(platform::GetPlatformVersion().minor, 51);
    // The environment is shared by the whole process, so the overrides are cleared before anything
    // else reads it.
    unsetenv("VELKARO_KEYBOARD");
    unsetenv("VELKARO_PLATFORM_VERSION");

    platform::SetScreenSizeForTest(QSize(640, 480));
    EXPECT_EQ(platform::ScreenSize(), QSize(640, 480));
    platform::SetScreenSizeForTest(std::nullopt);
    EXPECT_GT(platform::TotalPhysicalMemoryBytes(), 0u);
    // An existing path gives a free-space answer; a missing directory gives none.
    EXPECT_TRUE(platform::FreeDiskBytes("/"));
    EXPECT_FALSE(platform::FreeDiskBytes("/no/such/directory/here"));
}

} // namespace
