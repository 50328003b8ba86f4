// Where the help file and its contents file are read from, and what the game calls to open them.
#pragma once
#include <QString>

namespace platform {
class MessageBoxes;
}

namespace platform::help {

class HelpWindow;

inline constexpr const char* kHelpFileName = "dravnel.hlp";     // the compressed pages
inline constexpr const char* kContentsFileName = "dravnel.cnt"; // the collection that names them

// Context 0 is the contents page; every other number is a topic of the help project.
inline constexpr int kContentsContext = 0;

struct HelpFiles {
    QString directory; // holds dravnel.hlp and dravnel.cnt; only ever read
};

// The program's own directory, or $VELKARO_HELP_DIR when set (tests).
HelpFiles DefaultHelpFiles();

// Shows the one help window at `context` (a number without a topic shows the contents), made
// the first time and brought forward after. A help file that cannot be read is reported in one
// message box and nothing opens; returns the window, or nullptr then.
HelpWindow* OpenHelp(int context);
HelpWindow* OpenHelp(int context, const HelpFiles& files, MessageBoxes& boxes);

// The window made so far, if any, shown or hidden.
HelpWindow* OpenWindow();
// Destroys the window; the next request makes a new one. Runs by itself when the application quits.
void CloseHelp();

// The help on its own, without a game (the desktop menu's help entry runs
// "dravonel --help-viewer [context]"): the window's own event loop until it closes. Returns the
// program's exit code; 1 when the help file could not be opened.
inline constexpr const char* kHelpViewerSwitch = "--help-viewer";
int RunHelpViewer(int context);

} // namespace platform::help
