// Opening the game's help: the one call every help button and command of the game goes through.
#pragma once

namespace app {

// Context 0 is the help's contents; the option page's sound-file button asks for 4.
inline constexpr int kHelpContents = 0;
inline constexpr int kHelpSoundFiles = 4;

// Opens the help file "dravnel.HLP" at `context`. The help viewer is not part of the game yet:
// until it is, the call shows nothing.
void OpenHelp(int context);

} // namespace app
