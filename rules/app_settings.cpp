// The settings keys with their members and defaults; the record's defaults come from them.
#include "rules/app_settings.h"

namespace rules {

namespace {

// Each row gives the ini section and key, the member it fills and its default. The default goes
// through ApplySetting like a stored value, so KillSound's 0 means off.
constexpr SettingKey kKeys[] = {
    {"Option", "Sound", &AppSettings::Sound, 1},
    {"Option", "Music", &AppSettings::Music, 1},
    {"Option", "KyuSound", &AppSettings::KyuSound, 1},
    {"Option", "KillSound", &AppSettings::KillSound, 0},
    {"Option", "ProMode", &AppSettings::ProMode, 1},
    {"Option", "ShotMode", &AppSettings::ShotMode, 1},
    {"Option", "GameSpeed", &AppSettings::GameSpeed, 5},
    {"Option", "Computer", &AppSettings::VsComputer, 1},
    {"Option", "ShowComputerCard", &AppSettings::ShowComputerCard, 0},
    {"User", "UserLevel", &AppSettings::UserLevel, 2},
};

} // namespace

std::span<const SettingKey> SettingKeys() { return kKeys; }

void ApplySetting(AppSettings& settings, const SettingKey& key, int stored) {
    // The variant's alternative picks the conversion. A flag member is on only at exactly 1, so a
    // stored 2 leaves Sound off; int members take the value as it is.
    if (const auto* flag = std::get_if<bool AppSettings::*>(&key.member))
        settings.** flag = stored == 1;
    else
        settings.*std::get<int AppSettings::*>(key.member) = stored;
}

AppSettings::AppSettings() {
    // Defaults are applied row by row through the same path as stored values, so every member
    // listed in kKeys is set when construction ends.
    for (const SettingKey& key : kKeys) ApplySetting(*this, key, key.defaultValue);
}

} // namespace rules
