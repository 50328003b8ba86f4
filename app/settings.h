// The settings file "dravonel.ini": key reads and writes, and loading the settings record from it.
#pragma once
#include <string>

#include "rules/app_settings.h"

namespace app {

inline constexpr const char* kSettingsFile = "dravonel.ini";
inline constexpr const char* kUserLevelCopyFile = "dravonel.ini.INI";

int ReadInt(const std::string& section, const std::string& key, int defaultValue);
std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue,
                       int capacity);
// A failed write is ignored by the callers: the member in AppSettings keeps the new value.
bool WriteString(const std::string& section, const std::string& key, const std::string& text);

using rules::AppSettings;

// Reads every member from the file with its default (what constructing the settings sheet does).
AppSettings LoadAppSettings();

} // namespace app
