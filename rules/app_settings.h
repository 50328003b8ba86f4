// AppSettings, the game's settings record, and the table of its keys in "dravonel.ini".
#pragma once
#include <span>
#include <variant>

namespace rules {

// One member per key of sections Option and User; a flag is on only when its stored value is 1.
// A new record holds every key's default.
struct AppSettings {
    AppSettings();

    bool Sound;
    bool Music;
    bool KyuSound;
    bool KillSound;
    bool ProMode;
    int ShotMode;
    int UserLevel;
    int GameSpeed;
    int VsComputer; // key Computer
    int ShowComputerCard;
};

// A key of the settings file, the member it fills and the value a missing key reads as.
struct SettingKey {
    const char* section;
    const char* key;
    std::variant<bool AppSettings::*, int AppSettings::*> member;
    int defaultValue;
};

// Every key in the order the settings are read when the record is loaded whole.
std::span<const SettingKey> SettingKeys();

// Stores a value read from the file into the key's member (a flag: on only at exactly 1).
void ApplySetting(AppSettings& settings, const SettingKey& key, int stored);

} // namespace rules
