// The game's sound events and the tone sequence each one plays when wave sound is off.
#pragma once
#include <cstdint>
#include <span>

#include "table/sound_events.h"

namespace app {

// The events are the table's (the lowest folder that plays them).
using table::SoundEvent;
using enum table::SoundEvent;

struct ToneStep {
    uint32_t frequencyHz;
    int32_t durationMs;
};

// The tones of events 0..9 in order; empty for any other number.
std::span<const ToneStep> ToneSequence(int event);

} // namespace app
