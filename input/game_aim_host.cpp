// Aiming's calls out answered by the game object, its view drawing and the table window.
#include "input/game_aim_host.h"

#include "frame/kavrel_view.h"
#include "input/view_mouse.h"
#include "platform/cursor.h"
#include "platform/message_box.h"
#include "render/view_drawing.h"
#include "resources/pictures/pictures.h"
#include "rules/game.h"
#include "table/guide_geometry.h"
#include "table/layout.h"
#include "table/stroke_pace.h"

#include <QPixmap>

namespace input {

// Only references are kept, so the game, the view drawing and the view must all outlive this host.
GameAimHost::GameAimHost(rules::Game& game, render::ViewDrawing& drawing, frame::CKavrelView& view)
    : game_(game), drawing_(drawing), view_(view) {}

GameAimHost::~GameAimHost() = default;

// These return references into the game's and the drawing's own fields, so aiming code that writes
// through them changes what the game reads; nothing is copied here.
int& GameAimHost::PlacementState() { return game_.view.PlacementState; }
int& GameAimHost::PowerLevel() { return game_.view.PowerLevel; }
float& GameAimHost::DrawnPushOffset() { return drawing_.Marks().DrawnPushOffset; }
bool& GameAimHost::ShotArmed() { return game_.cycle.ShotArmed; }
int GameAimHost::HeadLineX() { return table::HeadLineX(game_.table.Geometry); }
int GameAimHost::ShotMode() { return game_.Settings().ShotMode; }
bool GameAimHost::ProMode() { return game_.Settings().ProMode; }

uint32_t GameAimHost::Ticks() { return game_.Ticks(); }
void GameAimHost::PlayEffect(table::SoundEvent event) { game_.PlayEffect(event); }

void GameAimHost::ShowExclamation(const std::string& text) {
    game_.Services().boxes.Show(text, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

void GameAimHost::LoadPlayerSettings() { game_.LoadPlayerSettings(); }

// Each drawing call below ends with this, so every change is handed to the window before the call
// returns.
void GameAimHost::Present() { view_.Present(); }

void GameAimHost::DrawTable() {
    game_.DrawTable();
    Present();
}

void GameAimHost::DrawBall(table::Point at, int ball) {
    game_.DrawBall(at.x, at.y, ball);
    Present();
}

void GameAimHost::EraseBall(table::Point at) {
    game_.EraseBall(at.x, at.y);
    Present();
}

void GameAimHost::DrawCue(table::Point p, table::Point ball) {
    drawing_.DrawCue(game_.table, p, ball);
    Present();
}

void GameAimHost::DrawGuide() {
    drawing_.DrawGuide(game_.table);
    Present();
}

void GameAimHost::EraseCueAndGuide() {
    drawing_.EraseCueAndGuide(game_.table);
    Present();
}

bool GameAimHost::GuideHitsBall() { return table::GuideHitsBall(game_.table); }

void GameAimHost::DrawPushCue(float dir) {
    // The push cue is drawn at this host's own offset, the one PushOffset hands out, not at
    // DrawnPushOffset.
    drawing_.DrawPushCue(game_.table, dir, pushOffset_);
    Present();
}

void GameAimHost::DrawContactMark() {
    drawing_.DrawContactMark(game_.table);
    Present();
}

int GameAimHost::StrokeDelay(int power) { return table::StrokeDelay(power); }

void GameAimHost::AnimateCueStroke(table::Point p, table::Point cue, int e) {
    // The stroke's frames reach the screen while it waits, on the clock's one beat: a frame that
    // stands for less than 16 ms may never be shown, as on a screen that refreshes 60 times a second.
    drawing_.AnimateCueStroke(game_.table, p, cue, e, [this](int ms) { game_.Delay(ms); });
    Present();
}

// Only the flag changes; the card strip shows it after the next RedrawCardStrip call.
void GameAimHost::SetHandsHidden(bool hidden) { game_.view.HandsHidden = hidden; }

void GameAimHost::RedrawCardStrip() {
    game_.DrawCardStrip();
    Present();
}

int GameAimHost::RunShotBar() {
    // The bar is made at its first opening and kept, so later openings reuse the same dialog; it
    // is given the table, the power level, this host as its bar host and the view.
    if (!bar_) bar_ = std::make_unique<CShotBarDlg>(game_.table, game_.view.PowerLevel, *this, &view_);
    return bar_->Run();
}

void GameAimHost::SetCursor(CursorKind kind) {
    const int id = CursorResourceId(kind);
    // Id 0 is the platform arrow, which the view gets back by dropping its own cursor.
    if (id == 0) {
        view_.unsetCursor();
        return;
    }
    auto it = cursors_.find(id);
    // Each cursor picture is turned into a QCursor once and cached by id; a picture that fails to
    // load falls back to the arrow and is not cached, so a later request tries again.
    if (it == cursors_.end()) {
        const resources::CursorPicture c = resources::Cursor(id);
        if (c.image.isNull()) {
            view_.unsetCursor();
            return;
        }
        it = cursors_.emplace(id, QCursor(QPixmap::fromImage(c.image), c.hotSpot.x(), c.hotSpot.y())).first;
    }
    view_.setCursor(it->second);
}

void GameAimHost::SetCapture() { platform::SetCapture(&view_); }
void GameAimHost::ReleaseCapture() { platform::ReleaseCapture(); }

// LU are turned into view pixels, then into screen coordinates for the pointer move.
void GameAimHost::MovePointerTo(table::Point lu) { platform::SetCursorPos(view_.mapToGlobal(ViewMouse::ToPixel(lu))); }

void GameAimHost::PostAimChanged() { view_.PostViewMessage(frame::ViewMessage::AimChanged); }

// The nudged point rides in the message's two arguments, x then y.
void GameAimHost::PostAimNudged(table::Point p) { view_.PostViewMessage(frame::ViewMessage::AimNudged, p.x, p.y); }

void GameAimHost::FireStroke(int power, table::Point aimPoint) { game_.FireStroke(power, aimPoint); }

} // namespace input
