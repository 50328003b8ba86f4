// The table colour the option page writes: nine characters over the start of "color.def".
#pragma once
#include "platform/message_box.h"

#include <string>

namespace app {

inline constexpr const char* kColourFile = "color.def";

// Red, green and blue, each right-aligned in three characters: 255, 0, 7 gives "255  0  7".
std::string ColourDefText(int red, int green, int blue);

enum class ColourWrite { Written, Missing, NotWritable };

// Writes the nine characters from the first byte of the existing file at `path`, keeping every
// byte after the ninth; a missing file is not created and an unwritable one is left untouched.
ColourWrite WriteColourDef(const std::string& path, int red, int green, int blue);

// The message for a colour that could not be written; `where` is the file's full path.
std::string ColourWriteMessage(ColourWrite result, const std::string& where);

// Writes "color.def" of the current directory (its name matched without regard to case) and
// shows any failure in a message box. Returns whether it was written.
bool SaveTableColour(int red, int green, int blue, platform::MessageBoxes& boxes);

} // namespace app
