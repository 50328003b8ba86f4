// The opponent dialog: the first display, the check box and the radio buttons, each write made
// when the control changes and the message when the computer is off.
#include "app/dialogs/opponent_dlg.h"
#include "dialog_fixture.h"
#include "platform/message_box.h"
#include "platform/profile.h"

#include <gtest/gtest.h>

namespace {

using dialogstest::DialogTest;

// Records each box together with the ComputerName the file held when it showed.
struct WatchingBoxes final : platform::MessageBoxes {
    using platform::MessageBoxes::Show;
    // The box reads ComputerName back from dravonel.ini while it is showing, with 0 when the key
    // is absent. A test can then tell whether the radio button's write reached the file before the
    // warning appeared. Every box answers IDOK.
    int Show(const std::string& text, unsigned type, const std::string& caption) override {
        shown.push_back({text, type, caption, platform::ProfileReadInt("dravonel.ini", "Option", "ComputerName", 0)});
        return platform::IDOK;
    }
    struct Shown {
        std::string text;
        unsigned type;
        std::string caption;
        // The ComputerName value in the file at the moment the box showed. The radio test expects
        // the newly clicked value here, for example 3 after clicking 119.
        int computerNameThen;
    };
    std::vector<Shown> shown;
};

class OpponentDialog : public DialogTest {
protected:
    // Each call builds a new dialog, which reads dravonel.ini as it stands. An Ini() call made
    // before Open therefore decides the first display.
    std::unique_ptr<app::COpponentDlg> Open() {
        return std::make_unique<app::COpponentDlg>(settings, boxes, &owner, pictures);
    }
    // Returns the id of the first checked radio button in the range, or 0 when none is checked.
    // With ComputerName=7 no button matches, so the result is 0.
    static int Checked(const app::COpponentDlg& d) {
        for (int id = app::kOpponentFirstRadio; id <= app::kOpponentLastRadio; ++id)
            if (d.Control<QRadioButton>(id)->isChecked()) return id;
        return 0;
    }
    static QString Opponent(const app::COpponentDlg& d) { return d.Control<QLineEdit>(app::kOpponentText)->text(); }
    static bool Shown(const app::COpponentDlg& d, int id) { return !d.Control(id)->isHidden(); }
    // The default is -99, so a key that was never written is not mistaken for a written 0.
    int Key(const char* key) { return platform::ProfileReadInt("dravonel.ini", "Option", key, -99); }
    WatchingBoxes boxes;
};

TEST_F(OpponentDialog, FirstDisplayFollowsComputerAndComputerName) {
    struct Case {
        const char* ini;
        int vs;
        int radio;
        const char* text;
    };
    const Case cases[] = {
        {"", 1, 118, "現在の対戦相手は「Miss 夏蓮」"}, // both defaults
        {"Computer=1\r\nComputerName=1\r\n", 1, 117, "現在の対戦相手は「閃光の達人」"},
        {"Computer=1\r\nComputerName=3\r\n", 1, 119, "現在の対戦相手は「希望の星」"},
        {"Computer=1\r\nComputerName=7\r\n", 1, 0, "現在の対戦相手は「希望の星」"}, // no radio button
        {"Computer=0\r\nComputerName=1\r\n", 0, 0, ""},                             // text and frame hidden
        {"Computer=5\r\n", 5, 118, "現在の対戦相手は「Miss 夏蓮」"},                // nonzero counts as on
    };
    for (const Case& c : cases) {
        Ini(c.ini);
        // VsComputer is set to 42 first. The checks below can then only pass if the dialog
        // replaced it with the file's Computer value (1 when absent, 5 kept as 5).
        settings.VsComputer = 42;
        auto d = Open();
        SCOPED_TRACE(c.ini);
        EXPECT_EQ(settings.VsComputer, c.vs);
        EXPECT_EQ(d->m_computer, c.vs);
        EXPECT_EQ(d->Control<QCheckBox>(app::kOpponentComputerCheck)->isChecked(), c.vs != 0);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("対戦設定"));
        // The radio id is 116 plus ComputerName: 1 gives 117, and the absent default gives 118.
        EXPECT_EQ(Checked(*d), c.radio);
        EXPECT_EQ(Opponent(*d), QString::fromUtf8(c.text));
        EXPECT_EQ(Shown(*d, app::kOpponentText), c.vs != 0);
        EXPECT_EQ(Shown(*d, app::kOpponentGroup), c.vs != 0);
        // The portrait pictures are loaded in every case, including the case where the computer is
        // off.
        for (int id : app::kOpponentPictures) EXPECT_FALSE(d->Control<widgets::CPictureButton>(id)->Picture().isNull());
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(OpponentDialog, TheCheckBoxWritesComputerAndShowsOrHidesTheOpponent) {
    Ini("Computer=1\r\nComputerName=3\r\n");
    auto d = Open();
    QCheckBox* box = d->Control<QCheckBox>(app::kOpponentComputerCheck);

    // Unchecking writes Computer=0 to the file, the settings and m_computer at once. It hides the
    // text and its frame but leaves the radio buttons enabled.
    box->click(); // off
    EXPECT_EQ(Key("Computer"), 0);
    EXPECT_EQ(settings.VsComputer, 0);
    EXPECT_EQ(d->m_computer, 0);
    EXPECT_FALSE(Shown(*d, app::kOpponentText));
    EXPECT_FALSE(Shown(*d, app::kOpponentGroup));
    for (int id = app::kOpponentFirstRadio; id <= app::kOpponentLastRadio; ++id)
        EXPECT_TRUE(d->Control(id)->isEnabled());

    // ComputerName is changed in the file behind the open dialog. Checking the box again re-reads
    // it, so 117 becomes checked. The opponent text still names the opponent from ComputerName=3,
    // read at opening.
    platform::ProfileWriteString("dravonel.ini", "Option", "ComputerName", "1");
    box->click(); // on again: the radio button from the file, the text left as it was
    EXPECT_EQ(Key("Computer"), 1);
    EXPECT_EQ(settings.VsComputer, 1);
    EXPECT_EQ(Checked(*d), 117);
    EXPECT_EQ(Opponent(*d), QString::fromUtf8("現在の対戦相手は「希望の星」"));
    EXPECT_TRUE(Shown(*d, app::kOpponentText));
    EXPECT_TRUE(Shown(*d, app::kOpponentGroup));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OpponentDialog, ARadioButtonWritesComputerNameFirstAndWarnsWhenTheComputerIsOff) {
    struct Case {
        const char* ini;
        int click;
        bool warned;
        const char* text;
    };
    const Case cases[] = {
        {"Computer=1\r\nComputerName=2\r\n", 117, false, "現在の対戦相手は「閃光の達人」"},
        {"Computer=1\r\nComputerName=7\r\n", 119, false, "現在の対戦相手は「希望の星」"},
        {"Computer=0\r\nComputerName=2\r\n", 119, true, ""},
        {"Computer=0\r\nComputerName=1\r\n", 118, true, ""},
    };
    for (const Case& c : cases) {
        Ini(c.ini);
        // The boxes are a fixture member that outlives each dialog, so earlier cases' warnings
        // must be cleared.
        boxes.shown.clear();
        auto d = Open();
        SCOPED_TRACE(c.click);
        d->Control<QRadioButton>(c.click)->click();
        // The clicked id minus 116 is written, so 119 stores 3. This holds even when the computer
        // is off and the click is warned about.
        EXPECT_EQ(Key("ComputerName"), c.click - 116);
        EXPECT_EQ(Checked(*d), c.click);
        EXPECT_EQ(Opponent(*d), QString::fromUtf8(c.text));
        // ASSERT stops the case before shown[0] would be read from an empty list.
        ASSERT_EQ(boxes.shown.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(boxes.shown[0].text,
                      "コンピュータと対戦するように設定されていません\n私を対戦相手として選択できません\n"
                      "右上のコンピュータと対戦するをチェックしてください");
            EXPECT_EQ(boxes.shown[0].type, platform::MB_OK | platform::MB_ICONEXCLAMATION);
            EXPECT_EQ(boxes.shown[0].caption, platform::kGameCaption);
            // Seeing the new value here shows ComputerName was written before the message box
            // appeared.
            EXPECT_EQ(boxes.shown[0].computerNameThen, c.click - 116);
        }
    }
    // Clicking the checked radio button again keeps it checked.
    Ini("Computer=1\r\nComputerName=1\r\n");
    auto d = Open();
    // ComputerName=1 already checks 117, so this click hits the checked button.
    d->Control<QRadioButton>(117)->click();
    EXPECT_EQ(Checked(*d), 117);
}

TEST_F(OpponentDialog, EveryTextIsWholeAndNothingOverlaps) {
    for (const char* name : {"1", "2", "3"}) {
        Ini(std::string("Computer=1\r\nComputerName=") + name + "\r\n");
        auto d = Open();
        EXPECT_EQ(dialogstest::LayoutFaults(*d), std::vector<std::string>{}) << name;
        EXPECT_EQ(d->font().family(), "IPAMincho");
        // The portraits stand above their radio buttons, left to right in the same order.
        for (int i = 0; i < 3; ++i) {
            const QRect picture = d->Control(app::kOpponentPictures[i])->geometry();
            const QRect radio = d->Control(117 + i)->geometry();
            EXPECT_LT(picture.bottom(), radio.top());
            // The spans overlap horizontally: the portrait's left edge lies before the radio's
            // right edge, and the radio's left edge lies before the portrait's right edge.
            EXPECT_TRUE(picture.left() < radio.right() && radio.left() < picture.right());
        }
    }
}

} // namespace
