// Opening the game's help: the one call the settings sheet's help buttons go through.
#pragma once

namespace app {

// Context 0 is the help's contents; the option page's sound-file button asks for 4.
inline constexpr int kHelpContents = 0;
inline constexpr int kHelpSoundFiles = 4;

// Opens the help file "dravnel.HLP" at `context` (the game's one help window).
void OpenHelp(int context);

} // namespace app
