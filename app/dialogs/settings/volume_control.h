// The sound page's volume button: the desktop's mixer program stands in for the system's
// volume control.
#pragma once
#include "platform/message_box.h"

#include <string>

namespace app {

// Looked up on PATH in this order; the first one found is started. Each opens the mixer
// window by itself, without arguments.
inline constexpr const char* kMixerPrograms[] = {
    "pavucontrol", "pavucontrol-qt", "pwvucontrol", "mate-volume-control", "qasmixer", "gnome-alsamixer",
};

inline constexpr const char* kNoVolumeControlMessage =
    "このﾏｼﾝに音量を設定するｿﾌﾄはｲﾝｽﾄｰﾙされていません\n次の方法でも設定できます\n"
    "「ｺﾝﾄﾛｰﾙﾊﾟﾈﾙ」の「ﾏﾙﾁﾒﾃﾞｨｱ」を開き\nｵｰﾃﾞｨｵとMIDIの音量を設定してください";

// The full path of the first mixer program found on PATH; empty when none is installed.
std::string FindVolumeControl();

// Starts the mixer detached and returns at once; with none installed (or none that starts),
// shows the message above with an OK button. Returns whether a mixer was started.
bool StartVolumeControl(platform::MessageBoxes& boxes);

} // namespace app
