// The turn portrait: the opponent's face flashed, modeless and caption-less, at the computer's turn.
#include "app/dialogs/turn_portrait_dlg.h"

#include "app/dialogs/opponents.h"

namespace app {
namespace {

using widgets::ControlKind;

constexpr widgets::ControlTemplate kControls[] = {
    {kTurnPortraitButton, ControlKind::PictureButton, "", 0, 0, 60, 89},
};

// A caption-less pop-up with a thin modal frame: 3 pixels on each side.
constexpr widgets::DialogTemplate kTemplate{kTurnPortraitDialogId, 60, 89, "System", 12, nullptr, 3, kControls};

} // namespace

CTurnPortraitDlg::CTurnPortraitDlg(int computerName, QWidget* owner, widgets::PictureLookup pictures)
    : CTemplateDialog(kTemplate, owner, std::move(pictures)) {
    setModal(false);
    // It only shows a face: the window under it keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    OnInitDialog(computerName);
}

void CTurnPortraitDlg::OnInitDialog(int computerName) {
    // Every name and text of the opponents takes the third one outside 1..3; so does the face.
    auto* button = Control<widgets::CPictureButton>(kTurnPortraitButton);
    button->setFocusPolicy(Qt::NoFocus);
    button->LoadBitmap(OpponentFor(computerName).portrait);
    SetWindowSize(button->width() + 2 * Border(), button->height() + 2 * Border());
    CentreOverOwner();
}

} // namespace app
