// The colours every dialog of the game shows: light grey behind black text.
#pragma once
#include <QColor>

namespace app {

inline constexpr QColor kDialogBackground{192, 192, 192};
inline constexpr QColor kDialogText{0, 0, 0};

// Gives every dialog made from now on (message boxes, the sheet and its pages included) the grey
// background and black text; the controls in it take the same colours.
void SetDialogColours();

} // namespace app
