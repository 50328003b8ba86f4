// The settings sheet's option page (dialog 154): ball speed, how the cue is worked, the player's
// class, the sound-file help and the table colour.
#include "app/dialogs/settings/option_page.h"

#include "app/dialogs/settings/table_colour.h"
#include "app/help.h"
#include "platform/audio/file_case.h"
#include "render/cloth_colour.h"

#include <QColorDialog>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace app {
namespace {

using widgets::ControlKind;

// The speed frame across the top leaves the slider's place (made in code) between its two
// labels; the cue and class frames below, the two buttons on the right.
constexpr widgets::ControlTemplate kControls[] = {
    {widgets::kNoControlId, ControlKind::GroupBox, "球の速度", 6, 2, 199, 34},
    {widgets::kNoControlId, ControlKind::RightText, "遅い", 18, 20, 21, 10},
    {widgets::kNoControlId, ControlKind::Text, "速い", 146, 20, 21, 10},
    {widgets::kNoControlId, ControlKind::GroupBox, "ｷｭｰの操作", 6, 40, 62, 38},
    {181, ControlKind::RadioButton, "右ｸﾘｯｸ", 12, 52, 52, 10},
    {182, ControlKind::RadioButton, "押し出す", 12, 64, 52, 10},
    {widgets::kNoControlId, ControlKind::GroupBox, "ﾕｰｻﾞﾚﾍﾞﾙ", 72, 40, 64, 50},
    {160, ControlKind::RadioButton, "初心者", 78, 52, 54, 10},
    {161, ControlKind::RadioButton, "アマチュア", 78, 64, 54, 10},
    {162, ControlKind::RadioButton, "プロ", 78, 76, 54, 10},
    {kSoundFileHelpButton, ControlKind::PushButton, "ｻｳﾝﾄﾞﾌｧｲﾙを設定", 140, 45, 66, 14},
    {kTableColourButton, ControlKind::PushButton, "ﾃｰﾌﾞﾙの色を変更", 140, 66, 66, 14},
};

constexpr widgets::DialogTemplate kTemplate{kOptionPageId,  kPageWidth, kPageHeight, kPageFace,
                                            kPagePointSize, "ｵﾌﾟｼｮﾝ  ", 0,           kControls};

// Runs the platform's colour dialog modally from `initial`; any close other than acceptance gives
// no colour, so nothing is saved.
std::optional<QColor> ChooseWithColourDialog(QColor initial, QWidget* owner) {
    QColorDialog dialog(initial, owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

} // namespace

// Each radio id in the two contiguous ranges gets its own lambda that captures the id, so one
// handler serves a whole group; the handlers run after a click, not when OnInitDialog checks a
// button.
tabdialog4::tabdialog4(SheetServices& services) : CPropertyPage(kTemplate, services) {
    for (int id = kShotModeFirstRadio; id <= kShotModeLastRadio; ++id)
        connect(Control<QRadioButton>(id), &QRadioButton::clicked, this, [this, id] { OnShotModeRadio(id); });
    for (int id = kUserLevelFirstRadio; id <= kUserLevelLastRadio; ++id)
        connect(Control<QRadioButton>(id), &QRadioButton::clicked, this, [this, id] { OnUserLevelRadio(id); });
    connect(Control<QPushButton>(kSoundFileHelpButton), &QPushButton::clicked, this, &tabdialog4::OnSoundFileHelp);
    connect(Control<QPushButton>(kTableColourButton), &QPushButton::clicked, this, &tabdialog4::OnTableColour);
}

void tabdialog4::OnInitDialog() {
    const int W = ClientSize().width();
    const int H = ClientSize().height();
    // The slider is made here rather than from the template and is sized from the page's client
    // area: with a 500 by 200 client it sits at x 100, y 25, and is 240 wide and 35 high.
    slider_ = new CSliderCtrl(Client());
    widgets::SetControlId(slider_, kSpeedSlider);
    slider_->setGeometry(W / 5, H / 8, (W - W / 5) * 3 / 5, (H - H / 8) / 5);
    slider_->setTickPosition(QSlider::TicksAbove);
    slider_->setTickInterval(1); // a tick at every speed
    const int speed = s_.settings.GameSpeed;
    // The range has to be set before the selection and position, because both are clamped to the
    // range in force. A stored GameSpeed above 9 therefore shows as 9, and the selection from 0
    // fills the channel up to the current speed.
    slider_->SetRange(0, kSpeedMax);
    slider_->SetSelection(0, speed);
    slider_->SetPos(speed);
    slider_->SetLineSize(1);
    slider_->SetPageSize(1);
    connect(slider_, &CSliderCtrl::Scrolled, this, &tabdialog4::OnHScroll);
    slider_->show();
    // Radio ids are the stored value plus a base: UserLevel 1 checks 160, and ShotMode 2 checks
    // 182.
    CheckRadioButton(kUserLevelFirstRadio, kUserLevelLastRadio, 159 + s_.settings.UserLevel);
    CheckRadioButton(kShotModeFirstRadio, kShotModeLastRadio, 180 + s_.settings.ShotMode);
}

void tabdialog4::OnHScroll(int code, int position) {
    int next = 0;
    bool moved = true;
    switch (code) {
    case TB_LINEDOWN:
    case TB_PAGEDOWN:
    // For a line or page code the slider has already stepped, so adding the page size steps once
    // more: at speed 3, Right moves the thumb to 4 and this line sets 5. SetPos keeps the result
    // within 0 to 9.
    case TB_BOTTOM: next = slider_->GetPos() + slider_->GetPageSize(); break;
    case TB_THUMBPOSITION:
    case TB_THUMBTRACK: next = position; break;
    case TB_LINEUP:
    case TB_PAGEUP:
    case TB_TOP: next = slider_->GetPos() - slider_->GetPageSize(); break;
    default: moved = false; break; // the end of tracking
    }
    if (moved) {
        slider_->SetSelection(0, next);
        slider_->SetPos(next);
    }
    // GameSpeed is written on every notification, including the end of tracking, which leaves the
    // thumb where it is.
    s_.settings.GameSpeed = slider_->GetPos();
    WriteString("Option", "GameSpeed", std::to_string(s_.settings.GameSpeed));
}

void tabdialog4::OnShotModeRadio(int id) {
    CheckRadioButton(kShotModeFirstRadio, kShotModeLastRadio, id);
    // This is the inverse of the mapping in OnInitDialog: radio 181 stores ShotMode 1.
    s_.settings.ShotMode = id - 180;
    WriteString("Option", "ShotMode", std::to_string(s_.settings.ShotMode));
}

void tabdialog4::OnUserLevelRadio(int id) {
    CheckRadioButton(kUserLevelFirstRadio, kUserLevelLastRadio, id);
    // Radio 160 stores UserLevel 1; this value goes under the User section, while the page's other
    // settings go under Option.
    s_.settings.UserLevel = id - 159;
    WriteString("User", "UserLevel", std::to_string(s_.settings.UserLevel));
}

// A help opener supplied by the caller takes the place of the program's own OpenHelp.
void tabdialog4::OnSoundFileHelp() {
    if (s_.openHelp)
        s_.openHelp(kHelpSoundFiles);
    else
        OpenHelp(kHelpSoundFiles);
}

void tabdialog4::OnTableColour() {
    // The chooser starts at the cloth the table has now.
    const platform::COLORREF now = render::LoadClothColour(platform::ResolveNoCase(kColourFile));
    // The stored COLORREF is split into its red, green and blue bytes to build the starting
    // QColor.
    const QColor initial(platform::GetRValue(now), platform::GetGValue(now), platform::GetBValue(now));
    // A chooser supplied by the caller takes precedence over the platform dialog, and both are
    // given the sheet's window as their owner.
    const std::optional<QColor> chosen =
        s_.chooseColour ? s_.chooseColour(initial, window()) : ChooseWithColourDialog(initial, window());
    // Cancelling leaves color.def untouched, and SaveTableColour reports any failure to write it
    // by itself.
    if (!chosen) return;
    SaveTableColour(chosen->red(), chosen->green(), chosen->blue(), s_.boxes);
}

} // namespace app
