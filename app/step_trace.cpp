// A measurement-only record of the balls' steps, written as they are drawn.
#include "app/step_trace.h"

#include "table/table_state.h"

#include <cstdlib>
#include <ctime>

namespace app {

std::unique_ptr<StepTrace> StepTrace::FromEnvironment() {
    const char* path = std::getenv("VELKARO_TRACE_STEPS");
    if (!path || !*path) return nullptr;
    std::FILE* file = std::fopen(path, "w");
    if (!file) return nullptr;
    // Line by line: a measured game is ended by a signal, and what was drawn must be in the file.
    std::setvbuf(file, nullptr, _IOLBF, 0);
    return std::make_unique<StepTrace>(file);
}

StepTrace::~StepTrace() { std::fclose(file_); }

void StepTrace::Record(char kind, int ball, const table::TableState& t) {
    int moving = 0;
    for (const table::BallMotion& m : t.Motion.Motion) moving += m.steps > 0;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(file_, "%lld %c %d %d\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, kind, ball,
                 moving);
}

} // namespace app
