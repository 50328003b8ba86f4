// What the settings sheet tests share: a sheet over recording sound doubles and scripted
// message boxes, run in a private settings directory that is also the current directory.
#pragma once
#include "app/dialogs/settings/game_page.h"
#include "app/dialogs/settings/maintab.h"
#include "app/dialogs/settings/option_page.h"
#include "app/dialogs/settings/sound_page.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sheettest {

class SheetTest : public dialogstest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        oldDirectory = cwd;
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    void TearDown() override {
        sheet.reset();
        ASSERT_EQ(chdir(oldDirectory.c_str()), 0);
        DialogTest::TearDown();
    }

    // Builds the sheet and shows it (not modally), which shows the game page.
    app::maintab& Open() {
        sheet = std::make_unique<app::maintab>(app::kOptionsSheetCaption,
                                               app::SheetServices{settings, *sound, boxes, scatterVariant,
                                                                  "現在の実行環境:Windows95 Ver4.0(DOSV系)",
                                                                  [this](int context) { helps.push_back(context); },
                                                                  [this](QColor initial, QWidget*) {
                                                                      chooserStart = initial;
                                                                      return chosen;
                                                                  },
                                                                  pictures},
                                               &owner);
        sheet->show();
        return *sheet;
    }
    // Brings the page of this tab forward (its first display when it has not shown yet).
    void ShowTab(int index) { sheet->Tabs().setCurrentIndex(index); }
    app::tabdialog4& OptionPage() {
        ShowTab(1);
        return sheet->OptionPage();
    }
    app::tabdialog2& SoundPage() {
        ShowTab(2);
        return sheet->SoundPage();
    }
    QPushButton* SheetButton(int id) { return widgets::FindControl<QPushButton>(sheet.get(), id); }

    std::string Key(const char* section, const char* key) {
        return platform::ProfileReadString("dravonel.ini", section, key, "(none)", 80);
    }
    std::string Option(const char* key) { return Key("Option", key); }
    bool FileExists(const std::string& name) { return std::filesystem::exists(dir / name); }

    std::string oldDirectory;
    platform::ScriptedMessageBoxes boxes;
    bool scatterVariant = false;
    std::vector<int> helps;
    std::optional<QColor> chosen;
    QColor chooserStart;
    std::unique_ptr<app::maintab> sheet;
};

// Runs `act` once the next modal dialog has opened.
template <class F>
void WhenModalOpens(F act) {
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) act(*dialog);
    });
}

} // namespace sheettest
