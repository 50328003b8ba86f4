// The option page: the speed slider's place and its notifications (keys, channel clicks, the
// dragged thumb), the cue and class buttons, and the table colour.
#include "sheet_fixture.h"

#include "app/dialogs/settings/table_colour.h"

#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleOptionSlider>
#include <QTest>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using sheettest::SheetTest;

class OptionPage : public SheetTest {
protected:
    // The base fixture's OptionPage is named in full because this class's own name hides it.
    app::CSliderCtrl& Slider() { return *SheetTest::OptionPage().Slider(); }
    // The middle of the thumb when it stands at `value`.
    QPoint ThumbAt(int value) {
        app::CSliderCtrl& s = Slider();
        // The option is filled as the slider would fill it, but with the thumb at value, so the
        // style in use says where that thumb is drawn.
        QStyleOptionSlider opt;
        opt.initFrom(&s);
        opt.orientation = Qt::Horizontal;
        opt.minimum = s.minimum();
        opt.maximum = s.maximum();
        opt.tickPosition = s.tickPosition();
        opt.tickInterval = s.tickInterval();
        opt.sliderPosition = value;
        opt.sliderValue = value;
        opt.subControls = QStyle::SC_All;
        return s.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &s).center();
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // Sent straight to the slider, so no window system or focus is involved.
        QMouseEvent e(type, at, Slider().mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&Slider(), &e);
    }
    // GameSpeed as the file holds it.
    std::string Speed() { return Option("GameSpeed"); }
};

TEST_F(OptionPage, TheSliderIsMadeInItsPlaceFromGameSpeed) {
    const std::string ini = "[Option]\r\nGameSpeed=6\r\nShotMode=2\r\n[User]\r\nUserLevel=3\r\n";
    // GameSpeed 6 places the thumb; ShotMode 2 and UserLevel 3 check radios 182 and 162.
    Put("dravonel.ini", ini);
    Open();
    app::CSliderCtrl& s = Slider();
    // A client of 369 x 172: left 369/5, top 172/8, width (369 - 73) * 3/5, height (172 - 21)/5.
    EXPECT_EQ(SheetTest::OptionPage().ClientSize(), QSize(369, 172));
    // The divisions truncate: 177.6 becomes 177 and 30.2 becomes 30.
    EXPECT_EQ(s.geometry(), QRect(73, 21, 177, 30));
    EXPECT_EQ(widgets::ControlId(&s), 11);
    EXPECT_EQ(s.minimum(), 0);
    EXPECT_EQ(s.maximum(), 9);
    EXPECT_EQ(s.GetPos(), 6);
    EXPECT_EQ(s.GetSelStart(), 0);
    // The selection runs from 0 to the thumb, so it follows the speed.
    EXPECT_EQ(s.GetSelEnd(), 6);
    EXPECT_EQ(s.singleStep(), 1);
    // Single step and page size are both 1, yet each key below moves two.
    EXPECT_EQ(s.GetPageSize(), 1);
    EXPECT_EQ(s.tickPosition(), QSlider::TicksAbove);
    EXPECT_TRUE(SheetTest::OptionPage().Control<QRadioButton>(182)->isChecked());
    EXPECT_TRUE(SheetTest::OptionPage().Control<QRadioButton>(162)->isChecked());
    EXPECT_EQ(Get("dravonel.ini"), ini); // showing writes nothing
}

TEST_F(OptionPage, AKeyMovesTheSliderTwoStepsAndTheEndsStayInRange) {
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    // Arrows and page keys move two steps, clamped to 0..9, as 8 to 9 and 1 to 0 show; Home and
    // End go to the ends.
    const Case cases[] = {
        {5, Qt::Key_Right, 7},    {5, Qt::Key_Down, 7},   {5, Qt::Key_Left, 3}, {5, Qt::Key_Up, 3},
        {5, Qt::Key_PageDown, 7}, {5, Qt::Key_PageUp, 3}, {5, Qt::Key_End, 9},  {5, Qt::Key_Home, 0},
        {8, Qt::Key_Right, 9},    {1, Qt::Key_Left, 0},   {9, Qt::Key_End, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << std::hex << c.key);
        Ini("GameSpeed=" + std::to_string(c.from) + "\r\n");
        Open();
        QTest::keyPress(&Slider(), c.key);
        // Position, value, selection end, file and settings all follow a single key press.
        EXPECT_EQ(Slider().GetPos(), c.to);
        EXPECT_EQ(Slider().value(), c.to);
        EXPECT_EQ(Slider().GetSelEnd(), c.to);
        EXPECT_EQ(Speed(), std::to_string(c.to));
        EXPECT_EQ(settings.GameSpeed, c.to);
        // The release ends the tracking: it moves nothing and writes the same speed again.
        app::WriteString("Option", "GameSpeed", "x");
        QTest::keyRelease(&Slider(), c.key);
        EXPECT_EQ(Slider().GetPos(), c.to);
        EXPECT_EQ(Speed(), std::to_string(c.to));
    }
}

TEST_F(OptionPage, DraggingTheThumbWritesGameSpeedAtEveryStepAndEndsWhereItIsLetGo) {
    Ini("GameSpeed=5\r\n");
    Open();
    // Each move is the grip point plus the pixel offset between two thumb positions, so the drag
    // keeps the same hold on the thumb.
    const QPoint grip = ThumbAt(5);
    Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(Slider().isSliderDown());
    for (int value = 6; value <= 9; ++value) {
        Mouse(QEvent::MouseMove, grip + (ThumbAt(value) - ThumbAt(5)), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(Slider().GetPos(), value);
        // The speed is written at each value while the thumb is still held, not only at release.
        EXPECT_EQ(Speed(), std::to_string(value)) << "written at the move to " << value;
        EXPECT_EQ(Slider().GetSelEnd(), value);
    }
    // Dragged on past the end, the thumb stays at 9.
    Mouse(QEvent::MouseMove, grip + (ThumbAt(9) - ThumbAt(5)) + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, grip + (ThumbAt(9) - ThumbAt(5)) + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Slider().GetPos(), 9);
    EXPECT_EQ(Speed(), std::to_string(9));
    EXPECT_EQ(settings.GameSpeed, 9);

    // End at 9 moves nothing and leaves 9 in the file.
    QTest::keyClick(&Slider(), Qt::Key_End);
    EXPECT_EQ(Slider().GetPos(), 9);
    EXPECT_EQ(Speed(), std::to_string(9));
}

TEST_F(OptionPage, AClickOnTheChannelMovesTwoStepsTowardIt) {
    struct Case {
        int from;
        int toward;
        int to;
    };
    // A click where the thumb would stand for 9, or for 0, moves it only two steps toward the
    // click: 5 to 7, or 5 to 3.
    for (const Case c : {Case{5, 9, 7}, Case{5, 0, 3}}) {
        SCOPED_TRACE(c.toward);
        Ini("GameSpeed=" + std::to_string(c.from) + "\r\n");
        Open();
        const QPoint at = ThumbAt(c.toward);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(Slider().GetPos(), c.to);
        EXPECT_EQ(Speed(), std::to_string(c.to));
    }
}

TEST_F(OptionPage, CueAndClassButtonsWriteTheirValues) {
    struct Case {
        int id;
        const char* section;
        const char* key;
        const char* value;
        // The AppSettings member the button sets, read through settings.*member.
        int app::AppSettings::*member;
        int want;
    };
    const Case cases[] = {
        {182, "Option", "ShotMode", "2", &app::AppSettings::ShotMode, 2},
        {181, "Option", "ShotMode", "1", &app::AppSettings::ShotMode, 1},
        {160, "User", "UserLevel", "1", &app::AppSettings::UserLevel, 1},
        {162, "User", "UserLevel", "3", &app::AppSettings::UserLevel, 3},
        {161, "User", "UserLevel", "2", &app::AppSettings::UserLevel, 2},
    };
    // One display serves every case, so each click also unchecks the button checked before it in
    // its group.
    Open();
    app::tabdialog4& page = SheetTest::OptionPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        page.Control<QRadioButton>(c.id)->click();
        EXPECT_EQ(Key(c.section, c.key), c.value);
        EXPECT_EQ(settings.*c.member, c.want);
        EXPECT_TRUE(page.Control<QRadioButton>(c.id)->isChecked());
        // Ids from 181 form the ShotMode group 181..182, the rest the UserLevel group 160..162.
        const int first = c.id >= 181 ? 181 : 160, last = c.id >= 181 ? 182 : 162;
        for (int other = first; other <= last; ++other) {
            if (other != c.id) {
                EXPECT_FALSE(page.Control<QRadioButton>(other)->isChecked()) << other;
            }
        }
    }
    // Option gives "(none)" for a key absent from the Option section: UserLevel went to User
    // alone.
    EXPECT_EQ(Option("UserLevel"), "(none)"); // section User only
}

class TableColour : public OptionPage {
protected:
    // The chooser answers with the fixture's chosen colour; with chosen reset it answers as
    // cancelled.
    void Choose() { SheetTest::OptionPage().Control<QPushButton>(app::kTableColourButton)->click(); }
};

TEST_F(TableColour, TheChosenColourIsWrittenOverTheStartOfColorDef) {
    struct Case {
        const char* name;
        std::string before;
        QColor colour;
        std::string after;
    };
    const Case cases[] = {
        {"nine characters", "  0128 64", QColor(255, 0, 7), "255  0  7"},
        {"a longer file keeps its tenth byte on", "  0128 64\r\nmore", QColor(0, 128, 64), "  0128 64\r\nmore"},
        {"longer, changed", "  0128 64XYZ", QColor(255, 0, 7), "255  0  7XYZ"},
        {"a short file grows to nine", "1", QColor(10, 200, 3), " 10200  3"},
    };
    // Each colour is written as three right-aligned three-character fields over the first nine
    // bytes: 10, 200, 3 gives " 10200  3", and the bytes after the ninth stay.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put("color.def", c.before);
        chosen = c.colour;
        Choose();
        EXPECT_EQ(Get("color.def"), c.after);
    }
    // No case raised a message box.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TableColour, TheChooserStartsAtTheClothAndCancelWritesNothing) {
    Put("color.def", " 12 34 56");
    Open();
    chosen.reset();
    Choose();
    // The chooser opens at the colour read from the first nine bytes as " 12", " 34" and " 56".
    EXPECT_EQ(chooserStart, QColor(12, 34, 56));
    EXPECT_EQ(Get("color.def"), " 12 34 56");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TableColour, AMissingOrUnwritableColorDefIsReportedAndNothingIsWritten) {
    Open();
    chosen = QColor(255, 0, 7);
    Choose();
    // A missing file is reported, not created.
    EXPECT_FALSE(FileExists("color.def"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, app::ColourWriteMessage(app::ColourWrite::Missing, (dir / "color.def").string()));
    EXPECT_EQ(boxes.shown[0].type, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes.shown[0].caption, "Velkaro Ver1.20");

    // A name that cannot be opened for writing (a directory here, as root may write any file).
    std::filesystem::create_directory(dir / "color.def");
    Choose();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              app::ColourWriteMessage(app::ColourWrite::NotWritable, (dir / "color.def").string()));
    // The directory stays empty: nothing was written inside it.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "color.def"));
}

TEST_F(TableColour, AReadOnlyColorDefIsLeftAsItWas) {
    // Root may write a read-only file, so the test would prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes a read-only file";
    Put("color.def", "  0128 64");
    chmod((dir / "color.def").c_str(), 0444);
    Open();
    chosen = QColor(255, 0, 7);
    Choose();
    // Mode 0444 keeps the file as it was, and NotWritable is reported.
    EXPECT_EQ(Get("color.def"), "  0128 64");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              app::ColourWriteMessage(app::ColourWrite::NotWritable, (dir / "color.def").string()));
}

TEST_F(TableColour, TheFileNameMatchesWithoutRegardToCase) {
    Put("COLOR.DEF", "  0128 64");
    Open();
    chosen = QColor(1, 2, 3);
    Choose();
    // The file is found whatever the case of its name and written under that name; no lower-case
    // file is made.
    EXPECT_EQ(Get("COLOR.DEF"), "  1  2  3");
    EXPECT_FALSE(FileExists("color.def"));
}

} // namespace
