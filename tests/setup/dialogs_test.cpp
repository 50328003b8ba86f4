// The installer's dialogs: titles, control ids and texts, the font, and what their buttons answer.
#include "setup/copy_dlg.h"
#include "setup/dialog_template.h"
#include "setup/directory_dlg.h"
#include "setup/overwrite_dlg.h"
#include "setup/texts.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

using setup::Control;

// Reads the caption a control shows: a button's or label's text, or a group box's title. Any other
// widget gives "?", so a control of an unexpected type fails the text check instead of crashing.
std::string TextOf(QWidget* w) {
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
    return "?";
}

// One control to find by id, with the text it must show; the static captions are looked up under
// id -1.
struct Expected {
    int id;
    std::string text;
};

// ASSERT_NE returns only from this helper, so a missing control ends the check of the rest of the
// list while the test runs on; every failure message carries the id.
void ExpectControls(const QDialog& d, const std::vector<Expected>& controls) {
    for (const Expected& c : controls) {
        QWidget* w = Control(d, c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(TextOf(w), c.text) << c.id;
    }
}

TEST(SetupDialogs, TitlesTextsIdsAndTheMinchoFont) {
    // The overwrite dialog writes its answer into this variable, so it is declared before the
    // dialog and outlives it.
    int choice = setup::kChoicePending;
    setup::CDirectoryDlg directory(nullptr);
    setup::COverwriteDlg overwrite(choice, nullptr);
    setup::CCopyDlg copy(nullptr);

    EXPECT_EQ(directory.windowTitle().toStdString(), "Velkaroのディレクトリを指定");
    ExpectControls(
        directory,
        {{257, setup::kDirectoryText257}, {258, setup::kText258}, {-1, "ディレクトリ:"}, {1, "OK"}, {2, "終了(&X)"}});
    // As the default button, OK is what Enter answers.
    EXPECT_TRUE(static_cast<QPushButton*>(Control(directory, 1))->isDefault());

    EXPECT_EQ(overwrite.windowTitle().toStdString(), "上書き選択");
    ExpectControls(overwrite, {{257, setup::kOverwriteText257},
                               {258, setup::kText258},
                               {-1, "ディレクトリ:"},
                               {1, "O&K"},
                               {9, "終了(&X)"},
                               {10, "戻る(&M)"}});
    EXPECT_TRUE(static_cast<QPushButton*>(Control(overwrite, 1))->isDefault());
    EXPECT_NE(std::string(setup::kOverwriteText257).find("の　Velkaro が"), std::string::npos);

    EXPECT_EQ(copy.windowTitle().toStdString(), "ファイルのコピー");
    ExpectControls(copy, {{-1, "Velkaroのファイルをコピーてしています。\n\n   　　　　　少々お待ちください......"}});
    ASSERT_NE(Control(copy, 106), nullptr);
    // The label with id 106 carries a picture rather than text.
    EXPECT_FALSE(static_cast<QLabel*>(Control(copy, 106))->pixmap().isNull());
    // Announce puts its text into the label with id 1002, which TextOf reads back unchanged.
    copy.Announce("ファイルtips.txtをコピーしています");
    EXPECT_EQ(TextOf(Control(copy, 1002)), "ファイルtips.txtをコピーしています");

    for (const QDialog* d : {static_cast<const QDialog*>(&directory), static_cast<const QDialog*>(&overwrite),
                             static_cast<const QDialog*>(&copy)}) {
        // QFontInfo names the family the font actually resolved to, so this also fails when the
        // family is not installed and another is substituted.
        EXPECT_EQ(QFontInfo(d->font()).family().toStdString(), "IPAPMincho");
        // pixelSize is -1 for a font sized in points, so the size must be set in pixels.
        EXPECT_EQ(d->font().pixelSize(), 13);
    }
}

TEST(SetupDialogs, TheDirectoryTextsHoldAtMost150Characters) {
    int choice = setup::kChoicePending;
    setup::CDirectoryDlg directory(nullptr);
    setup::COverwriteDlg overwrite(choice, nullptr);
    for (const QDialog* d : {static_cast<const QDialog*>(&directory), static_cast<const QDialog*>(&overwrite)}) {
        auto* edit = static_cast<QLineEdit*>(Control(*d, setup::kDirectoryEdit));
        EXPECT_EQ(edit->maxLength(), 150);
    }
    // The overwrite dialog only shows the directory; the directory dialog lets it be typed.
    EXPECT_TRUE(static_cast<QLineEdit*>(Control(overwrite, setup::kDirectoryEdit))->isReadOnly());
    EXPECT_FALSE(static_cast<QLineEdit*>(Control(directory, setup::kDirectoryEdit))->isReadOnly());
}

TEST(SetupDialogs, TheOverwriteButtonsSetTheChoiceAndOnlyOkAccepts) {
    const struct {
        const char* what;
        int button; // 0: Escape or the close box
        int choice;
        bool accepted;
    } cases[] = {
        {"O&K", 1, setup::kChoicePending, true},
        {"終了", setup::kOverwriteStop, setup::kChoiceStop, false},
        {"戻る", setup::kOverwriteBack, setup::kChoiceBack, false},
        {"Escape or the close box", 0, setup::kChoiceBack, false},
    };
    for (const auto& c : cases) {
        // A fresh choice and dialog for each case, so one case's answer cannot carry into the
        // next.
        int choice = setup::kChoicePending;
        setup::COverwriteDlg overwrite(choice, nullptr);
        // Run blocks in a modal loop, so the click is queued to fire once that loop runs;
        // capturing by reference works because Run does not return before the lambda has acted,
        // and the dialog as context drops the call if the dialog goes first.
        QTimer::singleShot(0, &overwrite, [&] {
            if (c.button)
                static_cast<QPushButton*>(Control(overwrite, c.button))->click();
            else
                overwrite.reject();
        });
        // OK accepts and leaves the choice at kChoicePending; every other way out rejects and
        // records stop or back, Escape and the close box counting as back.
        EXPECT_EQ(overwrite.Run(), c.accepted) << c.what;
        EXPECT_EQ(choice, c.choice) << c.what;
    }
}

TEST(SetupDialogs, TheDirectoryDialogAnswersOkOnlyForOk) {
    for (int button : {1, 2, 0}) {
        setup::CDirectoryDlg directory(nullptr);
        directory.SetDirectory("/home/ayu/dravonel");
        QTimer::singleShot(0, &directory, [&] {
            if (button)
                static_cast<QPushButton*>(Control(directory, button))->click();
            else
                directory.reject();
        });
        // Button 1 is OK, 2 the exit button, 0 Escape or the close box; only OK makes Run return
        // true, and the preset directory comes back whatever the answer.
        EXPECT_EQ(directory.Run(), button == 1) << button;
        EXPECT_EQ(directory.Directory(), "/home/ayu/dravonel");
    }
}

} // namespace
