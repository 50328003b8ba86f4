// The cue stroke's pace: the delay between its pictures for a stroke strength, and its length.
#pragma once

namespace table {

// The step delay in milliseconds for a stroke strength (percent).
int StrokeDelay(int power);

// How long the stroke animation waits in all for step delay e: twenty-seven half-delays between
// the pictures and one whole delay at the first pull-back.
constexpr int StrokeAnimationMs(int e) { return 27 * (e / 2) + e; }

} // namespace table
