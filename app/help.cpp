// Opening the game's help: the one call every help button and command of the game goes through.
#include "app/help.h"

namespace app {

void OpenHelp(int /*context*/)
{
    // The help window joins here when the game gains it.
}

} // namespace app
