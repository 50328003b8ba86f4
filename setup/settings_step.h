// Making sure the game finds its settings file: installed when missing, GameSpeed reset when not.
#pragma once
#include <string>

namespace setup {

enum class SettingsOutcome { Installed, SpeedReset, Failed };

// With no "dravonel.ini" in the settings directory, the shipped one from sourceDir goes there (the
// directory is made when missing); with one there, only its GameSpeed in section Option becomes
// "5" and every other byte stays.
SettingsOutcome PrepareSettingsFile(const std::string& sourceDir);

} // namespace setup
