// Runs the first-start script against the real game program under its own Xvfb server.
#include "tests/e2e/run_script.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

TEST(StartupEndToEnd, TheHintThenTheSheetWithItsTuneThenTheTableWithThePlayTune) {
    const e2e::ScriptResult run = e2e::RunUnderXvfb("tests/startup/startup_e2e.sh");
    EXPECT_TRUE(run.passed) << run.output;
    std::cout << run.output;
}

} // namespace
