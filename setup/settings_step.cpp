// The settings file step, through the same directory and profile writer the game uses.
#include "setup/settings_step.h"

#include "platform/profile.h"
#include "setup/file_install.h"

#include <filesystem>

namespace setup {

SettingsOutcome PrepareSettingsFile(const std::string& sourceDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string existing = platform::ProfilePath("dravonel.ini");
    // With an error_code, a failed check counts as "not there", and the step goes on to install
    // the shipped file.
    if (fs::exists(existing, ec)) {
        // Only the one key is rewritten through the game's profile writer; a failed write is
        // reported as Failed, not by installing over it.
        return platform::ProfileWriteString("dravonel.ini", "Option", "GameSpeed", "5") ? SettingsOutcome::SpeedReset
                                                                                        : SettingsOutcome::Failed;
    }
    const std::string dir = platform::SettingsDirectory();
    // Errors are ignored here; a directory that could not be made makes InstallFile fail, which
    // gives Failed.
    fs::create_directories(dir, ec);
    // The shipped file keeps its permission bits; nothing stood in the way, since none was found
    // above.
    return InstallFile("dravonel.ini", sourceDir, dir) ? SettingsOutcome::Installed : SettingsOutcome::Failed;
}

} // namespace setup
