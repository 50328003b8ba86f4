// The winner dialog: who won, the opponent's portrait, a remark, and the fanfare.
#pragma once
#include "app/settings.h"
#include "widgets/dialog_layout.h"

#include <cstdint>
#include <functional>

namespace app {

class SoundSystem;

inline constexpr int kWinnerDialogId = 168;
inline constexpr int kWinnerPortrait = 171;
inline constexpr int kWinnerResult = 143;
inline constexpr int kWinnerRemark = 173;

// The result line for a winner value (1: the player, or Player 1) and the kind of match.
const char* WinnerResultLine(int winner, bool vsComputer);
// The remark's string id for a winner value and a generator number r (0..32767).
int RemarkId(int winner, int r);
// Where the portrait goes in a client area of W x H for a button of w x h.
QPoint WinnerPortraitPlace(QSize client, QSize button);

class CWinnerDlg final : public widgets::CTemplateDialog {
    Q_OBJECT
public:
    // `winner` is the winner value; `secondsNow` the time of day in seconds that seeds the
    // remark (empty: the system's).
    CWinnerDlg(int winner, const AppSettings& settings, SoundSystem& sound, QWidget* owner,
               widgets::PictureLookup pictures = {}, std::function<int64_t()> secondsNow = {});

private:
    void OnInitDialog(int winner, const AppSettings& settings, SoundSystem& sound,
                      const std::function<int64_t()>& secondsNow);
};

} // namespace app
