// The settings sheet: the game, option and sound pages in one tabbed window. Every control
// writes its setting the moment it changes, so OK, Cancel and Apply commit nothing themselves.
#pragma once
#include "app/dialogs/settings/property_page.h"

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace app {

class tabdialog1;
class tabdialog2;
class tabdialog4;

// The captions the sheet is shown with: at start-up, and from the Options command.
inline constexpr const char* kStartupSheetCaption = "Velkaroのﾌﾟﾛﾊﾞﾃｨ";
inline constexpr const char* kOptionsSheetCaption = "MorvaneWin95版";

// The sheet's own buttons.
inline constexpr int kSheetOk = 1;
inline constexpr int kSheetCancel = 2;
inline constexpr int kSheetApply = 12321;
inline constexpr int kSheetHelp = 57670; // the help command, at the help's contents
inline constexpr const char* kSheetOkText = "OK";
inline constexpr const char* kSheetCancelText = "キャンセル";
inline constexpr const char* kSheetApplyText = "適用(&A)";
inline constexpr const char* kSheetHelpText = "ヘルプ";

// Reads Sound, Music, KyuSound, ProMode, KillSound, ShotMode, UserLevel and GameSpeed, in that
// order, into `settings` (what building the sheet does).
void ReadSheetSettings(AppSettings& settings);

class maintab final : public QDialog {
    Q_OBJECT
public:
    // Reads the settings into AppSettings, starts the selection tune when music is on and adds
    // the pages: game, option, sound.
    maintab(const char* caption, SheetServices services, QWidget* owner = nullptr);
    // Closes the tune when music is on.
    ~maintab() override;

    // Shows the sheet modally; IDOK or IDCANCEL.
    int DoModal();

    tabdialog1& GamePage() { return *game_; }
    tabdialog4& OptionPage() { return *option_; }
    tabdialog2& SoundPage() { return *sound_; }
    QTabWidget& Tabs() { return *tabs_; }

    // The help command 57670: the help at its contents.
    void OnHelp();

private:
    SheetServices s_;
    tabdialog1* game_;
    tabdialog4* option_;
    tabdialog2* sound_;
    QTabWidget* tabs_;
};

} // namespace app
