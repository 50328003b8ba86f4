// The dialogs that answer the match's calls: the winner at the end of a game and the opponent's
// portrait at the computer's turn.
#pragma once
#include "app/settings.h"
#include "widgets/picture_button.h"

#include <memory>

class QWidget;

namespace app {

class SoundSystem;
class CTurnPortraitDlg;

class MatchDialogs {
public:
    // `owner` is the main window the dialogs centre over; `view` is repainted when the portrait
    // goes. All outlive this object.
    MatchDialogs(AppSettings& settings, SoundSystem& sound, QWidget* owner, QWidget* view,
                 widgets::PictureLookup pictures = {});
    ~MatchDialogs();

    // Stores the winner value and runs the winner dialog modally.
    void ShowWinner(int winner);
    // The turn portrait: made and shown; then hidden, destroyed and the view repainted at once.
    void ShowTurnPortrait();
    void HideTurnPortrait();

    int WinnerValue() const { return winner_; }
    CTurnPortraitDlg* TurnPortrait() const { return portrait_.get(); }

private:
    AppSettings& settings_;
    SoundSystem& sound_;
    QWidget* owner_;
    QWidget* view_;
    widgets::PictureLookup pictures_;
    int winner_ = 0;
    std::unique_ptr<CTurnPortraitDlg> portrait_;
};

} // namespace app
