// Runs the dialogs' end-to-end script against the real game program under its own Xvfb server.
#include "tests/e2e/run_script.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogsEndToEnd, AboutPortraitWinnerFanfareAndANewGame) {
    // One card each: player 1 the king (ball 13), the computer the ace (ball 1).
    const e2e::ScriptResult run = e2e::RunUnderXvfb("tests/dialogs/dialogs_e2e.sh", "DIALOGS_DEAL='0,0,0,0,13,0,0,0,0,1'");
    EXPECT_TRUE(run.passed) << run.output;
}

} // namespace
