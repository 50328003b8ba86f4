// The program's string table: the texts the dialogs load by id.
#pragma once

namespace app {

// Formats of the About box's figures (each with its trailing blank).
inline constexpr int kIdsMemoryFormat = 1012;
inline constexpr int kIdsDiskFormat = 1019;
// The winner dialog's remarks: 9 for a won game, then 18 for a lost one.
inline constexpr int kIdsFirstWinRemark = 57347;
inline constexpr int kWinRemarks = 9;
inline constexpr int kIdsFirstLossRemark = 57356;
inline constexpr int kLossRemarks = 18;

// The string with this id (UTF-8), or an empty string for an unknown id.
const char* LoadString(int id);

} // namespace app
