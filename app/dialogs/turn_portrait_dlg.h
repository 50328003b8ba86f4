// The turn portrait: the opponent's face flashed, modeless and caption-less, at the computer's turn.
#pragma once
#include "widgets/dialog_layout.h"

namespace app {

inline constexpr int kTurnPortraitDialogId = 162;
inline constexpr int kTurnPortraitButton = 1;

class CTurnPortraitDlg final : public widgets::CTemplateDialog {
    Q_OBJECT
public:
    // Made, shown, hidden and destroyed by the turn change; `computerName` is the key's value.
    CTurnPortraitDlg(int computerName, QWidget* owner, widgets::PictureLookup pictures = {});

private:
    void OnInitDialog(int computerName);
};

} // namespace app
