// The game in the real window: the game object, the document and the services of a live view.
#include "app/game_window.h"

#include "app/match_hooks.h"
#include "app/step_trace.h"
#include "app/test_deal.h"

#include "computer/computer_turn.h"
#include "computer/game_turn.h"
#include "computer/input_turn_host.h"
#include "frame/command_ids.h"
#include "frame/command_table.h"
#include "frame/main_frame.h"
#include "frame/status_bar.h"
#include "input/game_aim_host.h"
#include "input/view_mouse.h"
#include "platform/help/help_files.h"
#include "platform/machine.h"
#include "platform/wait_state.h"
#include "render/view_drawing.h"
#include "resources/pictures/pictures.h"
#include "table/units.h"
#include "render/card_strip.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace app {
namespace {

const QRgb kDefaultCloth = qRgb(0, 128, 64);

// The view's own drawing until the table pictures come: cloth, and the cards of the strip.
class PlainViewDrawing final : public rules::TableDrawing {
public:
    explicit PlainViewDrawing(frame::CKavrelView& view) : view_(view) {}
    int ClientWidth() const override { return view_.width(); }
    int ClientHeight() const override { return view_.height(); }
    void DrawTable(const table::TableState&) override {
        platform::Surface& s = view_.Surface();
        QPainter(&s.Image())
            .fillRect(0, table::ToPixels(table::CardStripHeight), s.Rect().width(), s.Rect().height(), kDefaultCloth);
        s.MarkDirty(s.Rect());
    }
    void ClearCardStrip(const table::TableState&) override {
        platform::Surface& s = view_.Surface();
        const QRect strip(0, 0, s.Rect().width(), table::ToPixels(table::CardStripHeight) - 3);
        QPainter(&s.Image()).fillRect(strip, qRgb(192, 192, 192));
        s.MarkDirty(strip);
    }
    void DrawCard(int picture, int x, int y) override { render::DrawCard(view_.Surface(), picture, x, y); }
    void Present() override { view_.Present(); }

private:
    frame::CKavrelView& view_;
};

const int kBusyCursorId = 129;

} // namespace

// Watches the main window for the changes after which the whole table is painted again: a move,
// a resize, and the focus coming back (also when a message box or dialog over it closes).
class GameWindow::FrameWatcher final : public QObject {
public:
    explicit FrameWatcher(GameWindow& owner) : owner_(owner) {}
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate: owner_.OnWindowChanged(); break;
        default: break;
        }
        return false;
    }

private:
    GameWindow& owner_;
};

// Holds the replaceable drawing behind one reference the game keeps for its life.
class GameWindow::DrawingForwarder final : public rules::TableDrawing {
public:
    std::unique_ptr<rules::TableDrawing> target;
    std::unique_ptr<StepTrace> trace = StepTrace::FromEnvironment(); // none unless measuring
    int ClientWidth() const override { return target->ClientWidth(); }
    int ClientHeight() const override { return target->ClientHeight(); }
    void PrepareSurface(const table::TableState& t) override { target->PrepareSurface(t); }
    void DrawTable(const table::TableState& t) override { target->DrawTable(t); }
    void DrawSpots(const table::TableState& t) override { target->DrawSpots(t); }
    void DrawPockets(const table::TableState& t) override { target->DrawPockets(t); }
    void DrawBall(const table::TableState& t, int x, int y, int b) override {
        target->DrawBall(t, x, y, b);
        if (trace) trace->Record('D', b, t);
    }
    void EraseBall(const table::TableState& t, int x, int y) override {
        target->EraseBall(t, x, y);
        if (trace) trace->Record('E', -1, t);
    }
    void DrawPocketedBall(const table::TableState& t, int b, int p, int fx, int fy, int ax, int ay) override {
        target->DrawPocketedBall(t, b, p, fx, fy, ax, ay);
        if (trace) trace->Record('P', b, t);
    }
    void ClearCardStrip(const table::TableState& t) override { target->ClearCardStrip(t); }
    void DrawCard(int picture, int x, int y) override { target->DrawCard(picture, x, y); }
    void Present() override { target->Present(); }
};

GameWindow::GameWindow(AppSettings& settings, frame::CMainFrame& frame, const frame::FrameMetrics& metrics,
                       frame::CommandTable& commands, platform::MessageBoxes* boxes, std::unique_ptr<SoundSystem> sound)
    : GameWindow(settings, frame, metrics, commands, boxes, std::move(sound), nullptr) {}

GameWindow::GameWindow(AppSettings& settings, frame::CMainFrame& frame, const frame::FrameMetrics& metrics,
                       frame::CommandTable& commands, platform::MessageBoxes& boxes, SoundSystem& sound)
    : GameWindow(settings, frame, metrics, commands, &boxes, nullptr, &sound) {}

GameWindow::GameWindow(AppSettings& settings, frame::CMainFrame& frame, const frame::FrameMetrics& metrics,
                       frame::CommandTable& commands, platform::MessageBoxes* boxes, std::unique_ptr<SoundSystem> owned,
                       SoundSystem* shared)
    : settings_(settings), frame_(frame), boxes_(boxes ? *boxes : qtBoxes_),
      ownedSound_(shared  ? nullptr
                  : owned ? std::move(owned)
                          : SoundSystem::CreateWithSdl(settings, clock_)),
      sound_(shared ? shared : ownedSound_.get()), dealer_(clock_), testDealer_(TestDealerFromEnvironment(dealer_)),
      cardDraw_(&frame), doc_(settings.UserLevel), drawing_(std::make_unique<DrawingForwarder>()) {
    frame::CKavrelView& view = frame.View();
    drawing_->target = std::make_unique<PlainViewDrawing>(view);
    game_ = std::make_unique<rules::Game>(rules::GameServices{clock_, boxes_, *this, *drawing_,
                                                              testDealer_ ? *testDealer_ : dealer_, cardDraw_, *this,
                                                              &frame.StatusBar()},
                                          settings_, &doc_);
    if (auto scatter = TestScatterFromEnvironment()) game_->scatterRandom = std::move(scatter);
    sound_->SetObjectBallPocketed([this] { return game_->table.Outcome.ObjectBallPocketed; });
    sound_->SetProgramDirectory([this] { return doc_.ProgramDirectory(); });
    // The application loads the table of its own sound system during start-up.
    if (ownedSound_) sound_->LoadSoundTable();
    sound_->PreloadWaves();

    table::TableGeometry& g = game_->table.Geometry;
    g.FrameWidth = metrics.FrameWidth;
    g.FrameHeight = metrics.FrameHeight;

    commands.Set(frame::kCmdNewGame, [this] { game_->OnNewGameCommand(); });
    commands.Set(frame::kCmdHelpTopic, [this] { doc_.OnHelpTopic(); });
    doc_.SetHelpOpener([](const std::string&, int context) { platform::help::OpenHelp(context); });
    // Clearing afterimages paints the whole table again at once, leaving only what stands now.
    commands.Set(frame::kCmdClearAfterimages, [this] {
        if (game_->Busy()) return;
        drawing_->PrepareSurface(game_->table);
        game_->DrawTable();
        drawing_->Present();
    });

    // The document's new game runs once before the view's first initial update; the first
    // paint then resets the match with the chosen ball size.
    game_->NewGame();
    // The table pictures, with the cloth colour of the program's directory, now current.
    auto viewDrawing = std::make_unique<render::ViewDrawing>(view.Surface(), &game_->view);
    aimHost_ = std::make_unique<input::GameAimHost>(*game_, *viewDrawing, view);
    mouse_ = std::make_unique<input::ViewMouse>(game_->table, *aimHost_);
    drawing_->target = std::move(viewDrawing);
    game_->InitialUpdate(view.width(), view.height(), platform::GetDialogBaseUnits().vertical);
    dialogs_ = std::make_unique<MatchDialogs>(settings_, *sound_, &frame, &view);
    view.SetHandler(this);
    watcher_ = std::make_unique<FrameWatcher>(*this);
    frame.installEventFilter(watcher_.get());
}

GameWindow::~GameWindow() {
    // The application's sound system outlives this window: it must not ask it anything more.
    sound_->SetObjectBallPocketed({});
    sound_->SetProgramDirectory({});
    frame_.removeEventFilter(watcher_.get());
    frame_.View().SetHandler(nullptr);
    mouse_.reset();
    aimHost_.reset();
    game_.reset();
}

void GameWindow::SetDrawing(std::unique_ptr<rules::TableDrawing> drawing) { drawing_->target = std::move(drawing); }

void GameWindow::OnPaintRequest(frame::CKavrelView&) {
    const bool nested = game_->Busy();
    game_->OnPaintRequest();
    if (!nested) mouse_->OnPaintReturned();
}

// Mouse input waits while a shot runs (the nested loops of its message boxes deliver it).
void GameWindow::OnLButtonDown(frame::CKavrelView&, QPoint p, Qt::KeyboardModifiers) {
    if (game_->Busy()) return;
    mouse_->OnLButtonDown(p);
}

void GameWindow::OnMouseMove(frame::CKavrelView&, QPoint p, Qt::MouseButtons) {
    if (!game_->Busy()) mouse_->OnMouseMove(p);
}

void GameWindow::OnLButtonUp(frame::CKavrelView&, QPoint p) {
    if (!game_->Busy()) mouse_->OnLButtonUp(p);
}

void GameWindow::OnRButtonDown(frame::CKavrelView&, QPoint p) {
    if (!game_->Busy()) mouse_->OnRButtonDown(p);
}

// The music follows its rules through a whole shot, its message boxes and dialogs included; only
// a busy wait holds the restart back (a media command there would nest into the wait's drawing),
// and the next tick tries again.
void GameWindow::OnTimer(frame::CKavrelView&, int timerId) {
    if (timerId == kMusicTimerId && !platform::IsWaiting()) sound_->RestartIfStopped();
}

// The whole table at the next paint; while a shot runs the paint waits for its end.
void GameWindow::OnWindowChanged() {
    if (!game_->Busy()) game_->cycle.RedrawTable = true;
    frame_.View().Invalidate();
}

void GameWindow::ResetViewFlags() {
    // Made before the mouse input exists: the first new game has nothing to reset.
    if (!mouse_) return;
    input::InputState& in = mouse_->State();
    if (in.Aiming) aimHost_->ReleaseCapture();
    in.Aiming = false;
    in.PushStage = 0;
    in.GuideActive = false;
    mouse_->RefreshCursor();
}

void GameWindow::OnViewMessage(frame::CKavrelView&, frame::ViewMessage message, long wParam, long lParam) {
    if (message == frame::ViewMessage::CardStripRepaint)
        game_->OnCardStripMessage();
    else if (!game_->Busy())
        mouse_->OnViewMessage(static_cast<int>(message), wParam, lParam);
}

void GameWindow::RefreshCursor() { mouse_->RefreshCursor(); }

input::InputState& GameWindow::MouseState() { return mouse_->State(); }

void GameWindow::ComputerTakeTurn() {
    computer::SearchContext search = computer::GameSearchContext(*game_, aimHost_->HeadLineX(), plannedDistance_);
    computer::InputTurnHost host(mouse_->Mouse(), mouse_->State(), *aimHost_, *game_);
    computer::ComputerTakeTurn(search, host);
}

void GameWindow::SetBusyCursor(bool busy) {
    if (!busy) {
        frame_.View().unsetCursor();
        return;
    }
    if (!busyCursor_) {
        const resources::CursorPicture c = resources::Cursor(kBusyCursorId);
        busyCursor_ = c.image.isNull() ? QCursor(Qt::WaitCursor)
                                       : QCursor(QPixmap::fromImage(c.image), c.hotSpot.x(), c.hotSpot.y());
    }
    frame_.View().setCursor(*busyCursor_);
}

void GameWindow::RepaintViews() { frame_.View().Invalidate(); }

void GameWindow::ShowWinner(int winner) { dialogs_->ShowWinner(winner); }
void GameWindow::ShowTurnPortrait() { dialogs_->ShowTurnPortrait(); }
void GameWindow::HideTurnPortrait() { dialogs_->HideTurnPortrait(); }

// Through the game's own audio output: the window system's bell is muted on most desktops, and
// the beep is how two players hear that the turn has changed.
void GameWindow::Beep() { sound_->Audio().Beep(); }

void GameWindow::StartRepeatingTimer(int id, int periodMs) { frame_.View().SetTimer(id, periodMs); }

} // namespace app
