// The game's caption: the main window's title and every message box's.
#pragma once

namespace platform {

inline constexpr const char* kGameCaption = "Velkaro Ver1.20";

} // namespace platform
