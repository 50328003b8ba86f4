// The three computer opponents: names, portraits and the opponent dialog's texts.
#pragma once

namespace app {

struct Opponent {
    const char* name;
    const char* portrait; // bitmap name
    const char* text;     // the opponent dialog's "current opponent" line
};

// ComputerName's opponent; any value other than 1 and 2 takes the third.
const Opponent& OpponentFor(int computerName);
// The portrait of ComputerName 1..3; nullptr for any other value.
const char* PortraitFor(int computerName);

} // namespace app
