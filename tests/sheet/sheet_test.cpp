// The settings sheet as a whole: what building it reads and plays, its tabs and buttons, and
// that OK and Cancel write nothing of their own.
#include "sheet_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using sheettest::SheetTest;

// Builds the settings sheet over the fixture's recording sound double and checks what it does as a
// whole. Building it reads eight settings and may play the selection tune, and destroying it
// closes the tune. A missing file gives defaults on every page. Pages start only when their tab
// first shows. OK and Cancel only end the sheet, because each change is written to the file and to
// the shared settings as soon as it is made. `kSelectionTune` is the command sequence expected
// with music on: both aliases are closed before the tune is opened as alias xx and played from the
// start.
const std::vector<std::string> kSelectionTune = {"close xx", "close yy", "open start.mid alias xx type sequencer",
                                                 "play xx from 0"};

// Each case starts from settings that are the opposite of every expected default, with 9 in each
// number. A member the constructor does not read therefore fails its comparison instead of passing
// by chance.
TEST_F(SheetTest, BuildingTheSheetReadsTheSettingsAndPlaysTheSelectionTuneWhenMusicIsOn) {
    // The eight members the sheet reads, in the order it reads them.
    auto S = [](bool sound, bool music, bool kyu, bool kill, bool pro, int shotMode, int userLevel, int speed) {
        rules::AppSettings s;
        s.Sound = sound, s.Music = music, s.KyuSound = kyu, s.KillSound = kill, s.ProMode = pro;
        s.ShotMode = shotMode, s.UserLevel = userLevel, s.GameSpeed = speed;
        return s;
    };
    struct Case {
        const char* name;
        std::string ini;
        rules::AppSettings want;
        std::vector<std::string> commands;
    };
    // The tune case's expected open command keeps only the name's first 19 characters:
    // "select-tune-long-name.mid" becomes "select-tune-long-na".
    const std::string tune = "[MIDI]\r\nIDMIDI_SELECT=select-tune-long-name.mid\r\n";
    const Case cases[] = {
        {"defaults", "[Option]\r\n", S(true, true, true, false, true, 1, 2, 5), kSelectionTune},
        // Only 1 counts as on; numbers are kept as they are written.
        {"hand-edited",
         "[Option]\r\nSound=2\r\nMusic=5\r\nKyuSound=0\r\nKillSound=1\r\nProMode=3\r\n"
         "ShotMode=2\r\nGameSpeed=12\r\n[User]\r\nUserLevel=3\r\n",
         S(false, false, false, true, false, 2, 3, 12),
         {}},
        // The tune's name is read again with room for 19 characters.
        {"tune name",
         tune,
         S(true, true, true, false, true, 1, 2, 5),
         {"close xx", "close yy", "open select-tune-long-na alias xx type sequencer", "play xx from 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is rewritten and the command log cleared on each pass, so one case's file or
        // commands cannot leak into the next.
        Put("dravonel.ini", c.ini);
        commands->clear();
        settings = S(false, false, false, true, false, 9, 9, 9);
        // The sheet is built but never shown, with no help or colour callbacks, so only what the
        // constructor does is checked.
        app::maintab sheet(app::kStartupSheetCaption,
                           app::SheetServices{settings, *sound, boxes, scatterVariant, "", {}, {}, pictures});
        EXPECT_EQ(settings.Sound, c.want.Sound);
        EXPECT_EQ(settings.Music, c.want.Music);
        EXPECT_EQ(settings.KyuSound, c.want.KyuSound);
        EXPECT_EQ(settings.KillSound, c.want.KillSound);
        EXPECT_EQ(settings.ProMode, c.want.ProMode);
        EXPECT_EQ(settings.ShotMode, c.want.ShotMode);
        EXPECT_EQ(settings.UserLevel, c.want.UserLevel);
        EXPECT_EQ(settings.GameSpeed, c.want.GameSpeed);
        // In the hand-edited case Music=5 is not 1, so music counts as off and no command is sent
        // at all.
        EXPECT_EQ(*commands, c.commands);
        // The startup caption gives this title, while the options caption used by `Open` gives a
        // different one (see the tabs test).
        EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8("Velkaroのﾌﾟﾛﾊﾞﾃｨ"));
    }
}

TEST_F(SheetTest, DestroyingTheSheetClosesTheTuneOnlyWhenMusicIsOn) {
    // With Music=1 the sheet plays the tune when it is built, so destroying it must send one close
    // for alias xx; with Music=0 nothing was opened and nothing is sent.
    for (const char* music : {"1", "0"}) {
        Ini(std::string("Music=") + music + "\r\n");
        Open();
        // Clearing here leaves only the commands sent by the destructor in the log.
        commands->clear();
        sheet.reset();
        EXPECT_EQ(*commands,
                  std::string(music) == "1" ? std::vector<std::string>{"close xx"} : std::vector<std::string>{})
            << "Music=" << music;
    }
}

TEST_F(SheetTest, WithNoSettingsFileEveryPageShowsTheDefaultsAndNothingIsWritten) {
    app::maintab& s = Open();
    EXPECT_TRUE(settings.Sound);
    EXPECT_TRUE(settings.Music);
    EXPECT_TRUE(settings.KyuSound);
    EXPECT_TRUE(settings.ProMode);
    EXPECT_FALSE(settings.KillSound);
    EXPECT_EQ(settings.ShotMode, 1);
    EXPECT_EQ(settings.GameSpeed, 5);
    EXPECT_EQ(settings.UserLevel, 2);
    // These two members have no check in the first test; they default to 1 and 0.
    EXPECT_EQ(settings.VsComputer, 1);
    EXPECT_EQ(settings.ShowComputerCard, 0);

    app::tabdialog1& game = s.GamePage();
    EXPECT_TRUE(game.Control<QRadioButton>(app::kGameVsComputerRadio)->isChecked());
    EXPECT_FALSE(game.Control<QRadioButton>(app::kGameTwoPlayersRadio)->isChecked());
    EXPECT_EQ(game.Control<QLineEdit>(app::kGameOpponentName)->text(), QString::fromUtf8("Miss 夏蓮"));
    EXPECT_FALSE(game.Control<QCheckBox>(app::kGameShowCardsCheck)->isChecked());

    // `OptionPage()` shows tab 1 first, because the slider and the page's controls exist only
    // after that first display.
    app::tabdialog4& option = OptionPage();
    EXPECT_EQ(option.Slider()->GetPos(), 5);
    EXPECT_TRUE(option.Control<QRadioButton>(181)->isChecked());
    EXPECT_TRUE(option.Control<QRadioButton>(161)->isChecked());

    app::tabdialog2& soundPage = SoundPage();
    EXPECT_TRUE(soundPage.Control<QCheckBox>(app::kSoundMusicCheck)->isChecked());
    EXPECT_TRUE(soundPage.Control<QCheckBox>(app::kSoundAimingCheck)->isChecked());
    EXPECT_FALSE(soundPage.Control<QCheckBox>(app::kSoundSilenceCheck)->isChecked());
    EXPECT_TRUE(soundPage.Control<QRadioButton>(app::kSoundWaveRadio)->isChecked());
    EXPECT_FALSE(soundPage.Control(app::kSoundSoundingPicture)->isHidden());
    EXPECT_TRUE(soundPage.Control(app::kSoundSilencedPicture)->isHidden());

    // Reading defaults must not create the file, and neither must OK with nothing changed.
    SheetButton(app::kSheetOk)->click();
    EXPECT_FALSE(FileExists("dravonel.ini"));
}

TEST_F(SheetTest, TabsComeInOrderWithTheirBlanksAndEachPageStartsWhenItsTabFirstShows) {
    app::maintab& s = Open();
    QTabWidget& tabs = s.Tabs();
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), QString::fromUtf8("ｹﾞｰﾑ   "));
    EXPECT_EQ(tabs.tabText(1), QString::fromUtf8("ｵﾌﾟｼｮﾝ  "));
    EXPECT_EQ(tabs.tabText(2), QString::fromUtf8("ｻｳﾝﾄﾞ"));
    EXPECT_EQ(s.windowTitle(), QString::fromUtf8("MorvaneWin95版"));

    // Opening shows only the game page, and showing tab 2 starts the sound page while the option
    // page stays unstarted, with a null slider, until its own tab shows.
    EXPECT_TRUE(s.GamePage().Initialised());
    EXPECT_FALSE(s.OptionPage().Initialised());
    EXPECT_EQ(s.OptionPage().Slider(), nullptr);
    EXPECT_FALSE(s.SoundPage().Initialised());
    ShowTab(2);
    EXPECT_TRUE(s.SoundPage().Initialised());
    EXPECT_FALSE(s.OptionPage().Initialised());

    EXPECT_EQ(SheetButton(app::kSheetOk)->text(), "OK");
    EXPECT_EQ(SheetButton(app::kSheetCancel)->text(), QString::fromUtf8("キャンセル"));
    EXPECT_FALSE(SheetButton(app::kSheetApply)->isEnabled());
    EXPECT_EQ(SheetButton(app::kSheetHelp)->text(), QString::fromUtf8("ヘルプ"));
}

TEST_F(SheetTest, OkAndCancelReturnTheirCodesAndKeepEveryChangeAlreadyWritten) {
    struct Case {
        int button;
        int result;
    };
    for (const Case c : {Case{app::kSheetOk, platform::IDOK}, Case{app::kSheetCancel, platform::IDCANCEL}}) {
        // One Right key on the slider takes GameSpeed from 5 to 7. That value is in the file and
        // in the settings after either button, so Cancel undoes nothing.
        Ini("GameSpeed=5\r\n");
        app::maintab& s = Open();
        // `DoModal` blocks until the sheet closes, so the slider press and button click are queued
        // to run once the modal loop has started.
        s.hide();
        sheettest::WhenModalOpens([this, c](QDialog&) {
            app::tabdialog4& page = OptionPage();
            QTest::keyClick(page.Slider(), Qt::Key_Right);
            SheetButton(c.button)->click();
        });
        EXPECT_EQ(s.DoModal(), c.result);
        EXPECT_EQ(Option("GameSpeed"), "7");
        EXPECT_EQ(settings.GameSpeed, 7);
    }
}

TEST_F(SheetTest, EscapeOnAPageCancelsTheSheet) {
    app::maintab& s = Open();
    s.hide();
    // Escape pressed on a check box inside the game page still ends the whole sheet with IDCANCEL.
    sheettest::WhenModalOpens(
        [this](QDialog&) { QTest::keyClick(sheet->GamePage().Control(app::kGameShowCardsCheck), Qt::Key_Escape); });
    EXPECT_EQ(s.DoModal(), platform::IDCANCEL);
}

TEST_F(SheetTest, OpeningOnlyTheGamePageAndPressingOkLeavesTheFileAsItWas) {
    // Odd values, a comment and no final line end: nothing may be rewritten.
    const std::string bytes = "; mine\r\n[Option]\r\nComputer=5\r\nShowComputerCard=3\r\nComputerName=9\r\n"
                              "GameSpeed=12\r\n[User]\r\nUserLevel=7";
    Put("dravonel.ini", bytes);
    Open();
    SheetButton(app::kSheetOk)->click();
    // The sheet is destroyed before the file is read back, so anything written on destruction
    // would also show up as a difference in the bytes.
    sheet.reset();
    EXPECT_EQ(Get("dravonel.ini"), bytes);
}

TEST_F(SheetTest, HelpButtonsOpenTheContentsAndTheSoundFileTopic) {
    Open();
    SheetButton(app::kSheetHelp)->click();
    OptionPage().Control<QPushButton>(app::kSoundFileHelpButton)->click();
    // The sheet's Help button passes context 0 and the sound-file help button on the option page
    // passes 4, in click order.
    EXPECT_EQ(helps, (std::vector<int>{0, 4}));

    // F1 is the sheet's Help button.
    helps.clear();
    // F1 reaches the sheet only through its active window, so the test waits for activation before
    // the key press. F1 from the option page's slider still gives the sheet's context 0, not a
    // page topic.
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    QTest::keyClick(sheet->OptionPage().Slider(), Qt::Key_F1);
    EXPECT_EQ(helps, (std::vector<int>{0}));
}

TEST_F(SheetTest, EveryPageShowsEachTextWholeWithoutOverlaps) {
    // Against the computer with the computer's cards, so every control of the game page shows;
    // the speaker pictures both ways.
    for (const char* kill : {"0", "1"}) {
        Ini(std::string("KillSound=") + kill + "\r\n");
        app::maintab& s = Open();
        // A longer environment text replaces the one `Open` set, so the game page's label is
        // checked at its widest.
        s.GamePage()
            .Control<QLabel>(app::kGameEnvironmentLabel)
            ->setText(QString::fromUtf8("現在の実行環境:Windows 3.1+Win32s Ver1.30(98互換系)"));
        // Showing both other tabs starts their pages so their controls exist for the layout check.
        ShowTab(1);
        ShowTab(2);
        SCOPED_TRACE(std::string("KillSound=") + kill);
        EXPECT_EQ(dialogstest::LayoutFaults(s.GamePage()), std::vector<std::string>{});
        EXPECT_EQ(dialogstest::LayoutFaults(s.OptionPage()), std::vector<std::string>{});
        EXPECT_EQ(dialogstest::LayoutFaults(s.SoundPage()), std::vector<std::string>{});
        // Pages keep their template size: 211 x 106 units of 7 x 13 pixels.
        EXPECT_EQ(s.GamePage().size(), QSize(369, 172));
    }
}

} // namespace
