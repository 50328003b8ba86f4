// The Velkaro group of the desktop's applications menu: a submenu with the notes, the help and the
// game, written as freedesktop menu files by the installer itself.
#pragma once
#include <string>
#include <vector>

namespace setup {

// One item of the group.
struct GroupItem {
    std::string fileName;             // the installed file it stands for
    std::string title;                // the menu text
    int x = 0, y = 0;                 // where the item's icon stood in the group window
    std::string desktopId;            // its desktop entry's file name
    std::vector<std::string> command; // program and arguments
    std::string workingDir;           // D
};

// The three items in the order they are added: the notes, the help, the game. `groupDir` is D.
std::vector<GroupItem> GroupItems(const std::string& groupDir);

// The items in the order the menu lists them: left to right as their icons stood in the group.
std::vector<GroupItem> MenuOrder(std::vector<GroupItem> items);

inline constexpr const char* kGroupName = "Velkaro";
inline constexpr const char* kDirectoryEntryName = "velkaro.directory";
inline constexpr const char* kMenuFileName = "velkaro.menu";
inline constexpr const char* kIconFileName = "velkaro.png";

// Where the group's files go, from the user's configuration and data directories.
struct MenuLocations {
    std::string menuFile;        // <config>/menus/applications-merged/velkaro.menu
    std::string directoryEntry;  // <data>/desktop-directories/velkaro.directory
    std::string applicationsDir; // <data>/applications
    std::string iconFile;        // <data>/icons/hicolor/48x48/apps/velkaro.png
};
MenuLocations MenuLocationsFor(const std::string& configHome, const std::string& dataHome);
// $XDG_CONFIG_HOME and $XDG_DATA_HOME when absolute, else ~/.config and ~/.local/share.
MenuLocations UserMenuLocations();

// The Exec value for a command: arguments quoted where the desktop entry format asks for it, then
// escaped as a string value.
std::string ExecValue(const std::vector<std::string>& command);
// Any other string value (Path, Icon): backslashes and control characters escaped.
std::string StringValue(const std::string& text);

std::string DesktopEntryText(const GroupItem& item, const std::string& iconPath);
std::string DirectoryEntryText(const std::string& iconPath);
std::string MenuFileText(const std::vector<GroupItem>& items);

// Writes the icon, the directory entry, the three desktop entries and the menu file, replacing
// what an earlier run wrote. Returns false when any of them could not be written.
bool WriteMenuGroup(const std::string& groupDir, const MenuLocations& where, const std::string& iconPng);

} // namespace setup
