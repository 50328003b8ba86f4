// The winner dialog: who won, the opponent's portrait, a remark, and the fanfare.
#include "app/dialogs/winner_dlg.h"

#include "app/dialogs/opponents.h"
#include "app/dialogs/string_table.h"
#include "app/sound_system.h"
#include "rules/cards.h"

#include <QLabel>
#include <QPushButton>

#include <ctime>

namespace app {
namespace {

using widgets::ControlKind;

// The portrait takes the left half (it is placed there at start-up); the result, the remark and
// OK the right.
constexpr widgets::ControlTemplate kControls[] = {
    {widgets::kNoControlId, ControlKind::GroupBox, "", 62, 4, 104, 26},
    {kWinnerResult, ControlKind::Text, "私の勝ちです", 68, 13, 94, 12},
    {widgets::kNoControlId, ControlKind::Text, "ｺﾒﾝﾄ:", 62, 36, 40, 10},
    {kWinnerRemark, ControlKind::Text, "A", 66, 48, 102, 40},
    {1, ControlKind::DefaultButton, "OK", 94, 94, 40, 15},
    {kWinnerPortrait, ControlKind::PictureButton, "Winner", 10, 10, 40, 80},
};

constexpr widgets::DialogTemplate kTemplate{kWinnerDialogId, 172, 115, "ＭＳ 明朝", 14, "勝利者", 0, kControls};

} // namespace

const char* WinnerResultLine(int winner, bool vsComputer) {
    if (vsComputer) return winner == 1 ? "あなたの勝ちです" : "私の勝ちです";
    return winner == 1 ? "Player 1の勝ちです" : "Player 2の勝ちです";
}

int RemarkId(int winner, int r) {
    return winner == 1 ? kIdsFirstWinRemark + r % kWinRemarks : kIdsFirstLossRemark + r % kLossRemarks;
}

QPoint WinnerPortraitPlace(QSize client, QSize button) {
    const int W = client.width(), H = client.height(), w = button.width(), h = button.height();
    return {(W / 2 - w) / 2 - W / 16, (H - h) / 2 - H / 12};
}

CWinnerDlg::CWinnerDlg(int winner, const AppSettings& settings, SoundSystem& sound, QWidget* owner,
                       widgets::PictureLookup pictures, std::function<int64_t()> secondsNow)
    : CTemplateDialog(kTemplate, owner, std::move(pictures)) {
    connect(Control<QPushButton>(1), &QPushButton::clicked, this, &QDialog::accept);
    // Clicking the portrait does nothing, and it takes no focus from OK.
    Control<widgets::CPictureButton>(kWinnerPortrait)->setFocusPolicy(Qt::NoFocus);
    if (!secondsNow) secondsNow = [] { return int64_t(std::time(nullptr)); };
    OnInitDialog(winner, settings, sound, secondsNow);
}

void CWinnerDlg::OnInitDialog(int winner, const AppSettings& settings, SoundSystem& sound,
                              const std::function<int64_t()>& secondsNow) {
    // The fanfare (when the music is on) replaces whatever plays; it is not stopped on closing.
    if (settings.Music) sound.PlayFanfare();
    Control<QLabel>(kWinnerResult)->setText(QString::fromUtf8(WinnerResultLine(winner, settings.VsComputer != 0)));

    auto* portrait = Control<widgets::CPictureButton>(kWinnerPortrait);
    if (const char* name = PortraitFor(ReadInt("Option", "ComputerName", 2))) portrait->LoadBitmap(name);

    rules::CardRandom random;
    random.Seed(static_cast<uint32_t>(secondsNow()));
    Control<QLabel>(kWinnerRemark)->setText(QString::fromUtf8(LoadString(RemarkId(winner, random.Next()))));

    portrait->move(WinnerPortraitPlace(ClientSize(), portrait->size()));
    CentreOverOwner();
}

} // namespace app
