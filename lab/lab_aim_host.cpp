// The aiming host of the lab's game: the waits of the bar and the stroke, no drawing.
#include "lab/lab_aim_host.h"

#include "platform/message_box.h"

namespace lab {

void LabAimHost::ShowExclamation(const std::string& text) {
    game_.Services().boxes.Show(text, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

int LabAimHost::RunShotBar() {
    game_.Delay(1500);
    return 1;
}

void LabAimHost::FireStroke(int power, table::Point aim) {
    if (fire)
        fire(power, aim);
    else
        game_.FireStroke(power, aim);
}

} // namespace lab
