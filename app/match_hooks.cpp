// The dialogs that answer the match's calls: the winner at the end of a game and the opponent's
// portrait at the computer's turn.
#include "app/match_hooks.h"

#include "app/dialogs/turn_portrait_dlg.h"
#include "app/dialogs/winner_dlg.h"

#include <QWidget>

namespace app {

MatchDialogs::MatchDialogs(AppSettings& settings, SoundSystem& sound, QWidget* owner, QWidget* view,
                           widgets::PictureLookup pictures)
    : settings_(settings), sound_(sound), owner_(owner), view_(view), pictures_(std::move(pictures)) {}

MatchDialogs::~MatchDialogs() = default;

void MatchDialogs::ShowWinner(int winner) {
    winner_ = winner;
    CWinnerDlg dialog(winner_, settings_, sound_, owner_, pictures_);
    dialog.exec();
}

void MatchDialogs::ShowTurnPortrait() {
    portrait_ = std::make_unique<CTurnPortraitDlg>(ReadInt("Option", "ComputerName", 2), owner_, pictures_);
    portrait_->show();
}

void MatchDialogs::HideTurnPortrait() {
    if (!portrait_) return;
    portrait_->hide();
    portrait_.reset();
    // What the portrait covered is shown again now, not at the next paint.
    if (view_) view_->repaint();
}

} // namespace app
