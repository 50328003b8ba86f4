// A measurement-only record of the balls' steps: with $VELKARO_TRACE_STEPS naming a file, every
// ball the game draws, erases or pockets is written there with the monotonic time it was drawn,
// so a script can set each screen update beside the steps it shows.
#pragma once
#include <cstdio>
#include <memory>

namespace table {
struct TableState;
}

namespace app {

// One line a drawing: "<CLOCK_MONOTONIC ns> <D|E|P> <ball> <moving balls>" (E has ball -1). Lines
// are written out as they come, so the file is whole even when the game is ended by a signal.
class StepTrace {
public:
    // The trace of $VELKARO_TRACE_STEPS, or none when it is unset, empty or cannot be written.
    static std::unique_ptr<StepTrace> FromEnvironment();
    explicit StepTrace(std::FILE* file) : file_(file) {}
    ~StepTrace();
    StepTrace(const StepTrace&) = delete;
    StepTrace& operator=(const StepTrace&) = delete;

    void Record(char kind, int ball, const table::TableState& t);

private:
    std::FILE* file_;
};

} // namespace app
