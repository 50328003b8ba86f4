// The installer's directory arithmetic: the default target, creation levels, the records-file
// probe and the working directory the menu entries get.
#pragma once
#include <string>
#include <vector>

namespace setup {

// The default target: the home directory, then "/dravonel".
std::string DefaultInstallDir(const std::string& home);

// A directory text as the player typed it, made into the one the installer works with: a leading
// "~" stands for the home directory and a relative text is taken from `currentDir`. An empty text
// stays empty (it names no directory).
std::string ResolveDirectoryText(const std::string& text, const std::string& home, const std::string& currentDir);

// The directories to create, from the top down, so that every missing level of `dir` exists:
// each non-empty prefix that ends just before a "/", then the whole text. A text with at most
// one "/" is created directly.
std::vector<std::string> DirectoryLevels(const std::string& dir);

// Creates DirectoryLevels(dir) in order; a level that cannot be made is passed over.
void CreateDirectoryLevels(const std::string& dir);

// The path probed for a previous version: the records file "high.scr" in `dir`, without a second
// "/" when `dir` already ends in one (the root "/").
std::string RecordsProbePath(const std::string& dir);

// D: the target with a "/" at its end, which the root already has.
std::string GroupDirectory(const std::string& dir);

} // namespace setup
