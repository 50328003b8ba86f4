// The cue stroke's pace.
#include "table/stroke_pace.h"

namespace table {

// Thresholds are checked from high to low and the first met wins: 75 gives 30 ms, under 30 gives
// 80.
int StrokeDelay(int power) {
    static constexpr struct { int atLeast, ms; } kDelays[] = {{90, 10}, {80, 20}, {70, 30}, {50, 40}, {30, 50}};
    for (const auto& step : kDelays)
        if (power >= step.atLeast) return step.ms;
    return 80;
}

} // namespace table
