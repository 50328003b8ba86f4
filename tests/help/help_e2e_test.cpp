// Runs the help's end-to-end script against the real game program under its own Xvfb server.
#include "tests/e2e/run_script.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpEndToEnd, F1OpensTheHelpBesideTheGameAndAMissingFileIsReported) {
    const e2e::ScriptResult run = e2e::RunUnderXvfb("tests/help/help_e2e.sh");
    EXPECT_TRUE(run.passed) << run.output;
}

} // namespace
