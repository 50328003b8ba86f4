// What the game says about the machine it runs on: the environment line of the game page and
// whether tones go to the PC speaker.
#pragma once
#include "platform/machine.h"

#include <string>

namespace app {

struct Environment {
    // "現在の実行環境:" + platform label + major "." minor + machine label (UTF-8).
    std::string environmentText;
    bool pcAtCompatible = true;
    bool isWindowsNT = false;
};

// Japanese keyboards (type 7) of this subtype and above belong to NEC PC-98 machines.
inline constexpr int kJapaneseKeyboardType = 7;
inline constexpr int kPc98KeyboardSubtype = 0x0D01;

// Built from the version answer and the keyboard type and subtype.
Environment DescribeEnvironment(const platform::PlatformVersion& version, int keyboardType, int keyboardSubtype);
// The same from the machine's own answers (VELKARO_PLATFORM_VERSION and VELKARO_KEYBOARD
// override them; otherwise Windows 95 4.0 on a PC/AT keyboard).
Environment DescribeEnvironment();

} // namespace app
