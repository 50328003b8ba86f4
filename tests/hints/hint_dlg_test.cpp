// The hint dialog on the offscreen platform: how each way of closing it treats StartUp and
// FilePos, the missing file, and the bulb band it paints.
#include "app/dialogs/hint_dlg.h"
#include "app/settings.h"

#include "tests/settings/config_dir.h"
#include "widgets/control_id.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Hints on lines 1, 3 and 4; line 2 is a comment.
const std::string kTips = "first hint\r\n;comment\r\nsecond hint\r\nthird hint\r\n";

// A bulb with a mark in its far corner, so a stretched or shifted picture shows.
QImage FakeBulb(int) {
    QImage bulb(32, 40, QImage::Format_RGB32);
    bulb.fill(QColor(250, 200, 0));
    bulb.setPixel(31, 39, qRgb(0, 0, 255));
    return bulb;
}

class HintDlgTest : public ConfigDirTest {
protected:
    std::string TipsPath() const { return (dir / "tips.txt").string(); }
    std::string Key(const char* key) { return app::ReadString("Tip", key, "<none>", 256); }
    app::ProfileHintSettings tips;
};

TEST_F(HintDlgTest, OnlyTheCloseButtonWritesStartUpAndEveryWayWritesFilePos) {
    struct Case {
        const char* name;
        bool untick;
        std::function<void(app::CHintDlg&)> close;
        const char* startUp; // what StartUp holds afterwards
        int answer;
    };
    const Case cases[] = {
        {"close button, ticked", false, [](app::CHintDlg& d) { d.Control<QPushButton>(1)->click(); }, "0",
         platform::IDOK},
        {"close button, unticked", true, [](app::CHintDlg& d) { d.Control<QPushButton>(1)->click(); }, "1",
         platform::IDOK},
        {"Enter, unticked", true, [](app::CHintDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, "1", platform::IDOK},
        {"Escape, unticked", true, [](app::CHintDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, "<none>",
         platform::IDCANCEL},
        {"close box, unticked", true, [](app::CHintDlg& d) { d.close(); }, "<none>", platform::IDCANCEL},
    };
    Put("tips.txt", kTips);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "dravonel.ini");
        {
            app::CHintDlg dlg(tips, TipsPath(), nullptr, nullptr, FakeBulb);
            EXPECT_TRUE(dlg.showAtStartup);
            EXPECT_EQ(dlg.hintText, "first hint\n");
            // One press of the next-hint button skips the comment line.
            QTimer::singleShot(0, &dlg, [&] {
                dlg.Control<QPushButton>(app::kHintNextButton)->click();
                EXPECT_EQ(dlg.Control<QLabel>(app::kHintText)->text(), "second hint\n");
                if (c.untick) dlg.Control<QCheckBox>(app::kHintShowAtStartup)->setChecked(false);
                c.close(dlg);
            });
            EXPECT_EQ(dlg.DoModal(), c.answer);
            EXPECT_EQ(Key("FilePos"), "<none>"); // not before the dialog object goes
        }
        EXPECT_EQ(Key("StartUp"), c.startUp);
        EXPECT_EQ(Key("FilePos"), std::to_string(kTips.find("third")));
    }
}

TEST_F(HintDlgTest, StartUpOneMeansNotShownYetTheFileStillMovesOn) {
    Put("dravonel.ini", "[Tip]\r\nStartUp=1\r\n");
    Put("tips.txt", kTips);
    {
        app::CHintDlg dlg(tips, TipsPath());
        EXPECT_FALSE(dlg.showAtStartup);
        EXPECT_FALSE(dlg.Control<QCheckBox>(app::kHintShowAtStartup)->isChecked());
    }
    EXPECT_EQ(Key("FilePos"), std::to_string(kTips.find(";")));
}

TEST_F(HintDlgTest, AMissingFileSaysSoAndOffersNoNextHint) {
    Put("dravonel.ini", "[Tip]\r\nFilePos=12\r\nTimeStamp=old\r\n");
    {
        app::CHintDlg dlg(tips, TipsPath());
        EXPECT_EQ(dlg.Control<QLabel>(app::kHintText)->text(), QString::fromUtf8("ヒントファイルは存在しておりません"));
        EXPECT_FALSE(dlg.Control(app::kHintNextButton)->isEnabled());
    }
    EXPECT_EQ(Key("FilePos"), "12");
    EXPECT_EQ(Key("TimeStamp"), "old");
}

TEST_F(HintDlgTest, TheBandShowsTheBulbAtItsOwnSizeAndTheHeadingCentredBesideIt) {
    Put("tips.txt", kTips);
    app::CHintDlg dlg(tips, TipsPath(), nullptr, nullptr, FakeBulb);
    dlg.show();
    QWidget* area = dlg.Control(app::kHintPictureArea);
    const QImage band = area->grab().toImage();
    ASSERT_GE(band.height(), 40);
    EXPECT_EQ(band.pixel(0, 0), qRgb(250, 200, 0));
    EXPECT_EQ(band.pixel(31, 39), qRgb(0, 0, 255));
    EXPECT_EQ(band.pixel(32, 39), qRgb(255, 255, 255));
    if (band.height() > 40) {
        EXPECT_EQ(band.pixel(0, 40), qRgb(255, 255, 255));
    }

    // The heading's dark pixels lie right of the bulb, their middle at the middle of its height.
    int top = band.height(), bottom = -1, left = band.width();
    for (int y = 0; y < band.height(); ++y)
        for (int x = 32; x < band.width(); ++x)
            if (qGray(band.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
    ASSERT_GE(bottom, 0) << "no heading drawn";
    EXPECT_LT(left, 40);
    EXPECT_NEAR((top + bottom) / 2.0, 19.5, 3.0);
    // The hint sits on white.
    EXPECT_EQ(dlg.Control<QLabel>(app::kHintText)->grab().toImage().pixel(2, 2), qRgb(255, 255, 255));
}

} // namespace
