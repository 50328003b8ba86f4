// UTF-8 text from the repository as the shipped files hold it: Shift-JIS (code page 932), CR LF.
#pragma once
#include <string>
#include <string_view>

namespace datagen {

// Converts UTF-8 to code page 932. Fails, naming the first line at fault in `error`, when a
// character has no code, or converts to one that reads back as another character (so what is
// shipped is exactly what the source says).
bool ToShiftJis(std::string_view utf8, std::string& out, std::string& error);

// Every line end (LF, or CR LF already) becomes CR LF; a last line without one gets one.
std::string WithCrLf(std::string_view text);

} // namespace datagen
