// The menu icon (a cue ball, 48 x 48 PNG) built into the installer by tools/menuicon.
#pragma once
#include <string>

namespace setup {

std::string IconPng();

} // namespace setup
