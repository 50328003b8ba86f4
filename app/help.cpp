// Opening the game's help: the one call the settings sheet's help buttons go through.
#include "app/help.h"

#include "platform/help/help_files.h"

namespace app {

static_assert(kHelpContents == platform::help::kContentsContext);

void OpenHelp(int context) {
    // A help file that cannot be read says so in its own message box.
    platform::help::OpenHelp(context);
}

} // namespace app
