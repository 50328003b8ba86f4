// The scripted message boxes of the tests and the lab: every box recorded, answers from a script.
#include "platform/message_box.h"

namespace platform {

int ScriptedMessageBoxes::Show(const std::string& text, unsigned type, const std::string& caption) {
    shown.push_back({text, type, caption});
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return (type & kButtonMask) == MB_YESNO ? IDYES : IDOK;
}

} // namespace platform
