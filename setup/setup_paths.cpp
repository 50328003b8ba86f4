// Directory texts: default, resolution of what was typed, creation levels, probes.
#include "setup/setup_paths.h"

#include <sys/stat.h>

namespace setup {

namespace {

// An empty text has no last character and counts as not ending in a slash, so an empty home gives
// "/dravonel".
bool EndsWithSlash(const std::string& s) { return !s.empty() && s.back() == '/'; }

} // namespace

std::string DefaultInstallDir(const std::string& home) { return home + (EndsWithSlash(home) ? "" : "/") + "dravonel"; }

std::string ResolveDirectoryText(const std::string& text, const std::string& home, const std::string& currentDir) {
    if (text.empty()) return text;
    if (text == "~") return home;
    // Example: home "/home/p" and "~/games" give "/home/p/games"; with home "/" the slash after
    // "~" is dropped, giving "/games" rather than "//games".
    if (text.rfind("~/", 0) == 0) return home + (EndsWithSlash(home) ? text.substr(2) : text.substr(1));
    if (text.front() == '/') return text;
    // A relative text joins the current directory with exactly one slash: "games" in "/tmp" or in
    // "/tmp/" gives "/tmp/games".
    return currentDir + (EndsWithSlash(currentDir) ? "" : "/") + text;
}

std::vector<std::string> DirectoryLevels(const std::string& dir) {
    std::vector<std::string> levels;
    // A slash at index 0 or at the last index adds no level, so "/a/b/" yields "/a" and then the
    // whole "/a/b/".
    for (size_t slash = dir.find('/'); slash != std::string::npos; slash = dir.find('/', slash + 1))
        if (slash > 0 && slash + 1 < dir.size()) levels.push_back(dir.substr(0, slash));
    if (!dir.empty()) levels.push_back(dir);
    return levels;
}

void CreateDirectoryLevels(const std::string& dir) {
    // mkdir's result is not checked, so a failing level, including one that already exists, does
    // not stop the deeper levels from being tried.
    for (const std::string& level : DirectoryLevels(dir)) ::mkdir(level.c_str(), 0777);
}

std::string RecordsProbePath(const std::string& dir) { return GroupDirectory(dir) + "high.scr"; }

std::string GroupDirectory(const std::string& dir) { return EndsWithSlash(dir) ? dir : dir + "/"; }

} // namespace setup
