// The sound page: the music switch and its commands, wave or beep, the aiming sound, the
// silence switch's three answers with its pictures, and the volume button.
#include "sheet_fixture.h"

#include "app/dialogs/settings/volume_control.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

namespace {

using sheettest::SheetTest;

// Checks the sound page after its tab shows. First display sets its check boxes, radios and
// speaker pictures from the file. Each switch writes its key and the shared setting at once, and
// the music switch also sends media commands. The silence switch asks through the scripted message
// boxes before changing music and the aiming sound with it. `VolumeButton` replaces PATH with a
// private directory of fake mixer scripts to check which program the volume button finds and
// starts, or the message shown when none exists.
class SoundPage : public SheetTest {
protected:
    app::tabdialog2& Page() { return sheet->SoundPage(); }
    QCheckBox* Check(int id) { return Page().Control<QCheckBox>(id); }
    bool Shown(int id) { return !Page().Control(id)->isHidden(); }
    // Check boxes 145, 146, 147 and whether the silenced picture shows (the other one never with it).
    std::vector<bool> Flags() {
        // Exactly one of the two speaker pictures may show; this check runs on every `Flags()`
        // call.
        EXPECT_NE(Shown(app::kSoundSoundingPicture), Shown(app::kSoundSilencedPicture));
        return {Check(app::kSoundMusicCheck)->isChecked(), Check(app::kSoundAimingCheck)->isChecked(),
                Check(app::kSoundSilenceCheck)->isChecked(), Shown(app::kSoundSilencedPicture)};
    }
};

TEST_F(SoundPage, FirstDisplayShowsTheSwitchesAndTheSpeakerThatFitsThem) {
    struct Case {
        const char* ini;
        std::vector<bool> flags;
        int radio;
    };
    // Only 1 counts as on, so KyuSound=2 and Sound=2 both read as off. Radio 117 is checked when
    // Sound is on and 118 when it is off. KillSound=1 checks the silence box and shows the
    // silenced picture.
    const Case cases[] = {
        {"", {true, true, false, false}, 117},
        {"Music=0\r\nKyuSound=2\r\nSound=0\r\n", {false, false, false, false}, 118},
        {"KillSound=1\r\nMusic=0\r\nKyuSound=0\r\nSound=2\r\n", {false, false, true, true}, 118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        Ini(c.ini);
        Open();
        ShowTab(2);
        EXPECT_EQ(Flags(), c.flags);
        EXPECT_TRUE(Page().Control<QRadioButton>(c.radio)->isChecked());
        EXPECT_FALSE(Page().Control<QRadioButton>(c.radio == 117 ? 118 : 117)->isChecked());
        EXPECT_EQ(Check(app::kSoundMusicCheck)->text(), QString::fromUtf8(" 華麗なMIDI音楽を聞く"));
        // Both pictures have their images loaded even while one of them is hidden.
        EXPECT_FALSE(Page().Control<QLabel>(app::kSoundSoundingPicture)->pixmap().isNull());
        EXPECT_FALSE(Page().Control<QLabel>(app::kSoundSilencedPicture)->pixmap().isNull());
    }
}

TEST_F(SoundPage, TheMusicSwitchClosesTheTuneAndOpensTheSelectionTuneAgain) {
    Open();
    ShowTab(2);
    commands->clear();
    // Turning music off closes both aliases and writes Music=0.
    Check(app::kSoundMusicCheck)->click(); // off
    EXPECT_EQ(*commands, (std::vector<std::string>{"close xx", "close yy"}));
    EXPECT_EQ(Option("Music"), "0");
    EXPECT_FALSE(settings.Music);
    EXPECT_FALSE(Check(app::kSoundMusicCheck)->isChecked());

    commands->clear();
    // Turning it on closes both again before opening start.mid, here with `type` before `alias`,
    // the other word order the media interpreter accepts.
    Check(app::kSoundMusicCheck)->click(); // on
    EXPECT_EQ(*commands, (std::vector<std::string>{"close xx", "close yy", "open start.mid type sequencer alias xx",
                                                   "play xx from 0"}));
    EXPECT_EQ(Option("Music"), "1");
    EXPECT_TRUE(settings.Music);
}

TEST_F(SoundPage, WaveOrBeepAndTheAimingSoundAreWrittenAtOnce) {
    Open();
    ShowTab(2);
    // Each radio click writes Sound at once and unchecks the other radio, and each click on the
    // aiming box writes KyuSound.
    Page().Control<QRadioButton>(app::kSoundBeepRadio)->click();
    EXPECT_EQ(Option("Sound"), "0");
    EXPECT_FALSE(settings.Sound);
    EXPECT_FALSE(Page().Control<QRadioButton>(app::kSoundWaveRadio)->isChecked());
    Page().Control<QRadioButton>(app::kSoundWaveRadio)->click();
    EXPECT_EQ(Option("Sound"), "1");
    EXPECT_TRUE(settings.Sound);
    EXPECT_FALSE(Page().Control<QRadioButton>(app::kSoundBeepRadio)->isChecked());

    Check(app::kSoundAimingCheck)->click();
    EXPECT_EQ(Option("KyuSound"), "0");
    EXPECT_FALSE(settings.KyuSound);
    Check(app::kSoundAimingCheck)->click();
    EXPECT_EQ(Option("KyuSound"), "1");
    EXPECT_TRUE(settings.KyuSound);
}

TEST_F(SoundPage, TheSilenceSwitchAsksFirstAndSwitchesMusicAndTheAimingSoundWithIt) {
    struct Case {
        const char* name;
        std::string ini;
        int answer;
        std::vector<bool> flags;
        std::string kill, music, kyu; // as written; "(none)" when not
        std::vector<std::string> commands;
        size_t questions;
    };
    // Confirming silence writes three keys and closes the tune. Cancelling leaves the box
    // unchecked and writes nothing, so each key reads as the default "(none)". Turning silence off
    // asks nothing and writes music and the aiming sound back to on without playing anything.
    const Case cases[] = {
        {"on, confirmed", "", platform::IDOK, {false, false, true, true}, "1", "0", "0", {"close xx", "close yy"}, 1},
        {"on, cancelled", "", platform::IDCANCEL, {true, true, false, false}, "(none)", "(none)", "(none)", {}, 1},
        {"off",
         "KillSound=1\r\nMusic=0\r\nKyuSound=0\r\n",
         platform::IDOK,
         {true, true, false, false},
         "0",
         "1",
         "1",
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file makes "(none)" mean that the click itself wrote nothing.
        std::filesystem::remove(dir / "dravonel.ini");
        if (!c.ini.empty()) Ini(c.ini);
        boxes.shown.clear();
        // The one scripted answer is what the silence question returns.
        boxes.answers = {c.answer};
        Open();
        ShowTab(2);
        commands->clear();
        Check(app::kSoundSilenceCheck)->click();
        EXPECT_EQ(Flags(), c.flags);
        EXPECT_EQ(Option("KillSound"), c.kill);
        EXPECT_EQ(Option("Music"), c.music);
        EXPECT_EQ(Option("KyuSound"), c.kyu);
        EXPECT_EQ(*commands, c.commands);
        ASSERT_EQ(boxes.shown.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(boxes.shown[0].text, app::kSilenceQuestion);
            EXPECT_EQ(boxes.shown[0].type, platform::MB_OKCANCEL | platform::MB_ICONQUESTION);
        }
        // Flag index 2 is the silence box, 0 music and 1 the aiming sound.
        EXPECT_EQ(settings.KillSound, c.flags[2]);
        EXPECT_EQ(settings.Music, c.flags[0]);
        EXPECT_EQ(settings.KyuSound, c.flags[1]);
    }
}

// PATH pointed at a directory of our own, with or without a mixer in it.
class VolumeButton : public SoundPage {
protected:
    void SetUp() override {
        SoundPage::SetUp();
        // A null PATH is kept as an empty string so `TearDown` can always restore something.
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        bin = dir / "bin";
        std::filesystem::create_directory(bin);
        // PATH holds only `bin`, so only the fake mixers written there can be found.
        setenv("PATH", bin.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        SoundPage::TearDown();
    }
    // A mixer program that leaves its name in `started` when it runs.
    void FakeMixer(const std::string& name) {
        const auto program = bin / name;
        // The script appends its own name to `started`, using an absolute path so the result does
        // not depend on the mixer's working directory.
        std::ofstream(program) << "#!/bin/sh\necho " << name << " >> '" << (dir / "started").string() << "'\n";
        // The script must be executable for the search to find and run it.
        chmod(program.c_str(), 0755);
    }
    void Press() {
        Open();
        ShowTab(2);
        Page().Control<QPushButton>(app::kSoundVolumeButton)->click();
    }
    // What the detached mixer wrote, once it has run (up to 5 s).
    std::string Started() {
        QElapsedTimer t;
        t.start();
        while (!FileExists("started") && t.elapsed() < 5000) QTest::qWait(20);
        return Get("started");
    }
    std::string oldPath;
    std::filesystem::path bin;
};

TEST_F(VolumeButton, WithNoMixerInstalledTheMessageSaysHowElseToSetTheVolume) {
    Press();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "このﾏｼﾝに音量を設定するｿﾌﾄはｲﾝｽﾄｰﾙされていません\n次の方法でも設定できます\n"
                                   "「ｺﾝﾄﾛｰﾙﾊﾟﾈﾙ」の「ﾏﾙﾁﾒﾃﾞｨｱ」を開き\nｵｰﾃﾞｨｵとMIDIの音量を設定してください");
    EXPECT_EQ(boxes.shown[0].type, platform::MB_OK);
    // An empty result means no mixer was found; in that case the button shows one MB_OK message
    // instead of starting anything.
    EXPECT_EQ(app::FindVolumeControl(), "");
}

TEST_F(VolumeButton, TheFirstMixerFoundInOrderIsStartedAndTheButtonReturnsAtOnce) {
    FakeMixer("pavucontrol-qt");
    FakeMixer("pavucontrol");
    FakeMixer("qasmixer");
    // Three mixers exist, but the search list's order, not the order they were created in, decides
    // which path comes back and which program runs.
    EXPECT_EQ(app::FindVolumeControl(), (bin / "pavucontrol").string());
    Press();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Started(), "pavucontrol\n");
}

// With only a later entry of the list present, that one is started and no message is shown.
TEST_F(VolumeButton, ALaterMixerInTheListStandsInWhenTheFirstIsMissing) {
    FakeMixer("pwvucontrol");
    Press();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Started(), "pwvucontrol\n");
}

} // namespace
