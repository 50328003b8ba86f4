// The three computer opponents: names, portraits and the opponent dialog's texts.
#include "app/dialogs/opponents.h"

namespace app {
namespace {

constexpr Opponent kOpponents[3] = {
    {"閃光の達人", "GIRLU", "現在の対戦相手は「閃光の達人」"},
    {"Miss 夏蓮", "BOYU", "現在の対戦相手は「Miss 夏蓮」"},
    {"希望の星", "TEACHERU", "現在の対戦相手は「希望の星」"},
};

} // namespace

const Opponent& OpponentFor(int computerName) {
    return computerName == 1 || computerName == 2 ? kOpponents[computerName - 1] : kOpponents[2];
}

const char* PortraitFor(int computerName) {
    return computerName >= 1 && computerName <= 3 ? kOpponents[computerName - 1].portrait : nullptr;
}

} // namespace app
