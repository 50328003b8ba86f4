// The shot control bar on the offscreen platform: opening, slider, picture clicks, arrows, closing.
#include "input/input_state.h"
#include "input/shot_bar.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using table::Point;

// Counts only the touch sound in `ticks` and ignores every other effect. It counts aim-changed
// posts and keeps every nudge point in order.
struct RecordingBarHost final : input::ShotBarHost {
    int ticks = 0;
    int aimChanged = 0;
    std::vector<Point> nudges;
    void PlayEffect(table::SoundEvent e) override { ticks += e == table::IDSOUND_TOUCH; }
    void PostAimChanged() override { ++aimChanged; }
    void PostAimNudged(Point p) override { nudges.push_back(p); }
};

class ShotBarTest : public ::testing::Test {
protected:
    // The parent window is shown and exposed before any bar opens, so each bar has a visible
    // parent to lay itself over.
    void SetUp() override {
        t.Geometry.FrameWidth = 6400;
        t.Shot.SpinKind = 3;
        t.Shot.SideSpin = 0;
        t.Shot.AimPoint = {1500, 2500};
        t.PlayerSettings[1] = {3, 0, 70};
        window.resize(640, 480);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Each call builds a new dialog, and the unique_ptr drops the one before it. Prepare runs
    // before show, and the final processEvents lets queued work, such as the first paint of the
    // power figure, happen before the test checks it.
    void Open() {
        bar = std::make_unique<input::CShotBarDlg>(t, power, host, &window);
        bar->Prepare();
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        QCoreApplication::processEvents();
    }
    // Clicks in the client widget's coordinates, the ones the layout functions use, so
    // PictureFor's points can be clicked directly.
    void ClickClient(int x, int y) { QTest::mouseClick(bar->Client(), Qt::LeftButton, {}, QPoint(x, y)); }
    std::string LabelText() const { return bar->Label()->text().toStdString(); }

    QWidget window;
    table::TableState t;
    // The dialog writes slider changes back into this int, which each test reads after the key or
    // click that moved it.
    int power = 70;
    RecordingBarHost host;
    std::unique_ptr<input::CShotBarDlg> bar;
};

// A 618 × 84 client gives H 82 and S 217, as in the layout tests. Power 70 puts the thumb and the
// selection end at step 28 of 0..40.
TEST_F(ShotBarTest, OpeningLaysTheBarOverTheStripWithTheThumbAtThePower) {
    Open();
    EXPECT_EQ(bar->size(), QSize(630, 96));
    EXPECT_EQ(bar->Client()->size(), QSize(618, 84));
    EXPECT_EQ(bar->Layout().H, 82);
    EXPECT_EQ(bar->Layout().S, 217);
    input::CPowerSlider* s = bar->Slider();
    EXPECT_EQ(s->minimum(), 0);
    EXPECT_EQ(s->maximum(), 40);
    EXPECT_EQ(s->value(), 28);
    EXPECT_EQ(s->SelectionEnd(), 28);
    EXPECT_EQ(s->tickPosition(), QSlider::TicksAbove);
    // The slider sits 2 from the left edge and 20 below the quit button's height, and it is one
    // and a half button heights tall.
    EXPECT_EQ(s->geometry(), QRect(2, bar->Button(input::kQuitButton)->height() + 20, 217,
                                   int(1.5 * bar->Button(input::kQuitButton)->height())));
    EXPECT_EQ(bar->PowerFigure(), "70% ");
    EXPECT_EQ(LabelText(), "無回転引き");
    EXPECT_EQ(bar->SpinMark(), input::SpinMarkFor(bar->Layout(), 3, 0));
    EXPECT_EQ(bar->Label()->x(), 82 + 320);
    const int afterLabel = bar->Label()->x() + bar->Label()->width();
    QPushButton* shot = bar->Button(input::kShotButton);
    EXPECT_EQ(shot->x(), afterLabel + 10);
    EXPECT_EQ(bar->Button(input::kQuitButton)->x(), afterLabel + shot->width() + 20);
    EXPECT_EQ(shot->text(), "ｼｮｯﾄ");
    EXPECT_TRUE(shot->isDefault());
    EXPECT_EQ(host.ticks, 1); // the power figure drawn once, with its tick
    EXPECT_FALSE(bar->TimerRunning());
}

TEST_F(ShotBarTest, ArrowKeysMoveFourStepsPageClicksSixAndADragSetsTheThumb) {
    Open();
    input::CPowerSlider* s = bar->Slider();
    s->setFocus();
    struct Case {
        Qt::Key key;
        int position;
    };
    // Right and Down go up 4 steps, Left and Up down 4, PageDown and PageUp 6, End and Home to the
    // ends: 28 → 32 → 36 → 32 → 28 → 34 → 28 → 40 → 0.
    const Case keys[] = {{Qt::Key_Right, 32},    {Qt::Key_Down, 36},   {Qt::Key_Left, 32}, {Qt::Key_Up, 28},
                         {Qt::Key_PageDown, 34}, {Qt::Key_PageUp, 28}, {Qt::Key_End, 40},  {Qt::Key_Home, 0}};
    for (const Case& c : keys) {
        QTest::keyClick(s, c.key);
        EXPECT_EQ(s->value(), c.position) << c.key;
        EXPECT_EQ(s->SelectionEnd(), c.position);
        // Each step sets the power through PowerFromPosition and saves it into player 1's settings
        // at once.
        EXPECT_EQ(power, input::PowerFromPosition(c.position));
        EXPECT_EQ(t.PlayerSettings[1].Power, power);
    }
    const int ticksBefore = host.ticks;
    // Redrawing the figure after the key presses plays the touch sound again.
    QCoreApplication::processEvents();
    EXPECT_GT(host.ticks, ticksBefore);

    // A click on the channel right of the thumb pages up: 6 steps.
    s->setValue(20);
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->ChannelRect().right() - 2, s->ChannelRect().center().y()));
    // 20 + 6 = 26 steps, and 26 × 2.5 = 65%.
    EXPECT_EQ(s->value(), 26);
    EXPECT_EQ(power, 65);

    // The drag releases at step 40, which sets power 100 at once; the figure only shows "100%"
    // after the events are processed.
    s->setSliderDown(true);
    s->setSliderPosition(40);
    s->setSliderDown(false);
    EXPECT_EQ(power, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->PowerFigure(), "100%");
}

TEST_F(ShotBarTest, PictureClicksPickTheSpinAndOnlyASideChangeTellsTheTable) {
    Open();
    const input::PictureGeometry g = input::PictureFor(bar->Layout());
    // Clicking the cross picks spin kind 2. The side spin stays 0, so nothing is posted to the
    // table.
    ClickClient(g.crossX, g.crossY);
    EXPECT_EQ(LabelText(), "無回転ｽﾄｯﾌﾟ");
    EXPECT_EQ(bar->SpinMark(), (input::BarPoint{g.crossX, g.crossY}));
    EXPECT_EQ(host.aimChanged, 0);
    EXPECT_EQ(t.PlayerSettings[1].SpinKind, 2);

    // (82 − 1) / 2 = 40, so rows a − 2..a + 2 are 38..42, the stop band.
    const int a = (82 - 1) / 2;
    struct Case {
        int x, y, spin, side, posts;
        const char* label;
    };
    const Case cases[] = {
        {g.crossX, a - 3, 1, 0, 0, "無回転押し"},  {g.crossX, a - 2, 2, 0, 0, "無回転ｽﾄｯﾌﾟ"},
        {g.crossX, a + 2, 2, 0, 0, "無回転ｽﾄｯﾌﾟ"}, {g.crossX, a + 3, 3, 0, 0, "無回転引き"},
        {g.crossX - 4, a + 3, 3, -1, 1, "左引き"}, {g.crossX + 4, a - 3, 1, 1, 2, "右押し"},
    };
    for (const Case& c : cases) {
        ClickClient(c.x, c.y);
        EXPECT_EQ(t.Shot.SpinKind, c.spin) << c.y;
        EXPECT_EQ(t.Shot.SideSpin, c.side);
        EXPECT_EQ(t.PlayerSettings[1].SideSpin, c.side);
        EXPECT_EQ(host.aimChanged, c.posts);
        EXPECT_EQ(LabelText(), c.label);
    }
    // Farther than 0.4 H from the picture's centre: nothing at all.
    t.PlayerSettings[1].SpinKind = 0;
    ClickClient(g.crossX + 34, g.crossY);
    EXPECT_EQ(t.PlayerSettings[1].SpinKind, 0);
    EXPECT_EQ(LabelText(), "右押し");
}

TEST_F(ShotBarTest, TheArrowsNudgeTheAimTenUnits) {
    Open();
    for (int id : {input::kNudgeLeft, input::kNudgeRight, input::kNudgeUp, input::kNudgeDown})
        QTest::mouseClick(bar->Button(id), Qt::LeftButton);
    // From (1500, 2500), left and right move x by 10, up adds 10 to y and down takes 10 from it;
    // the bar stays open.
    EXPECT_EQ(host.nudges, (std::vector<Point>{{1490, 2500}, {1510, 2500}, {1500, 2510}, {1500, 2490}}));
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(ShotBarTest, EveryWayOfClosingGivesItsResult) {
    struct Case {
        const char* how;
        int result;
        bool saves;
    };
    const Case cases[] = {
        {"shot", input::ShotBarShot, true},  {"enter", input::ShotBarShot, true},
        {"right", input::ShotBarShot, true}, {"escape", input::ShotBarEscape, false},
        {"quit", input::ShotBarQuit, false},
    };
    for (const Case& c : cases) {
        // Each case resets the settings, the power and SideSpinStep, then opens a new bar and
        // raises the power to 80 before closing.
        t.PlayerSettings[1] = {3, 0, 70};
        power = 70;
        t.Shot.SideSpinStep = 0.0f;
        Open();
        bar->Slider()->setFocus();
        QTest::keyClick(bar->Slider(), Qt::Key_Right); // power 80
        const std::string how = c.how;
        if (how == "shot") QTest::mouseClick(bar->Button(input::kShotButton), Qt::LeftButton);
        if (how == "enter") QTest::keyClick(bar.get(), Qt::Key_Return);
        if (how == "right") QTest::mouseClick(bar->Client(), Qt::RightButton, {}, QPoint(600, 70));
        if (how == "escape") QTest::keyClick(bar.get(), Qt::Key_Escape);
        if (how == "quit") QTest::mouseClick(bar->Button(input::kQuitButton), Qt::LeftButton);
        EXPECT_FALSE(bar->isVisible()) << c.how;
        EXPECT_EQ(bar->result(), c.result) << c.how;
        // Only the three ways that shoot write SideSpinStep; Escape and quit leave it at 0.
        EXPECT_EQ(t.Shot.SideSpinStep, c.saves ? 0.2617994f : 0.0f) << c.how;
        // Power was stored when the slider moved, so even Escape and quit keep 80.
        EXPECT_EQ(t.PlayerSettings[1].Power, 80) << c.how; // the slider wrote it already
    }
}

// A right release over the slider or any button is handled by that control, so the bar stays open
// and no nudge is sent. Over a label the bar takes it as a shot.
TEST_F(ShotBarTest, ARightReleaseOnAControlIsTheControlsAndDoesNotShoot) {
    Open();
    std::vector<QWidget*> controls{bar->Slider()};
    for (int id : {input::kNudgeUp, input::kNudgeDown, input::kNudgeLeft, input::kNudgeRight, input::kShotButton,
                   input::kQuitButton})
        controls.push_back(bar->Button(id));
    for (QWidget* control : controls) {
        QTest::mouseClick(control, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_TRUE(bar->isVisible()) << control->objectName().toStdString();
    }
    EXPECT_TRUE(host.nudges.empty());
    // Over a label the release is the bar's own.
    QTest::mouseClick(bar->Label(), Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->result(), input::ShotBarShot);
}

TEST_F(ShotBarTest, RunIsModalAndReturnsTheResult) {
    // The queued click runs inside Run's modal loop; by then `bar` has been assigned on the next
    // line.
    QTimer::singleShot(0, [this] { QTest::mouseClick(bar->Button(input::kQuitButton), Qt::LeftButton); });
    bar = std::make_unique<input::CShotBarDlg>(t, power, host, &window);
    EXPECT_EQ(bar->Run(), input::ShotBarQuit);
    // Reused: a second opening lays the bar out again with a new slider.
    power = 100;
    QTimer::singleShot(0, [this] { QTest::keyClick(bar.get(), Qt::Key_Escape); });
    // The second Run lays the bar out again from power 100, so the new slider starts at step 40.
    EXPECT_EQ(bar->Run(), input::ShotBarEscape);
    EXPECT_EQ(bar->Slider()->value(), 40);
}

// Player 1's turn starts no timer even with ComputerTurn set; player 2's does. At 1300 ms the bar
// is still open, and it closes with a shot within the next second. Player 2's power and side spin
// are left as they were.
TEST_F(ShotBarTest, OnTheComputersTurnTheBarShootsByItselfAfterOneAndAHalfSeconds) {
    t.ComputerTurn = true;
    t.CurrentPlayer = 1;
    Open();
    EXPECT_FALSE(bar->TimerRunning());
    bar->close();
    t.CurrentPlayer = 2;
    t.PlayerSettings[2] = {3, 1, 60};
    t.Shot.SideSpin = 1;
    power = 60;
    Open();
    EXPECT_TRUE(bar->TimerRunning());
    QTest::qWait(1300);
    EXPECT_TRUE(bar->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 1000);
    EXPECT_EQ(bar->result(), input::ShotBarShot);
    EXPECT_EQ(t.PlayerSettings[2].Power, 60);
    EXPECT_EQ(t.PlayerSettings[2].SideSpin, 1);
}

} // namespace
