// The application's start-up and Options command on the offscreen platform: the greeting's
// dialogs in their order, what cancelling them does, the sounds and tunes on the way, and the
// machine line.
#include "app/dialogs/hint_dlg.h"
#include "app/dialogs/settings/game_page.h"
#include "app/dialogs/settings/maintab.h"
#include "app/game_window.h"
#include "app/kavrel_app.h"
#include "frame/command_ids.h"
#include "frame/main_frame.h"
#include "platform/message_box.h"

#include "tests/settings/config_dir.h"
#include "tests/sound/recording_doubles.h"
#include "tests/startup/modal_answers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <unistd.h>

#include <algorithm>

namespace {

using startuptest::ModalAnswers;

// The dialog titles that ModalAnswers records are compared with these, in the order the dialogs
// opened.
const QString kHintTitle = QString::fromUtf8("今日のヒント");
const QString kStartSheet = QString::fromUtf8("Velkaroのﾌﾟﾛﾊﾞﾃｨ");
const QString kOptionsSheet = QString::fromUtf8("MorvaneWin95版");

TEST(AppSwitchTest, OnlyTheEmbeddingAndAutomationSwitchesSkipTheHint) {
    struct Case {
        QStringList args;
        bool skip;
    };
    // Only a slash or a dash followed by exactly the word counts, in any letter case, and the
    // first argument is never looked at.
    const Case cases[] = {
        {{"dravonel"}, false},
        {{"dravonel", "/Embedding"}, true},
        {{"dravonel", "-embedding"}, true},
        {{"dravonel", "/AUTOMATION"}, true},
        {{"dravonel", "Embedding"}, false}, // a bare word is a file name, not a switch
        {{"dravonel", "/Embeddings"}, false},
        {{"/Embedding"}, false}, // the program's own name is not looked at
    };
    // The joined arguments name the failing case.
    for (const Case& c : cases) EXPECT_EQ(app::HasAutomationSwitch(c.args), c.skip) << c.args.join(' ').toStdString();
}

// Each test starts with tips.txt holding two CRLF-ended hints in its own directory; the working
// directory is saved because constructing the app changes it.
class AppStartTest : public ConfigDirTest {
protected:
    void SetUp() override {
        ConfigDirTest::SetUp();
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        oldDirectory = cwd;
        // The hints are 12 and 13 bytes long, so the file positions after them are 12 and 25.
        Put("tips.txt", "first hint\r\nsecond hint\r\n");
    }
    void TearDown() override {
        // The app goes first, and only then is the working directory it changed put back.
        theApp.reset();
        ASSERT_EQ(chdir(oldDirectory.c_str()), 0);
        ConfigDirTest::TearDown();
    }

    // A new application on recording sound doubles and scripted message boxes.
    app::CKavrelApp& NewApp() {
        // Only one app lives at a time, so the old one is destroyed before the next is built.
        theApp.reset();
        // Cleared so that no pointer into a destroyed app's doubles is read; makeSound sets them
        // again when the app builds its sound system.
        audio = nullptr;
        media = nullptr;
        app::AppParts parts;
        parts.boxes = &boxes;
        parts.programDirectory = dir.string();
        parts.makeSound = [this](app::AppSettings& settings, platform::Clock& clock) {
            auto a = std::make_unique<soundtest::RecordingAudio>();
            auto m = std::make_unique<soundtest::RecordingMedia>();
            audio = a.get();
            media = m.get();
            return std::make_unique<app::SoundSystem>(settings, clock, std::move(a), std::move(m));
        };
        theApp = std::make_unique<app::CKavrelApp>(std::move(parts));
        return *theApp;
    }

    std::vector<std::string> Waves() const {
        std::vector<std::string> waves;
        // Keeps only the wave calls, in order, with the five-character prefix cut off; rfind from
        // position 0 is a prefix test.
        for (const std::string& c : audio->calls)
            if (c.rfind("wave ", 0) == 0) waves.push_back(c.substr(5));
        return waves;
    }
    bool Sent(const std::string& command) const {
        // True when exactly this string was sent at any point; the start and play tunes are opened
        // with differently ordered words, so each literal must match exactly.
        return std::find(media->commands.begin(), media->commands.end(), command) != media->commands.end();
    }
    static bool AnyWindowShown() {
        // Looks for any visible top-level widget, so a cancelled start can be checked for leaving
        // nothing on screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) return true;
        return false;
    }

    std::string oldDirectory;
    platform::ScriptedMessageBoxes boxes;
    soundtest::RecordingAudio* audio = nullptr;
    soundtest::RecordingMedia* media = nullptr;
    std::unique_ptr<app::CKavrelApp> theApp;
};

TEST_F(AppStartTest, TheGreetingShowsTheHintThenTheSheetAndOnlyOkGoesOnToTheTable) {
    struct Case {
        const char* name;
        QStringList args;
        std::string ini;
        bool sheetOk;
        std::vector<QString> dialogs;
    };
    // StartUp=1 keeps the hint off, as unticking its box writes.
    const Case cases[] = {
        {"a fresh start", {"dravonel"}, "", true, {kHintTitle, kStartSheet}},
        {"Embedding skips the hint", {"dravonel", "/Embedding"}, "", true, {kStartSheet}},
        {"the hint switched off", {"dravonel"}, "[Tip]\r\nStartUp=1\r\n", true, {kStartSheet}},
        {"the sheet cancelled", {"dravonel"}, "", false, {kHintTitle, kStartSheet}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "dravonel.ini");
        if (!c.ini.empty()) Put("dravonel.ini", c.ini);
        app::CKavrelApp& a = NewApp();
        ModalAnswers answers;
        // The steps answer the dialogs in the order they open, so when the hint is shown it is
        // closed with button 1 before the sheet is answered.
        if (c.dialogs.size() == 2) answers.steps.push_back(ModalAnswers::Click(1));
        answers.steps.push_back(ModalAnswers::Click(c.sheetOk ? app::kSheetOk : app::kSheetCancel));

        const bool started = a.InitInstance(c.args);
        EXPECT_EQ(answers.titles, c.dialogs);
        EXPECT_EQ(started, c.sheetOk);
        // The selection tune plays while the sheet is open and ends with it.
        EXPECT_TRUE(Sent("open start.mid alias xx type sequencer"));
        // Whatever the outcome, the last command closes the selection tune.
        EXPECT_EQ(media->commands.back(), "close xx");
        if (!c.sheetOk) {
            EXPECT_EQ(a.MainFrame(), nullptr);
            EXPECT_FALSE(AnyWindowShown());
            EXPECT_TRUE(Waves().empty());
            continue;
        }
        ASSERT_NE(a.MainFrame(), nullptr);
        EXPECT_TRUE(a.MainFrame()->isVisible());
        // Only an accepted sheet plays these three waves, in this order.
        EXPECT_EQ(Waves(), (std::vector<std::string>{"shoot.wav", "touch.wav", "clapping.wav"}));
        EXPECT_TRUE(a.Game()->Game().table.ScatterVariant); // the sheet's game page showed
        // The first paint starts the play tune.
        EXPECT_FALSE(Sent("open start1.mid type sequencer alias xx"));
        // Running the event loop lets the first paint happen, and that paint opens the play tune.
        QTest::qWait(300);
        EXPECT_TRUE(Sent("open start1.mid type sequencer alias xx"));
        EXPECT_FALSE(a.Game()->Game().cycle.RestartPending);
    }
}

TEST_F(AppStartTest, UntickingTheHintAndClosingKeepsItAwayAtTheNextStart) {
    {
        ModalAnswers answers;
        // Unticks show-at-startup before closing the hint with button 1.
        answers.steps.push_back([](QWidget* d) {
            widgets::FindControl<QCheckBox>(d, app::kHintShowAtStartup)->setChecked(false);
            widgets::FindControl<QAbstractButton>(d, 1)->click();
        });
        answers.steps.push_back(ModalAnswers::Click(app::kSheetOk));
        ASSERT_TRUE(NewApp().InitInstance({"dravonel"}));
        EXPECT_EQ(answers.titles, (std::vector<QString>{kHintTitle, kStartSheet}));
    }
    // 12 is the position just past the first hint.
    EXPECT_EQ(app::ReadString("Tip", "StartUp", "", 8), "1");
    EXPECT_EQ(app::ReadString("Tip", "FilePos", "", 8), "12");

    // The second start skips the hint, yet the position still moves past the second one, to 25.
    ModalAnswers answers;
    answers.steps.push_back(ModalAnswers::Click(app::kSheetOk));
    ASSERT_TRUE(NewApp().InitInstance({"dravonel"}));
    EXPECT_EQ(answers.titles, std::vector<QString>{kStartSheet});
    // Not shown, yet the file moved on by one hint.
    EXPECT_EQ(app::ReadString("Tip", "FilePos", "", 8), "25");

    // The Help menu's command shows it all the same, at the top again after the end of the file.
    QString shown;
    // The menu command shows the hint again: from the end of the file the position wraps to the
    // top, and Escape closes the dialog.
    answers.steps.push_back([&](QWidget* d) {
        shown = widgets::FindControl<QLabel>(d, app::kHintText)->text();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    theApp->Commands().Dispatch(frame::kCmdTipOfTheDay);
    // The same answers object keeps recording, so the titles run on from the second start.
    EXPECT_EQ(answers.titles, (std::vector<QString>{kStartSheet, kHintTitle}));
    EXPECT_EQ(shown, "first hint\n");
    // Showing the hint from the menu leaves the startup switch off.
    EXPECT_EQ(app::ReadString("Tip", "StartUp", "", 8), "1");
}

TEST_F(AppStartTest, OptionsAskFirstAndThenRenewTheGameWhateverTheSheetAnswers) {
    struct Case {
        const char* name;
        int confirm;
        int sheetButton; // 0: the sheet never opens
    };
    const Case cases[] = {
        {"the question refused", platform::IDCANCEL, 0},
        {"the sheet cancelled", platform::IDOK, app::kSheetCancel},
        {"the sheet accepted", platform::IDOK, app::kSheetOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "dravonel.ini");
        // StartUp=1 keeps the hint away, so the only dialog at start is the sheet, which is
        // accepted next.
        Put("dravonel.ini", "[Tip]\r\nStartUp=1\r\n");
        {
            ModalAnswers answers;
            answers.steps.push_back(ModalAnswers::Click(app::kSheetOk));
            ASSERT_TRUE(NewApp().InitInstance({"dravonel"}));
        }
        app::CKavrelApp& a = *theApp;
        // Lets the first paint run before the game is changed.
        QTest::qWait(100);
        rules::Game& game = a.Game()->Game();
        // A stroke count of 7 and no pending restart are marks that show afterwards whether the
        // game was renewed.
        game.table.Document.StrokeCount = 7;
        game.cycle.RestartPending = false;
        audio->calls.clear();
        media->commands.clear();
        // The confirmation box answers with this case's button; the logs are emptied so only the
        // Options command is counted.
        boxes.answers = {c.confirm};
        boxes.shown.clear();

        ModalAnswers answers;
        answers.steps.push_back([&](QWidget* d) {
            // A change on a page, then the sheet's own button.
            auto* sheet = qobject_cast<app::maintab*>(d);
            ASSERT_NE(sheet, nullptr);
            // Ticking show-cards changes the game page before the sheet's button is pressed.
            sheet->GamePage().Control<QCheckBox>(app::kGameShowCardsCheck)->click();
            widgets::FindControl<QAbstractButton>(d, c.sheetButton)->click();
        });
        a.Commands().Dispatch(frame::kCmdOptions);

        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, app::kEndGameQuestion);
        EXPECT_EQ(boxes.shown[0].type, unsigned(platform::MB_OKCANCEL));
        // Once the question is accepted, the game is renewed and the show-cards change saved,
        // whether the sheet is then accepted or cancelled.
        const bool renewed = c.sheetButton != 0;
        EXPECT_EQ(answers.titles, renewed ? std::vector<QString>{kOptionsSheet} : std::vector<QString>{});
        EXPECT_EQ(game.table.Document.StrokeCount, renewed ? 0 : 7);
        EXPECT_EQ(game.cycle.RestartPending, renewed);
        EXPECT_EQ(app::ReadInt("Option", "ShowComputerCard", 0), renewed ? 1 : 0);
        if (renewed) {
            EXPECT_EQ(Waves(), (std::vector<std::string>{"shoot.wav", "touch.wav", "clapping.wav"}));
            EXPECT_EQ(media->commands.back(), "close xx");
        } else {
            // Refusing the question leaves the sounds and tunes untouched.
            EXPECT_TRUE(audio->calls.empty());
            EXPECT_TRUE(media->commands.empty());
        }
    }
}

TEST_F(AppStartTest, TheKeyboardNamesTheMachineAndAnOldWin32sEndsTheStart) {
    struct Case {
        const char* keyboard;
        const char* version;
        const char* text;
        bool pcAt;
        bool started;
    };
    // The keyboard and platform version come from environment variables set before each app is
    // built; only the last case's version ends the start with a stop box.
    const Case cases[] = {
        {"4:0", "1.4.0", "現在の実行環境:Windows95 Ver4.0(DOSV系)", true, true},
        {"7:0x0D00", "1.4.0", "現在の実行環境:Windows95 Ver4.0(DOSV系)", true, true},
        {"7:0x0D01", "1.4.0", "現在の実行環境:Windows95 Ver4.0(98互換系)", false, true},
        {"7:0x0D01", "0.1.2", "現在の実行環境:Windows 3.1+Win32s Ver1.2(98互換系)", false, false},
    };
    // Written once, so every case skips the hint and only accepts the sheet.
    Put("dravonel.ini", "[Tip]\r\nStartUp=1\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyboard) + " " + c.version);
        setenv("VELKARO_KEYBOARD", c.keyboard, 1);
        setenv("VELKARO_PLATFORM_VERSION", c.version, 1);
        // Cleared for each case so only this start's boxes are counted.
        boxes.shown.clear();
        ModalAnswers answers;
        answers.steps.push_back(ModalAnswers::Click(app::kSheetOk));
        app::CKavrelApp& a = NewApp();
        EXPECT_EQ(a.InitInstance({"dravonel"}), c.started);
        EXPECT_EQ(a.Machine().environmentText, c.text);
        EXPECT_EQ(a.Machine().pcAtCompatible, c.pcAt);
        if (!c.started) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, app::kWin32sTooOld);
            EXPECT_EQ(boxes.shown[0].type, unsigned(platform::MB_OK | platform::MB_ICONSTOP));
            EXPECT_EQ(a.MainFrame(), nullptr);
            // Even the start that is refused closes the selection tune last.
            EXPECT_EQ(media->commands.back(), "close xx");
        }
    }
    unsetenv("VELKARO_KEYBOARD");
    unsetenv("VELKARO_PLATFORM_VERSION");
}

TEST_F(AppStartTest, TheProgramDirectoryIsCurrentFromTheStartAndItsResultsFileWritable) {
    // A results file made read-only for its owner; constructing the app alone, with no
    // InitInstance, must give owner write back.
    Put("high.scr", std::string(882, ' '));
    std::filesystem::permissions(dir / "high.scr", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // Starting from the root shows that the app itself makes the program directory current.
    ASSERT_EQ(chdir("/"), 0);
    NewApp();
    EXPECT_EQ(std::filesystem::current_path(), dir);
    EXPECT_NE(std::filesystem::status(dir / "high.scr").permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
}

TEST_F(AppStartTest, EveryDialogIsGreyWithBlackText) {
    // StartUp=0 lets the hint show, so its colours can be read.
    Put("dravonel.ini", "[Tip]\r\nStartUp=0\r\n");
    ModalAnswers answers;
    QColor hintBackground, hintText, sheetBackground;
    answers.steps.push_back([&](QWidget* d) {
        hintBackground = d->palette().color(QPalette::Window);
        hintText = widgets::FindControl<QCheckBox>(d, app::kHintShowAtStartup)->palette().color(QPalette::WindowText);
        widgets::FindControl<QAbstractButton>(d, 1)->click();
    });
    answers.steps.push_back([&](QWidget* d) {
        sheetBackground = d->palette().color(QPalette::Window);
        widgets::FindControl<QAbstractButton>(d, app::kSheetOk)->click();
    });
    ASSERT_TRUE(NewApp().InitInstance({"dravonel"}));
    EXPECT_EQ(hintBackground, QColor(192, 192, 192));
    EXPECT_EQ(hintText, QColor(0, 0, 0));
    EXPECT_EQ(sheetBackground, QColor(192, 192, 192));
    // A message box made after the start checks that the grey reaches boxes created later;
    // ensurePolished applies the style before the palette is read.
    QMessageBox box;
    box.ensurePolished();
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(192, 192, 192));
}

} // namespace
