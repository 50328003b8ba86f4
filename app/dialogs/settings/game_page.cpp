// The settings sheet's game page (dialog 151): against the computer or two players, the
// computer's cards, the opponent dialog, and the environment line.
#include "app/dialogs/settings/game_page.h"

#include "app/dialogs/opponent_dlg.h"
#include "app/dialogs/opponents.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace app {
namespace {

using widgets::ControlKind;

// The two ways to play on the left, the picture at the top right; the opponent's name under the
// radio buttons, the environment on the bottom line.
constexpr widgets::ControlTemplate kControls[] = {
    {kGameVsComputerRadio, ControlKind::RadioButton, "ｺﾝﾋﾟｭｰﾀと対戦", 8, 6, 80, 10},
    {kGameTwoPlayersRadio, ControlKind::RadioButton, "二人対戦", 8, 18, 80, 10},
    {kGameOpponentLabel, ControlKind::Text, "対戦相手", 8, 33, 36, 10},
    {kGameOpponentName, ControlKind::Edit, "", 46, 31, 72, 13},
    {kGameShowCardsCheck, ControlKind::CheckBox, "コンピュータのカードを見せる", 8, 49, 124, 10},
    {kGameOpponentButton, ControlKind::PushButton, "対戦設定を変える", 8, 64, 80, 14},
    {kGamePicture, ControlKind::PictureButton, "SH", 134, 4, 69, 42},
    {kGameEnvironmentLabel, ControlKind::Text, "OS", 6, 92, 199, 10},
};

constexpr widgets::DialogTemplate kTemplate{kGamePageId,    kPageWidth, kPageHeight, kPageFace,
                                            kPagePointSize, "ｹﾞｰﾑ   ",  0,           kControls};

} // namespace

tabdialog1::tabdialog1(SheetServices& services) : CPropertyPage(kTemplate, services) {
    Control<QLineEdit>(kGameOpponentName)->setReadOnly(true);
    for (int id : {kGameVsComputerRadio, kGameTwoPlayersRadio})
        connect(Control<QRadioButton>(id), &QRadioButton::clicked, this, [this, id] { OnComputerRadio(id); });
    connect(Control<QCheckBox>(kGameShowCardsCheck), &QCheckBox::clicked, this, &tabdialog1::OnShowCardsCheck);
    connect(Control<QPushButton>(kGameOpponentButton), &QPushButton::clicked, this, &tabdialog1::OnOpponentButton);
    // The picture is only a picture: clicking it does nothing.
}

void tabdialog1::OnInitDialog() {
    Refresh();
    Control<widgets::CPictureButton>(kGamePicture)->AutoLoad();
    Control<QLabel>(kGameEnvironmentLabel)->setText(QString::fromStdString(s_.environmentText));
    // From now on every break of this run scatters the rack the full way.
    s_.scatterVariant = true;
}

void tabdialog1::Refresh() {
    AppSettings& settings = s_.settings;
    settings.VsComputer = ReadInt("Option", "Computer", 1);
    settings.ShowComputerCard = ReadInt("Option", "ShowComputerCard", 0);
    ShowSettings();
}

void tabdialog1::ShowSettings() {
    const AppSettings& settings = s_.settings;
    const int computerName = ReadInt("Option", "ComputerName", 2);
    const bool shown = settings.VsComputer != 0;
    if (shown) Control<QLineEdit>(kGameOpponentName)->setText(QString::fromUtf8(OpponentFor(computerName).name));
    ShowControl(kGameOpponentName, shown);
    ShowControl(kGameOpponentLabel, shown);
    Control<QCheckBox>(kGameShowCardsCheck)->setChecked(settings.ShowComputerCard != 0);
    // 117 for 1 and 118 for 0; any other value checks neither.
    CheckRadioButton(kGameVsComputerRadio, kGameTwoPlayersRadio, kGameTwoPlayersRadio - settings.VsComputer);
}

void tabdialog1::OnComputerRadio(int id) {
    const int vsComputer = id == kGameVsComputerRadio ? 1 : 0;
    if (WriteString("Option", "Computer", std::to_string(vsComputer))) {
        Refresh();
        return;
    }
    // The file keeps the old value; the choice still holds for this run.
    s_.settings.VsComputer = vsComputer;
    ShowSettings();
}

void tabdialog1::OnShowCardsCheck() {
    AppSettings& settings = s_.settings;
    settings.ShowComputerCard = settings.ShowComputerCard != 0 ? 0 : 1;
    WriteString("Option", "ShowComputerCard", settings.ShowComputerCard != 0 ? "1" : "0");
    Control<QCheckBox>(kGameShowCardsCheck)->setChecked(settings.ShowComputerCard != 0);
}

void tabdialog1::OnOpponentButton() {
    COpponentDlg dialog(s_.settings, s_.boxes, window(), s_.pictures);
    dialog.exec();
    Refresh();
}

} // namespace app
