// Runs the installer's end-to-end script against the real setup program under its own Xvfb server.
#include "tests/e2e/run_script.h"

#include <gtest/gtest.h>

namespace {

TEST(SetupEndToEnd, InstallsIntoAChosenDirectoryPreparesTheSettingsAndWritesTheMenuGroup) {
    const e2e::ScriptResult run = e2e::RunUnderXvfb("tests/setup/setup_e2e.sh");
    EXPECT_TRUE(run.passed) << run.output;
}

} // namespace
