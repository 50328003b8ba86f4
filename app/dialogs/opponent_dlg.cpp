// The opponent dialog: play against the computer or two-handed, and which opponent to meet.
#include "app/dialogs/opponent_dlg.h"

#include "app/dialogs/opponents.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace app {
namespace {

using widgets::ControlKind;

// The current opponent and the check box share the top line; the three portraits stand over
// their radio buttons in the same order, framed together by the group box.
constexpr widgets::ControlTemplate kControls[] = {
    {kOpponentText, ControlKind::Edit, "", 8, 6, 132, 14},
    {kOpponentComputerCheck, ControlKind::CheckBox, "コンピューターと対戦する", 148, 7, 106, 12},
    {kOpponentGroup, ControlKind::GroupBox, "希望する対戦相手をクリックしてください", 8, 26, 244, 122},
    {168, ControlKind::PictureButton, "GIRL", 27, 40, 48, 76},
    {169, ControlKind::PictureButton, "BOY", 106, 40, 48, 76},
    {171, ControlKind::PictureButton, "TEACHER", 185, 40, 48, 76},
    {117, ControlKind::RadioButton, "閃光の達人", 22, 128, 60, 12},
    {118, ControlKind::RadioButton, "Miss 夏蓮", 103, 128, 56, 12},
    {119, ControlKind::RadioButton, "希望の星", 183, 128, 54, 12},
    {1, ControlKind::DefaultButton, "&OK", 105, 154, 50, 15},
};

// The template's "Opponent" title is replaced by kOpponentTitle in OnInitDialog.
constexpr widgets::DialogTemplate kTemplate{kOpponentDialogId, 260, 175, "標準明朝", 12, "Opponent", 0, kControls};

} // namespace

COpponentDlg::COpponentDlg(AppSettings& settings, platform::MessageBoxes& boxes, QWidget* owner,
                           widgets::PictureLookup pictures)
    : CTemplateDialog(kTemplate, owner, std::move(pictures)), settings_(settings), boxes_(boxes) {
    // The edit only shows the current opponent's line; the player cannot type in it.
    Control<QLineEdit>(kOpponentText)->setReadOnly(true);
    connect(Control<QPushButton>(1), &QPushButton::clicked, this, &QDialog::accept);
    connect(Control<QCheckBox>(kOpponentComputerCheck), &QCheckBox::clicked, this, &COpponentDlg::OnComputerCheck);
    // Radio ids 117 to 119, the three opponents in order.
    for (int id = kOpponentFirstRadio; id <= kOpponentLastRadio; ++id)
        connect(Control<QRadioButton>(id), &QRadioButton::clicked, this, [this, id] {
            // An automatic radio button: the clicked one is checked and the others cleared.
            CheckRadioButton(kOpponentFirstRadio, kOpponentLastRadio, id);
            // The radio buttons are already exclusive when the handler runs, and it turns the id
            // into the ComputerName it writes.
            OnOpponentRadio(id);
        });
    OnInitDialog();
}

void COpponentDlg::OnInitDialog() {
    // Computer defaults to 1, against the computer; the value goes both to the shared settings and
    // to m_computer.
    settings_.VsComputer = ReadInt("Option", "Computer", 1);
    m_computer = settings_.VsComputer;
    Control<QCheckBox>(kOpponentComputerCheck)->setChecked(m_computer != 0);
    setWindowTitle(QString::fromUtf8(kOpponentTitle));
    const int computerName = ReadInt("Option", "ComputerName", 2);
    const bool shown = settings_.VsComputer != 0;
    if (shown) {
        // Radio ids are ComputerName + 116: the default 2 checks 118, "Miss 夏蓮".
        CheckRadioButton(kOpponentFirstRadio, kOpponentLastRadio, computerName + 116);
        // OpponentFor gives the third opponent's line for any value other than 1 and 2.
        Control<QLineEdit>(kOpponentText)->setText(QString::fromUtf8(OpponentFor(computerName).text));
    }
    // In a two-handed game the current-opponent line and the group box are hidden.
    ShowControl(kOpponentText, shown);
    ShowControl(kOpponentGroup, shown);
    CentreOverOwner();
    // The portraits load after the dialog has been centred.
    for (int id : kOpponentPictures) Control<widgets::CPictureButton>(id)->AutoLoad();
}

void COpponentDlg::OnComputerCheck() {
    // Reads the check box after the click has changed it, so the handler mirrors its new state.
    m_computer = Control<QCheckBox>(kOpponentComputerCheck)->isChecked() ? 1 : 0;
    settings_.VsComputer = m_computer;
    // Written the moment the box is clicked; no OK is needed to keep it.
    WriteString("Option", "Computer", settings_.VsComputer != 0 ? "1" : "0");
    const bool shown = settings_.VsComputer != 0;
    if (shown) {
        const int computerName = ReadInt("Option", "ComputerName", 2);
        // Turning the computer back on checks the radio button of the opponent stored in
        // ComputerName.
        CheckRadioButton(kOpponentFirstRadio, kOpponentLastRadio, computerName + 116);
    }
    ShowControl(kOpponentText, shown);
    ShowControl(kOpponentGroup, shown);
}

void COpponentDlg::OnOpponentRadio(int id) {
    // 119 gives ComputerName 3.
    const int computerName = id - 116;
    // The choice is written even in a two-handed game, before the check below.
    WriteString("Option", "ComputerName", std::to_string(computerName));
    // Only against the computer does the line show the chosen opponent; otherwise the player is
    // told to tick the check box first.
    if (settings_.VsComputer != 0)
        Control<QLineEdit>(kOpponentText)->setText(QString::fromUtf8(OpponentFor(computerName).text));
    else
        boxes_.Show(kNotAgainstComputerMessage, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

} // namespace app
