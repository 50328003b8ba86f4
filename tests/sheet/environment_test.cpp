// The environment line and the machine kind, from the version answer and the keyboard.
#include "app/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Environment, TextAndMachineKindFollowTheVersionAndTheKeyboard) {
    struct Case {
        // The version is the platform kind, then major and minor: kind 1 reads as Windows95, 0 as
        // Windows 3.1+Win32s, 2 as Windows NT, and 3 gets no label.
        platform::PlatformVersion version;
        int type, subtype;
        const char* text;
        bool pcAt, nt;
    };
    const Case cases[] = {
        {{1, 4, 0}, 4, 0, "現在の実行環境:Windows95 Ver4.0(DOSV系)", true, false},
        {{0, 1, 30}, 4, 0, "現在の実行環境:Windows 3.1+Win32s Ver1.30(DOSV系)", true, false},
        {{2, 3, 51}, 4, 0, "現在の実行環境:Windows NT Ver3.51(DOSV系)", true, true},
        {{3, 5, 1}, 4, 0, "現在の実行環境:5.1(DOSV系)", true, false}, // an unknown kind has no label
        {{1, 4, 0}, 7, 0x0D00, "現在の実行環境:Windows95 Ver4.0(DOSV系)", true, false},
        {{1, 4, 0}, 7, 0x0D01, "現在の実行環境:Windows95 Ver4.0(98互換系)", false, false},
        {{1, 4, 0}, 7, 0x0E00, "現在の実行環境:Windows95 Ver4.0(98互換系)", false, false},
        {{1, 4, 0}, 8, 0x0D01, "現在の実行環境:Windows95 Ver4.0(DOSV系)", true, false}, // only type 7 looks further
    };
    // The minor number prints as it stands, so 30 gives "Ver1.30"; in these cases only type 7 with
    // a subtype other than 0x0D00 gives the 98-compatible label and clears pcAtCompatible, and
    // isWindowsNT follows kind 2 alone.
    for (const Case& c : cases) {
        const app::Environment e = app::DescribeEnvironment(c.version, c.type, c.subtype);
        EXPECT_EQ(e.environmentText, c.text);
        EXPECT_EQ(e.pcAtCompatible, c.pcAt) << c.text;
        EXPECT_EQ(e.isWindowsNT, c.nt) << c.text;
    }
}

TEST(Environment, TheMachineAnswersAsWindows95OnAPcAtKeyboardUnlessTold) {
    // With both variables unset, the no-argument form answers as kind 1, version 4.0, on a PC/AT
    // keyboard.
    unsetenv("VELKARO_PLATFORM_VERSION");
    unsetenv("VELKARO_KEYBOARD");
    EXPECT_EQ(app::DescribeEnvironment().environmentText, "現在の実行環境:Windows95 Ver4.0(DOSV系)");
    EXPECT_TRUE(app::DescribeEnvironment().pcAtCompatible);

    // The version variable is read as kind.major.minor and the keyboard one as type:subtype, the
    // subtype in hex.
    setenv("VELKARO_PLATFORM_VERSION", "2.4.0", 1);
    setenv("VELKARO_KEYBOARD", "7:0x0D01", 1);
    const app::Environment e = app::DescribeEnvironment();
    EXPECT_EQ(e.environmentText, "現在の実行環境:Windows NT Ver4.0(98互換系)");
    EXPECT_FALSE(e.pcAtCompatible);
    EXPECT_TRUE(e.isWindowsNT);
    // Unset again so later tests see the defaults; values held before the test are not restored.
    unsetenv("VELKARO_PLATFORM_VERSION");
    unsetenv("VELKARO_KEYBOARD");
}

} // namespace
