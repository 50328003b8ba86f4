// The game in the real main frame: a two-player game starts at the first paint, a stroke fired
// through the game passes the turn with a beep, the menu's new game gives it back to player 1, and
// the window's own events (focus, moves, the busy cursor, the music timer) reach the game.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMoveEvent>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/game_window.h"
#include "frame/command_ids.h"
#include "frame/command_table.h"
#include "frame/main_frame.h"
#include "frame/status_bar.h"
#include "input/input_state.h"
#include "platform/cursor.h"
#include "platform/wait_state.h"
#include "rules/messages.h"

namespace {

// Message boxes that answer at once and run `onShow` while the box would be up.
struct CallbackBoxes final : platform::MessageBoxes {
    using MessageBoxes::Show;
    int Show(const std::string& text, unsigned type, const std::string&) override {
        shown.push_back(text);
        if (onShow) onShow();
        return (type & 0xF) == platform::MB_YESNO ? platform::IDYES : platform::IDOK;
    }
    std::vector<std::string> shown;
    std::function<void()> onShow;
};

struct CountingAudio final : platform::AudioSink {
    void StopWave() override {}
    bool PlayWave(const std::string&) override { return true; }
    void Tone(uint32_t, int32_t) override {}
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// The play tune has always just stopped; every command is kept.
struct StoppedMusic final : platform::MediaControl {
    int Send(const std::string& command, std::string* answer, int) override {
        commands.push_back(command);
        if (answer) *answer = command == "status xx mode" ? "stopped" : "";
        return platform::kMediaOk;
    }
    std::vector<std::string> commands;
};

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("velkaro-game-window-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        setenv("VELKARO_CONFIG_DIR", dir.c_str(), 1);
        settings.VsComputer = 0;
        settings.Music = false;
        settings.ProMode = false;
        ASSERT_EQ(mainFrame.Create(metrics), 0);
    }
    void TearDown() override {
        window.reset();
        unsetenv("VELKARO_CONFIG_DIR");
        std::filesystem::remove_all(dir);
    }
    // Makes the game and waits for its first paint, which starts the match.
    void Start() {
        auto a = std::make_unique<CountingAudio>();
        auto m = std::make_unique<StoppedMusic>();
        audio = a.get();
        media = m.get();
        window = std::make_unique<app::GameWindow>(
            settings, mainFrame, metrics, commands, &boxes,
            std::make_unique<app::SoundSystem>(settings, clock, std::move(a), std::move(m)));
        view().Invalidate(); // a second game on the same frame has no first showing to wait for
        for (int i = 0; i < 100 && game().cycle.RestartPending; ++i) QTest::qWait(20);
        ASSERT_FALSE(game().cycle.RestartPending);
        QTest::qWait(50);
    }
    rules::Game& game() { return window->Game(); }
    frame::CKavrelView& view() { return mainFrame.View(); }
    QPoint CuePixel() {
        const int r = game().table.Geometry.BallRadius;
        const table::Point b = game().table.Document.BallPos[0];
        return {(b.x + r) / 10, (b.y + r) / 10};
    }
    // A soft stroke straight at the left cushion touches no ball and passes the turn.
    void Miss() {
        const int r = game().table.Geometry.BallRadius;
        const table::Point cue = game().table.Document.BallPos[0];
        game().FireStroke(15, {cue.x + r + 400, cue.y + r});
    }

    std::filesystem::path dir;
    rules::AppSettings settings;
    frame::CommandTable commands;
    frame::FrameMetrics metrics;
    frame::CMainFrame mainFrame{commands};
    CallbackBoxes boxes;
    platform::SystemClock clock;
    CountingAudio* audio = nullptr;
    StoppedMusic* media = nullptr;
    std::unique_ptr<app::GameWindow> window;
};

TEST_F(GameWindowTest, ATwoPlayerGameStartsAndAStrokeSwitchesThePlayerWithABeep) {
    Start();
    frame::CStatusBar& bar = mainFrame.StatusBar();
    EXPECT_EQ(bar.PaneText(5), QString::fromUtf8("現在のプレーヤーは Player1 です"));
    EXPECT_EQ(bar.PaneText(3), QString::fromUtf8("☆<Player1>"));
    EXPECT_EQ(game().cards.hands[1].count, 5);
    EXPECT_GT(game().table.Geometry.BallDiameter, 0);
    EXPECT_EQ(game().table.Document.BallPos[0], game().table.Shot.CueBallTrack);

    Miss();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], rules::kNoContactMessage);
    EXPECT_EQ(game().table.CurrentPlayer, 2);
    EXPECT_EQ(bar.PaneText(5), QString::fromUtf8("現在のプレーヤーは Player2 です"));
    // The turn change is heard through the game's own audio output, not the window system's bell.
    EXPECT_EQ(audio->beeps, 1);

    // The menu's new game: player 1 again, and the status bar says so.
    EXPECT_TRUE(commands.Dispatch(frame::kCmdNewGame));
    EXPECT_EQ(game().table.CurrentPlayer, 1);
    EXPECT_TRUE(game().table.Shot.BreakShot);
    EXPECT_EQ(bar.PaneText(5), QString::fromUtf8("現在のプレーヤーは Player1 です"));
    EXPECT_TRUE(commands.Has(frame::kCmdHelpTopic));
}

TEST_F(GameWindowTest, FocusOrAMovePaintsTheWholeTableAndEndsAPushStroke) {
    settings.ShotMode = 2;
    Start();
    const QRect tableArea(0, table::CardStripHeight / 10, view().width(),
                          view().height() - table::CardStripHeight / 10);
    struct Case {
        const char* what;
        QEvent::Type type;
    };
    const Case cases[] = {{"focus", QEvent::WindowActivate}, {"move", QEvent::Move}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage clean = view().Surface().Image().copy(tableArea);
        {
            // A stray exclusive-or mark left on the cloth, and a push stroke under way.
            QPainter p(&view().Surface().Image());
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.fillRect(QRect(tableArea.center(), QSize(30, 8)), Qt::white);
        }
        window->MouseState().PushStage = 2;
        ASSERT_NE(view().Surface().Image().copy(tableArea), clean);

        if (c.type == QEvent::Move) {
            QMoveEvent move(mainFrame.pos() + QPoint(1, 1), mainFrame.pos());
            QCoreApplication::sendEvent(&mainFrame, &move);
        } else {
            QEvent activate(c.type);
            QCoreApplication::sendEvent(&mainFrame, &activate);
        }
        QTest::qWait(100);
        EXPECT_TRUE(view().Surface().Image().copy(tableArea) == clean) << "the mark stays";
        EXPECT_EQ(window->MouseState().PushStage, 0);
    }
}

TEST_F(GameWindowTest, BallsRollUnderTheHourglassCursor) {
    Start();
    window->SetBusyCursor(true);
    EXPECT_EQ(view().cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(view().cursor().hotSpot(), QPoint(15, 16));
    EXPECT_FALSE(view().cursor().pixmap().isNull());
    window->SetBusyCursor(false);
    EXPECT_NE(view().cursor().shape(), Qt::BitmapCursor);
}

TEST_F(GameWindowTest, TheMusicTimerRestartsTheTuneInAShotsMessageBoxButNotInABusyWait) {
    settings.Music = true;
    Start();
    struct IdleTicks final : platform::Clock {
        uint32_t now = 0;
        std::function<void()> idle;
        uint32_t Ticks() override { return now; }
        void Idle(uint32_t until) override {
            idle();
            now = until;
        }
    };
    int playsInBox = -1, playsInWait = -1;
    const auto plays = [this] {
        return int(std::count(media->commands.begin(), media->commands.end(), "play xx from 0"));
    };
    boxes.onShow = [&] {
        ASSERT_TRUE(game().Busy());
        const int before = plays();
        window->OnTimer(view(), app::kMusicTimerId);
        playsInBox = plays() - before;
        IdleTicks waitClock;
        waitClock.idle = [&] {
            const int inWait = plays();
            window->OnTimer(view(), app::kMusicTimerId);
            playsInWait = plays() - inWait;
        };
        platform::Delay(waitClock, 5);
    };
    Miss();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(playsInBox, 1);
    EXPECT_EQ(playsInWait, 0);
}

TEST_F(GameWindowTest, ANewGameFromTheMenuEndsAimingAndAPushInProgress) {
    struct Case {
        int shotMode;
        bool release;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.shotMode);
        window.reset();
        settings.ShotMode = c.shotMode;
        Start();
        game().view.PlacementState = 2; // the cue ball is down
        const QPoint far = CuePixel() + QPoint(80, 0);
        QTest::mousePress(&view(), Qt::LeftButton, {}, far);
        QTest::mouseMove(&view(), far + QPoint(0, 1));
        if (c.release) QTest::mouseRelease(&view(), Qt::LeftButton, {}, far + QPoint(0, 1));
        const input::InputState& in = window->MouseState();
        ASSERT_TRUE(in.Aiming || in.PushStage == 1);
        ASSERT_TRUE(in.GuideActive);

        // The menu's accelerator while the mouse aims.
        EXPECT_TRUE(commands.Dispatch(frame::kCmdNewGame));
        QTest::qWait(50);
        EXPECT_FALSE(in.Aiming);
        EXPECT_EQ(in.PushStage, 0);
        EXPECT_FALSE(in.GuideActive);
        EXPECT_EQ(platform::GetCapture(), nullptr);
        // The new game starts with the cue ball to place: the next press places it.
        EXPECT_EQ(game().view.PlacementState, 1);
        if (!c.release) QTest::mouseRelease(&view(), Qt::LeftButton, {}, far);
        EXPECT_EQ(game().table.Document.StrokeCount, 0);
    }
}

} // namespace

// With $VELKARO_TRACE_STEPS set, every ball the shot draws is written down with its time and the
// number of balls moving, in the order drawn, ending with the table at rest.
TEST_F(GameWindowTest, TheStepTraceListsEveryDrawnStepUntilTheTableRests) {
    const std::filesystem::path path = dir / "steps.txt";
    setenv("VELKARO_TRACE_STEPS", path.c_str(), 1);
    Start();
    unsetenv("VELKARO_TRACE_STEPS");
    Miss();

    std::ifstream in(path);
    long long lastNs = 0;
    int cueSteps = 0, erasures = 0, lastMoving = -1;
    std::string kind;
    long long ns = 0;
    int ball = 0, moving = 0;
    while (in >> ns >> kind >> ball >> moving) {
        EXPECT_GE(ns, lastNs) << "lines in the order drawn";
        lastNs = ns;
        cueSteps += kind == "D" && ball == 0 && moving > 0;
        erasures += kind == "E";
        EXPECT_TRUE(kind == "D" || kind == "E" || kind == "P") << kind;
        EXPECT_EQ(kind == "E", ball == -1);
        lastMoving = moving;
    }
    EXPECT_GT(cueSteps, 5);
    EXPECT_GE(erasures, cueSteps);
    EXPECT_EQ(lastMoving, 0) << "the last step leaves the table at rest";
}
