// The settings file "dravonel.ini": key reads and writes, and loading AppSettings from it.
#include "app/settings.h"

#include "platform/profile.h"

namespace app {

// Every read and write here goes to the one file kSettingsFile; the section, key and default are
// passed through unchanged to the platform profile calls.
int ReadInt(const std::string& section, const std::string& key, int defaultValue) {
    return platform::ProfileReadInt(kSettingsFile, section, key, defaultValue);
}

// The capacity bounds the text read back and is passed on as given: the sound table uses
// kSoundFileCapacity, 80, and the selection tune's name uses 20.
std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue,
                       int capacity) {
    return platform::ProfileReadString(kSettingsFile, section, key, defaultValue, capacity);
}

bool WriteString(const std::string& section, const std::string& key, const std::string& text) {
    return platform::ProfileWriteString(kSettingsFile, section, key, text);
}

AppSettings LoadAppSettings() {
    AppSettings s;
    // Each entry of the rules' key list brings its own section, key and default, and ApplySetting
    // decides which member gets the number read.
    for (const rules::SettingKey& key : rules::SettingKeys())
        rules::ApplySetting(s, key, ReadInt(key.section, key.key, key.defaultValue));
    return s;
}

} // namespace app
