// The winner dialog: the result line for the four cases, the remark from the winner's range, the
// portrait's place, and the fanfare's command strings.
#include "app/dialogs/string_table.h"
#include "app/dialogs/winner_dlg.h"
#include "dialog_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using dialogstest::DialogTest;

class WinnerDialog : public DialogTest {
protected:
    // The lambda is the dialog's time source in seconds. The remark test varies it to get
    // different remarks.
    std::unique_ptr<app::CWinnerDlg> Open(int winner, int64_t seconds = 1000) {
        return std::make_unique<app::CWinnerDlg>(winner, settings, *sound, &owner, pictures,
                                                 [seconds] { return seconds; });
    }
    static QString Label(const app::CWinnerDlg& d, int id) { return d.Control<QLabel>(id)->text(); }
};

TEST_F(WinnerDialog, TheResultLineNamesTheWinnerForTheKindOfMatch) {
    struct Case {
        int vs;
        int winner;
        const char* want;
    };
    const Case cases[] = {
        {1, 1, "あなたの勝ちです"},
        {1, 2, "私の勝ちです"},
        {0, 1, "Player 1の勝ちです"},
        {0, 2, "Player 2の勝ちです"},
    };
    for (const Case& c : cases) {
        settings.VsComputer = c.vs;
        auto d = Open(c.winner);
        // The result line says "you" or "I" only when VsComputer is set. Otherwise it names the
        // player by number.
        EXPECT_EQ(Label(*d, app::kWinnerResult), QString::fromUtf8(c.want)) << c.vs << " " << c.winner;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("勝利者"));
    }
}

TEST_F(WinnerDialog, TheRemarkComesFromTheWinnersRangeAndChangesWithTheTime) {
    struct Case {
        int winner;
        int first;
        int count;
    };
    // Winner 1 draws from ids 57347 to 57355 (9 strings). Winner 2, and the 0 case below, draw
    // from 57356 to 57373 (18 strings).
    const Case cases[] = {{1, 57347, 9}, {2, 57356, 18}, {0, 57356, 18}};
    for (const Case& c : cases) {
        std::set<QString> allowed, seen;
        for (int id = c.first; id < c.first + c.count; ++id) allowed.insert(QString::fromUtf8(app::LoadString(id)));
        // Forty consecutive seconds must each give an allowed remark. Together they must give more
        // than three different ones, so the choice has to follow the time.
        for (int64_t seconds = 1700000000; seconds < 1700000040; ++seconds) {
            const QString remark = Label(*Open(c.winner, seconds), app::kWinnerRemark);
            EXPECT_TRUE(allowed.count(remark)) << remark.toStdString();
            seen.insert(remark);
        }
        EXPECT_GT(seen.size(), 3u) << c.winner;
    }
    // The generator's number r picks 57347 + r mod 9 or 57356 + r mod 18.
    const int ids[][3] = {{1, 0, 57347},  {1, 8, 57355},     {1, 9, 57347},
                          {2, 17, 57373}, {2, 32767, 57363}, {7, 18, 57356}};
    // As a worked case, winner 2 with r=32767 gives 32767 mod 18 = 7, so 57363. Winner 7 takes the
    // 18-string range: 18 mod 18 = 0 gives 57356.
    for (const auto& i : ids) EXPECT_EQ(app::RemarkId(i[0], i[1]), i[2]);
}

TEST_F(WinnerDialog, ThePortraitOfComputerNameIsPlacedLeftOfTheCentre) {
    struct Case {
        int vs;
        const char* name;
        QSize picture;
    };
    const Case cases[] = {
        {1, "1", {96, 144}},
        {1, "2", {95, 152}},
        {0, "3", {95, 146}}, // two players: the portrait still shows
        {1, "7", {}},        // no portrait
    };
    for (const Case& c : cases) {
        Ini(std::string("ComputerName=") + c.name + "\r\n");
        settings.VsComputer = c.vs;
        auto d = Open(2);
        const auto* portrait = d->Control<widgets::CPictureButton>(app::kWinnerPortrait);
        SCOPED_TRACE(c.name);
        // ComputerName=7 leaves the portrait without a picture, so only its position is checked,
        // using its template size.
        EXPECT_EQ(portrait->Picture().isNull(), !c.picture.isValid());
        if (c.picture.isValid()) {
            EXPECT_EQ(portrait->size(), c.picture);
        }
        const int W = d->ClientSize().width(), H = d->ClientSize().height();
        const int w = portrait->width(), h = portrait->height();
        // The portrait is centred in the client's left half, then moved left by W/16 and up by
        // H/12.
        EXPECT_EQ(portrait->pos(), QPoint((W / 2 - w) / 2 - W / 16, (H - h) / 2 - H / 12));
        EXPECT_LT(portrait->geometry().right(), W / 2);
        EXPECT_EQ(d->geometry().center(), owner.geometry().center());
    }
}

TEST_F(WinnerDialog, TheFanfarePlaysOnlyWithTheMusicOn) {
    for (bool music : {true, false}) {
        settings.Music = music;
        // The fixture's command list persists across loop passes, so it is emptied before each
        // dialog opens.
        commands->clear();
        auto d = Open(1);
        const std::vector<std::string> fanfare = {"close yy", "close xx", "open fineplay.mid type sequencer alias xx",
                                                  "play xx from 0"};
        // The two aliases are closed first, then the fanfare is opened as alias xx and played from
        // the start. With music off, no command is sent at all.
        EXPECT_EQ(*commands, music ? fanfare : std::vector<std::string>{}) << music;
        // Closing the dialog leaves the fanfare playing.
        d->accept();
        // accept sends no stop or close, so the count stays at four.
        EXPECT_EQ(commands->size(), music ? 4u : 0u);
    }
}

TEST_F(WinnerDialog, EveryResultLineAndRemarkIsWholeAndNothingOverlaps) {
    for (const char* name : {"1", "2", "3"}) {
        Ini(std::string("ComputerName=") + name + "\r\n");
        for (int vs : {0, 1}) {
            settings.VsComputer = vs;
            auto d = Open(2);
            EXPECT_EQ(d->font().family(), "IPAMincho");
            auto* remark = d->Control<QLabel>(app::kWinnerRemark);
            // All 27 remark strings are put in turn into one label, for each portrait and each
            // kind of match. The longest remark must fit next to every picture size.
            for (int id = 57347; id <= 57373; ++id) {
                remark->setText(QString::fromUtf8(app::LoadString(id)));
                EXPECT_EQ(dialogstest::LayoutFaults(*d), std::vector<std::string>{}) << name << " " << id;
            }
        }
    }
}

} // namespace
