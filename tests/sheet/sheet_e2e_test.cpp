// Runs the settings sheet's end-to-end script against the real game program under Xvfb.
#include "tests/e2e/run_script.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetEndToEnd, TheOptionsMenuOpensTheSheetOverTheGameAndItsPagesWriteNothingByBeingSeen) {
    const e2e::ScriptResult run = e2e::RunUnderXvfb("tests/sheet/sheet_e2e.sh");
    EXPECT_TRUE(run.passed) << run.output;
}

} // namespace
