// Tone sequences of the sound events.
#include "app/sound_events.h"

namespace app {
namespace {

// Each step is a frequency in hertz, then a length in ms; for example, kCheer's five steps last
// 130+100+130+100+130 = 590 ms.
constexpr ToneStep kMove[] = {{450, 20}};
constexpr ToneStep kBell[] = {{1860, 1}};
constexpr ToneStep kCheer[] = {{440, 130}, {466, 100}, {494, 130}, {532, 100}, {554, 130}};
constexpr ToneStep kTouch[] = {{2533, 1}};
constexpr ToneStep kGoal[] = {{698, 100}, {758, 20}, {850, 30}};
constexpr ToneStep kShoot[] = {{2900, 30}};
constexpr ToneStep kShoot2[] = {{3500, 30}};
constexpr ToneStep kPoint[] = {{570, 20}, {655, 40}, {725, 20}, {904, 50}};

// Indexed by event number, so the order matters: events 7 and 8 both play kPoint, and event 9
// repeats kGoal.
constexpr std::span<const ToneStep> kSequences[] = {
    kMove, kBell, kCheer, kTouch, kGoal, kShoot, kShoot2, kPoint, kPoint, kGoal,
};

} // namespace

std::span<const ToneStep> ToneSequence(int event) {
    // A number such as -1 or 10 gets an empty span, so a caller's loop over it plays nothing.
    if (event < 0 || event >= static_cast<int>(std::size(kSequences))) return {};
    return kSequences[event];
}

} // namespace app
