// The group's entries and the files that put them into the applications menu.
#include "setup/menu_group.h"

#include "setup/file_install.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace setup {

namespace {

// HOME when set and non-empty, otherwise the password entry's home, otherwise "/".
std::string Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

// XDG asks that a relative value be ignored.
std::string XdgDir(const char* variable, const char* fallbackUnderHome) {
    // A value counts only when it starts with '/'; an empty or relative value falls back to the
    // path under home.
    if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
    return Home() + "/" + fallbackUnderHome;
}

// The notes item gives "210,10".
std::string IconPositionValue(const GroupItem& item) { return std::to_string(item.x) + "," + std::to_string(item.y); }

} // namespace

// Paths are built by plain concatenation, so d + "readme.txt" names a file inside d only when d
// ends with a separator.
std::vector<GroupItem> GroupItems(const std::string& groupDir) {
    const std::string& d = groupDir;
    return {
        // The notes open in the desktop's own viewer for text files.
        {"readme.txt", "Velkaroの説明", 210, 10, "velkaro-readme.desktop", {"xdg-open", d + "readme.txt"}, d},
        // The game program shows the help file on its own when asked to.
        {"dravnel.hlp", "VelkaroのHELP", 120, 10, "velkaro-help.desktop", {d + "dravonel", "--help-viewer"}, d},
        {"dravonel", "Velkaro", 35, 10, "velkaro.desktop", {d + "dravonel"}, d},
    };
}

// Sorted by y, then x. All three items have y 10, so the menu lists the game (35), the help (120)
// and the notes (210); stable_sort keeps equal positions in their given order.
std::vector<GroupItem> MenuOrder(std::vector<GroupItem> items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const GroupItem& a, const GroupItem& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return items;
}

MenuLocations MenuLocationsFor(const std::string& configHome, const std::string& dataHome) {
    // Example: config home "/h/.config" gives "/h/.config/menus/applications-merged/velkaro.menu",
    // and data home "/h/.local/share" gives ".../applications" and the hicolor 48x48 icon path
    // under it.
    return {configHome + "/menus/applications-merged/" + kMenuFileName,
            dataHome + "/desktop-directories/" + kDirectoryEntryName, dataHome + "/applications",
            dataHome + "/icons/hicolor/48x48/apps/" + kIconFileName};
}

MenuLocations UserMenuLocations() {
    return MenuLocationsFor(XdgDir("XDG_CONFIG_HOME", ".config"), XdgDir("XDG_DATA_HOME", ".local/share"));
}

// Characters are escaped one at a time, so "a\b" becomes "a\\b" and no escape is ever doubled.
// Other bytes, UTF-8 included, pass unchanged.
std::string StringValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string ExecValue(const std::vector<std::string>& command) {
    // An argument containing any of these, or an empty one, is quoted as a whole.
    static constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string line;
    for (const std::string& argument : command) {
        if (!line.empty()) line += ' ';
        std::string arg;
        // A literal percent sign is doubled so it is not taken for a field code.
        for (char c : argument) arg += c == '%' ? std::string("%%") : std::string(1, c);
        // "/home/u/v/dravonel" stays bare; "/home/a b/x" becomes "\"/home/a b/x\"". An empty
        // argument becomes "" so it still counts as one argument.
        if (arg.empty() || arg.find_first_of(kReserved) != std::string::npos) {
            std::string quoted = "\"";
            for (char c : arg) {
                // Inside the quotes the four characters that keep a special meaning get a
                // backslash.
                if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
                quoted += c;
            }
            arg = quoted + "\"";
        }
        line += arg;
    }
    // The line is escaped once more as a string value, so each backslash is doubled: the argument
    // a$b becomes "a\$b" after quoting and "a\\$b" in the file.
    return StringValue(line);
}

std::string DesktopEntryText(const GroupItem& item, const std::string& iconPath) {
    // Exec goes through ExecValue and Path and Icon through StringValue, while Name and the group
    // name go in as they are. X-Velkaro-IconPosition keeps the item's x,y.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=" +
           item.title +
           "\n"
           "Exec=" +
           ExecValue(item.command) +
           "\n"
           "Path=" +
           StringValue(item.workingDir) +
           "\n"
           "Icon=" +
           StringValue(iconPath) +
           "\n"
           "Terminal=false\n"
           "X-Velkaro-Group=" +
           kGroupName +
           "\n"
           "X-Velkaro-IconPosition=" +
           IconPositionValue(item) + "\n";
}

// The submenu's entry takes the group's name and the same icon file the desktop entries use.
std::string DirectoryEntryText(const std::string& iconPath) {
    return std::string("[Desktop Entry]\n"
                       "Type=Directory\n"
                       "Version=1.0\n"
                       "Name=") +
           kGroupName +
           "\n"
           "Icon=" +
           StringValue(iconPath) + "\n";
}

// Include lists the entries in GroupItems order, while Layout uses MenuOrder, which decides the
// order shown in the submenu.
std::string MenuFileText(const std::vector<GroupItem>& items) {
    std::string include, layout;
    for (const GroupItem& item : items) include += "      <Filename>" + item.desktopId + "</Filename>\n";
    for (const GroupItem& item : MenuOrder(items)) layout += "      <Filename>" + item.desktopId + "</Filename>\n";
    return std::string("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                       "<Menu>\n"
                       "  <Name>Applications</Name>\n"
                       "  <Menu>\n"
                       "    <Name>") +
           kGroupName +
           "</Name>\n"
           "    <Directory>" +
           kDirectoryEntryName +
           "</Directory>\n"
           "    <Include>\n" +
           include +
           "    </Include>\n"
           "    <Layout>\n" +
           layout +
           "    </Layout>\n"
           "  </Menu>\n"
           "</Menu>\n";
}

// makeParent ignores its errors; a directory that could not be made shows up as a failed write of
// the file inside it.
bool WriteMenuGroup(const std::string& groupDir, const MenuLocations& where, const std::string& iconPng) {
    namespace fs = std::filesystem;
    const auto makeParent = [](const std::string& file) {
        std::error_code ec;
        fs::create_directories(fs::path(file).parent_path(), ec);
    };
    bool ok = true;
    makeParent(where.iconFile);
    // The write is called before ok is tested, so a failed file does not skip the ones after it;
    // writing ok && ... would.
    ok = WriteFileSafely(where.iconFile, iconPng) && ok;
    makeParent(where.directoryEntry);
    ok = WriteFileSafely(where.directoryEntry, DirectoryEntryText(where.iconFile)) && ok;
    const std::vector<GroupItem> items = GroupItems(groupDir);
    std::error_code ec;
    fs::create_directories(where.applicationsDir, ec);
    for (const GroupItem& item : items)
        ok =
            WriteFileSafely(where.applicationsDir + "/" + item.desktopId, DesktopEntryText(item, where.iconFile)) && ok;
    // The menu file last, so it never names entries that are not there yet.
    makeParent(where.menuFile);
    // Because of the same ordering, the menu file is attempted even when an earlier file failed,
    // and the result is false if anything failed.
    return WriteFileSafely(where.menuFile, MenuFileText(items)) && ok;
}

} // namespace setup
