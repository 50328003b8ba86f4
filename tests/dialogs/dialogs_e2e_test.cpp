// Runs the dialogs' end-to-end script against the real game program under its own Xvfb server.
#include "tests/e2e/run_script.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogsEndToEnd, AboutPortraitWinnerFanfareAndANewGame) {
    // The script sets its own deal and scatter seed: its press points were found for them.
    const e2e::ScriptResult run = e2e::RunUnderXvfb("tests/dialogs/dialogs_e2e.sh");
    EXPECT_TRUE(run.passed) << run.output;
}

} // namespace
