// The results file "high.scr" laid out from a readable table.
#include "results_table.h"

#include "shift_jis_text.h"

#include <cstdio>
#include <vector>

namespace datagen {
namespace {

// Strips blanks, tabs and CRs from both ends, so CR LF tables and indented lines read the same as
// plain ones.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Reads an optional minus and decimal digits; an empty text, a lone "-" or any other character
// fails. The six-character cap keeps v below 1,000,000, so it cannot overflow an int. value is
// written before the range check, so it is set even when false comes back for being out of range.
bool Number(std::string_view text, int low, int high, int& value) {
    if (text.empty() || text.size() > 6) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    int v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    value = text[0] == '-' ? -v : v;
    return value >= low && value <= high;
}

struct Record {
    std::string name; // Shift-JIS
    int value = 0;
};

struct Group {
    int header = 0;
    std::vector<Record> records;
};

} // namespace

bool LayOutResults(std::string_view table, std::string& file, std::string& error) {
    std::vector<Group> groups;
    int lineNo = 0;
    // Takes the table one LF-ended line at a time; the last line needs no LF, because npos makes
    // substr and remove_prefix take the rest.
    while (!table.empty()) {
        const size_t nl = table.find('\n');
        const std::string_view raw = table.substr(0, nl);
        table.remove_prefix(nl == std::string_view::npos ? table.size() : nl + 1);
        ++lineNo;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::string where = "line " + std::to_string(lineNo) + ": ";

        // The number is the last blank-separated token, so a name may hold blanks: "Old Tom  340"
        // gives head "Old Tom" after trimming and tail "340".
        const size_t cut = line.find_last_of(" \t");
        if (cut == std::string_view::npos) {
            error = where + "a name and a number, or \"group\" and a number, expected";
            return false;
        }
        const std::string_view head = Trim(line.substr(0, cut));
        const std::string_view tail = line.substr(cut + 1);
        // A "group" line opens a new group, and every record line after it goes into
        // groups.back().
        if (head == "group") {
            Group g;
            // The range -9999 to 99999 is exactly what "%5d" prints in five characters.
            if (!Number(tail, -9999, 99999, g.header)) {
                error = where + "a group number must fit in 5 characters";
                return false;
            }
            groups.push_back(g);
            continue;
        }
        if (groups.empty()) {
            error = where + "a record before the first group";
            return false;
        }
        Record r;
        if (!Number(tail, 0, 999, r.value)) {
            error = where + "a record's number must be 0 to 999";
            return false;
        }
        std::string why;
        if (!ToShiftJis(head, r.name, why)) {
            error = where + why;
            return false;
        }
        // The limit counts Shift-JIS bytes, not characters: five double-byte characters already
        // use all 10.
        if (r.name.empty() || r.name.size() > 10) {
            error = where + "a name must take 1 to 10 bytes in Shift-JIS";
            return false;
        }
        groups.back().records.push_back(r);
    }

    // The group count here and the record count of each group in the loop below are both checked
    // before any record line is written, so that loop can assume 11 groups of 5 records.
    if (groups.size() != size_t(kResultGroups)) {
        error = "there must be " + std::to_string(kResultGroups) + " groups";
        return false;
    }
    file.clear();
    char field[16];
    for (const Group& g : groups) {
        if (g.records.size() != size_t(kRecordsPerGroup)) {
            error = "group " + std::to_string(g.header) + " must hold " + std::to_string(kRecordsPerGroup) + " records";
            return false;
        }
        std::snprintf(field, sizeof field, "%5d", g.header);
        file += field;
    }
    file += "\r\n";
    for (const Group& g : groups) {
        for (const Record& r : g.records) {
            // Every name is 1 to 10 bytes by the check above, so the padding length is never
            // negative.
            file += r.name + std::string(10 - r.name.size(), ' ');
            std::snprintf(field, sizeof field, "%3d", r.value);
            file += field;
            file += "\r\n";
        }
    }
    // 11 headers of 5 characters plus CR LF make 57 bytes, and 55 records of 10 + 3 + 2 bytes make
    // 825, so a correct file is 882 bytes long.
    if (file.size() != kResultsFileBytes) {
        error = "the file came out " + std::to_string(file.size()) + " bytes long";
        return false;
    }
    return true;
}

} // namespace datagen
