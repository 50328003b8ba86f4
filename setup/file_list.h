// The files the installer copies, in the order it copies them, and what it says while it does.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace setup {

// The game program is called "dravonel" here; everything else keeps the name it ships under.
inline constexpr std::array<std::string_view, 22> kInstalledFiles = {
    "dravonel.ini", "dravonel",  "readme.txt", "high.scr",     "color.def",    "dravnel.hlp", "start.mid", "start1.mid",
    "start2.mid",   "move.wav",  "shoot.wav",  "shoot2.wav",   "clapping.wav", "goal.wav",    "point.wav", "point2.wav",
    "bell1.wav",    "plus1.wav", "touch.wav",  "fineplay.mid", "dravnel.cnt",  "tips.txt",
};

// "ファイル" + name + "をコピーしています" (UTF-8).
std::string CopyAnnouncement(std::string_view fileName);

} // namespace setup
