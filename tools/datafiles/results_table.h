// The results file "high.scr" laid out from a readable table: eleven groups, each a header number
// and five records of a name and a number.
#pragma once
#include <string>
#include <string_view>

namespace datagen {

inline constexpr int kResultGroups = 11;
inline constexpr int kRecordsPerGroup = 5;
inline constexpr size_t kResultsFileBytes = 882;

// The table, UTF-8: "#" lines and empty lines are skipped; "group N" starts a group with header
// number N; each following line is a name, blanks, and the record's number. Names may hold blanks.
//
// The file: eleven 5-character header numbers (right-aligned) and CR LF, then one line per record:
// the name in Shift-JIS padded with blanks to 10 bytes, the number right-aligned in 3, CR LF.
// Fails with `error` set on a wrong count, a name longer than 10 bytes or a number that does not fit.
bool LayOutResults(std::string_view table, std::string& file, std::string& error);

} // namespace datagen
