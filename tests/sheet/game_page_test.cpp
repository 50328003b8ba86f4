// The game page: what it shows for each opponent setting, its radio buttons, check box and
// opponent button, the environment line and the break's scatter.
#include "sheet_fixture.h"

#include "app/dialogs/opponent_dlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using sheettest::SheetTest;

class GamePage : public SheetTest {
protected:
    app::tabdialog1& Page() { return sheet->GamePage(); }
    // Returns the id of whichever of the two radios is checked, or 0 when neither is.
    int CheckedRadio() {
        for (int id : {app::kGameVsComputerRadio, app::kGameTwoPlayersRadio})
            if (Page().Control<QRadioButton>(id)->isChecked()) return id;
        return 0;
    }
    bool OpponentShown() {
        // isHidden reflects an explicit hide even while the page is off screen; the label must
        // always follow the name edit.
        const bool name = !Page().Control(app::kGameOpponentName)->isHidden();
        EXPECT_EQ(!Page().Control(app::kGameOpponentLabel)->isHidden(), name);
        return name;
    }
    QString Name() { return Page().Control<QLineEdit>(app::kGameOpponentName)->text(); }
    bool CardsChecked() { return Page().Control<QCheckBox>(app::kGameShowCardsCheck)->isChecked(); }
};

TEST_F(GamePage, FirstDisplayShowsTheOpponentOnlyAgainstTheComputer) {
    struct Case {
        const char* ini;
        int radio;
        bool shown;
        const char* name;
        bool cards;
    };
    const Case cases[] = {
        {"", 117, true, "Miss 夏蓮", false},
        {"Computer=1\r\nComputerName=1\r\nShowComputerCard=1\r\n", 117, true, "閃光の達人", true},
        {"Computer=1\r\nComputerName=3\r\n", 117, true, "希望の星", false},
        {"Computer=1\r\nComputerName=0\r\n", 117, true, "希望の星", false},   // any other number
        {"Computer=0\r\nComputerName=1\r\n", 118, false, "", false},          // "二人対戦"
        {"Computer=5\r\nShowComputerCard=3\r\n", 0, true, "Miss 夏蓮", true}, // neither radio
    };
    // With no ComputerName the default name shows, and 0 shows the same name as 3; any nonzero
    // ShowComputerCard checks the box, and with two players the name edit is emptied.
    for (const Case& c : cases) {
        // Each failure is labelled with the settings text of its case.
        SCOPED_TRACE(c.ini);
        Ini(c.ini);
        Open();
        EXPECT_EQ(CheckedRadio(), c.radio);
        EXPECT_EQ(OpponentShown(), c.shown);
        EXPECT_EQ(Name(), QString::fromUtf8(c.name));
        EXPECT_EQ(CardsChecked(), c.cards);
        EXPECT_EQ(Page().Control<QRadioButton>(app::kGameTwoPlayersRadio)->text(), QString::fromUtf8("二人対戦"));
    }
}

TEST_F(GamePage, FirstDisplayShowsTheEnvironmentAndThePictureAndSetsTheScatter) {
    // The scatter is set by the first display, not by building the sheet.
    EXPECT_FALSE(scatterVariant);
    Open();
    EXPECT_TRUE(scatterVariant);
    EXPECT_EQ(Page().Control<QLabel>(app::kGameEnvironmentLabel)->text(),
              QString::fromUtf8("現在の実行環境:Windows95 Ver4.0(DOSV系)"));
    const auto* picture = Page().Control<widgets::CPictureButton>(app::kGamePicture);
    EXPECT_EQ(picture->Picture().size(), QSize(120, 68)); // "SHU"
    // The picture button takes the size of its picture.
    EXPECT_EQ(picture->size(), QSize(120, 68));
}

TEST_F(GamePage, RadioButtonsWriteComputerAndRefreshThePage) {
    Ini("Computer=1\r\nComputerName=1\r\n");
    Open();
    Page().Control<QRadioButton>(app::kGameTwoPlayersRadio)->click();
    // The click writes Computer to the file and to the settings in memory at once, then refreshes
    // the page so the opponent hides.
    EXPECT_EQ(Option("Computer"), "0");
    EXPECT_EQ(settings.VsComputer, 0);
    EXPECT_EQ(CheckedRadio(), 118);
    EXPECT_FALSE(OpponentShown());

    Page().Control<QRadioButton>(app::kGameVsComputerRadio)->click();
    EXPECT_EQ(Option("Computer"), "1");
    EXPECT_EQ(settings.VsComputer, 1);
    EXPECT_EQ(CheckedRadio(), 117);
    EXPECT_TRUE(OpponentShown());
    // Back against the computer, the name comes from the file's ComputerName=1.
    EXPECT_EQ(Name(), QString::fromUtf8("閃光の達人"));

    // Clicking the checked one again keeps it checked (and writes the same value).
    Page().Control<QRadioButton>(app::kGameVsComputerRadio)->click();
    EXPECT_EQ(CheckedRadio(), 117);
}

TEST_F(GamePage, AChoiceTheFileCannotTakeStillHoldsForThisRun) {
    // A directory where the settings file should be: every write fails, every read gives the default.
    std::filesystem::create_directory(dir / "dravonel.ini");
    Open();
    Page().Control<QRadioButton>(app::kGameTwoPlayersRadio)->click();
    // The value in memory and the page still follow the click although the write failed.
    EXPECT_EQ(settings.VsComputer, 0);
    EXPECT_EQ(CheckedRadio(), 118);
    EXPECT_FALSE(OpponentShown());
    Page().Control<QCheckBox>(app::kGameShowCardsCheck)->click();
    // With every read failing, the box starts unchecked and the click turns ShowComputerCard to 1.
    EXPECT_EQ(settings.ShowComputerCard, 1);
    EXPECT_TRUE(CardsChecked());
}

TEST_F(GamePage, TheCardCheckBoxTurnsShowComputerCardOverAndWritesIt) {
    Ini("ShowComputerCard=4\r\n"); // nonzero: shown
    Open();
    QCheckBox* box = Page().Control<QCheckBox>(app::kGameShowCardsCheck);
    box->click();
    // Turning the box over writes 0 or 1, never the old 4 back.
    EXPECT_EQ(Option("ShowComputerCard"), "0");
    EXPECT_EQ(settings.ShowComputerCard, 0);
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_EQ(Option("ShowComputerCard"), "1");
    EXPECT_EQ(settings.ShowComputerCard, 1);
    EXPECT_TRUE(box->isChecked());
}

TEST_F(GamePage, TheOpponentButtonRunsTheOpponentDialogAndShowsWhatItChanged) {
    Ini("Computer=1\r\nComputerName=2\r\n");
    Open();
    bool opened = false;
    // The handler runs when the next modal dialog opens: it notes whether that is the opponent
    // dialog, picks radio 119 and turns the computer check over before accepting.
    sheettest::WhenModalOpens([&opened](QDialog& d) {
        opened = qobject_cast<app::COpponentDlg*>(&d) != nullptr;
        widgets::FindControl<QRadioButton>(&d, 119)->click();                      // 希望の星
        widgets::FindControl<QCheckBox>(&d, app::kOpponentComputerCheck)->click(); // two players
        d.accept();
    });
    Page().Control<QPushButton>(app::kGameOpponentButton)->click();
    EXPECT_TRUE(opened);
    // After accept the page refreshes to the two-player state the dialog set.
    EXPECT_EQ(Option("ComputerName"), "3");
    EXPECT_EQ(CheckedRadio(), 118);
    EXPECT_FALSE(OpponentShown());

    sheettest::WhenModalOpens([](QDialog& d) {
        // Only the computer check is turned back, so ComputerName 3 from the first opening shows
        // its name.
        widgets::FindControl<QCheckBox>(&d, app::kOpponentComputerCheck)->click(); // the computer again
        d.accept();
    });
    Page().Control<QPushButton>(app::kGameOpponentButton)->click();
    EXPECT_EQ(CheckedRadio(), 117);
    EXPECT_EQ(Name(), QString::fromUtf8("希望の星"));
}

} // namespace
