// What the game says about the machine it runs on: the environment line of the game page and
// whether tones go to the PC speaker.
#include "app/environment.h"

namespace app {

Environment DescribeEnvironment(const platform::PlatformVersion& version, int keyboardType, int keyboardSubtype) {
    Environment e;
    e.environmentText = "現在の実行環境:";
    switch (version.kind) {
    case 0: e.environmentText += "Windows 3.1+Win32s Ver"; break;
    case 1: e.environmentText += "Windows95 Ver"; break;
    case 2:
        e.environmentText += "Windows NT Ver";
        e.isWindowsNT = true;
        break;
    default: break; // an unknown kind has no label, only its numbers
    }
    e.environmentText += std::to_string(version.major) + "." + std::to_string(version.minor);
    e.pcAtCompatible = keyboardType != kJapaneseKeyboardType || keyboardSubtype < kPc98KeyboardSubtype;
    e.environmentText += e.pcAtCompatible ? "(DOSV系)" : "(98互換系)";
    return e;
}

Environment DescribeEnvironment() {
    return DescribeEnvironment(platform::GetPlatformVersion(), platform::GetKeyboardType(),
                               platform::GetKeyboardSubtype());
}

} // namespace app
