// The application object: start-up, the command table and the main frame it creates.
#include "app/kavrel_app.h"

#include "app/dialog_colours.h"
#include "app/dialogs/about_dlg.h"
#include "app/dialogs/hint_dlg.h"
#include "app/dialogs/settings/maintab.h"
#include "widgets/dialog_layout.h"
#include "app/game_window.h"

#include "frame/command_ids.h"
#include "frame/high_scores.h"
#include "frame/main_frame.h"
#include "platform/machine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <sys/stat.h>

namespace app {
namespace {

// A debugging aid for the end-to-end test: where to write the frame's layout once it shows.
constexpr const char* kDumpLayoutVariable = "VELKARO_DUMP_LAYOUT";

// The sounds a new game opens with, around a tenth of a second's pause.
constexpr int kShootSound = 5, kTouchSound = 3, kCheerSound = 2;
constexpr int kNewGamePauseMs = 100;

// The sheet of the settings pages.
class SheetOfPages final : public OptionsSheet {
public:
    SheetOfPages(const char* caption, SheetServices services, QWidget* owner)
        : sheet_(caption, std::move(services), owner) {}
    int DoModal() override { return sheet_.DoModal(); }

private:
    maintab sheet_;
};

// The old Win32s layer before 1.3 cannot run the game.
bool Win32sTooOld(const platform::PlatformVersion& v) { return v.kind == 0 && v.major == 1 && v.minor < 3; }

} // namespace

bool HasAutomationSwitch(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString a = arguments[i];
        if (!a.startsWith('/') && !a.startsWith('-')) continue;
        a = a.mid(1);
        if (a.compare("Embedding", Qt::CaseInsensitive) == 0 || a.compare("Automation", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

CKavrelApp::CKavrelApp(AppParts parts) : parts_(std::move(parts)), boxes_(parts_.boxes ? *parts_.boxes : qtBoxes_) {
    if (parts_.programDirectory.empty()) parts_.programDirectory = QCoreApplication::applicationDirPath().toStdString();
    // Started from elsewhere (a terminal, a file manager), the sheet's tune and the new game's
    // sounds would be looked for in the wrong place: the program's directory is current from the
    // start, as every new game makes it again.
    QDir::setCurrent(QString::fromStdString(parts_.programDirectory));
    hintFile_ = QDir(QString::fromStdString(parts_.programDirectory)).filePath(kHintFile).toStdString();
    // A results file copied from a read-only medium keeps its read-only mark (no write permission
    // for its owner): it is lifted. A missing file stays missing.
    struct stat st {};
    if (stat(frame::kHighScoreFile, &st) == 0 && !(st.st_mode & S_IWUSR))
        (void)chmod(frame::kHighScoreFile, st.st_mode | S_IWUSR);
}

CKavrelApp::~CKavrelApp() {
    game_.reset();
    frame_.reset();
}

bool CKavrelApp::InitInstance(const QStringList& arguments) {
    // What the machine is: a Linux desktop answers as the platform the game knows best (see
    // platform::GetPlatformVersion), with a PC/AT keyboard, so tones go to the sound output.
    const platform::PlatformVersion version = platform::GetPlatformVersion();
    environment_ = DescribeEnvironment(version, platform::GetKeyboardType(), platform::GetKeyboardSubtype());
    SetDialogColours();
    settings_.Sound = ReadInt("Option", "Sound", 1) == 1;
    // The profile calls of the hint dialog already go to "dravonel.ini" (section Tip).

    if (!HasAutomationSwitch(arguments)) {
        ProfileHintSettings tips;
        CHintDlg hint(tips, hintFile_, nullptr, &boxes_);
        if (hint.showAtStartup) hint.DoModal();
    } // FilePos is written here, shown or not

    MakeSound();
    std::unique_ptr<OptionsSheet> sheet = MakeSheet(kStartupSheetCaption, nullptr);
    if (sheet->DoModal() != platform::IDOK) {
        sheet.reset();
        return false; // the player declined: no window, exit code 0
    }
    if (Win32sTooOld(version)) {
        boxes_.Show(kWin32sTooOld, platform::MB_OK | platform::MB_ICONSTOP);
        sheet.reset();
        return false;
    }

    commands_.Set(frame::kCmdExit, [this] { OnAppExit(); });
    commands_.Set(frame::kCmdAbout, [this] { CAboutDlg(frame_.get()).exec(); });
    commands_.Set(frame::kCmdOptions, [this] { OnOptions(); });
    commands_.Set(frame::kCmdTipOfTheDay, [this] { OnHintOfTheDay(); });
    sound_->LoadSoundTable();
    // The records' 70 name slots are the document's own fixed arrays: nothing to allocate, so
    // nothing that can run short.
    StartNewGame();
    if (!frame_) return false;
    // The cursors are made from the program's own pictures where they are set; none can be missing.
    sheet.reset(); // ends the selection tune; the first paint of the table starts the play tune
    return true;
}

void CKavrelApp::MakeSound() {
    sound_ = parts_.makeSound ? parts_.makeSound(settings_, clock_) : SoundSystem::CreateWithSdl(settings_, clock_);
}

std::unique_ptr<OptionsSheet> CKavrelApp::MakeSheet(const char* caption, QWidget* owner) {
    bool& scatter = game_ ? game_->Game().table.ScatterVariant : scatterVariant_;
    return std::make_unique<SheetOfPages>(
        caption, SheetServices{settings_, *sound_, boxes_, scatter, environment_.environmentText}, owner);
}

void CKavrelApp::ReloadSettings() {
    settings_.Sound = ReadInt("Option", "Sound", 1) == 1;
    settings_.ProMode = ReadInt("Option", "ProMode", 1) == 1;
    settings_.Music = ReadInt("Option", "Music", 1) == 1;
    settings_.KyuSound = ReadInt("Option", "KyuSound", 1) == 1;
    settings_.UserLevel = ReadInt("User", "UserLevel", 2);
}

void CKavrelApp::StartNewGame() {
    ReloadSettings();
    sound_->PlayEffect(kShootSound);
    sound_->PlayEffect(kTouchSound);
    sound_->Delay(kNewGamePauseMs);
    sound_->PlayEffect(kCheerSound);
    if (!game_)
        CreateMainFrame();
    else
        game_->Game().NewGame();
}

void CKavrelApp::OnOptions() {
    if (!game_ || game_->Game().Busy()) return;
    if (boxes_.Show(kEndGameQuestion, platform::MB_OKCANCEL) != platform::IDOK) return;
    std::unique_ptr<OptionsSheet> sheet = MakeSheet(kOptionsSheetCaption, frame_.get());
    // Each page wrote its changes as they were made: Cancel keeps them too.
    (void)sheet->DoModal();
    StartNewGame();
    game_->Game().cycle.RestartPending = true;
    sheet.reset();
}

void CKavrelApp::OnHintOfTheDay() {
    ProfileHintSettings tips;
    CHintDlg hint(tips, hintFile_, frame_.get(), &boxes_);
    hint.DoModal();
}

bool CKavrelApp::CreateMainFrame() {
    frame_ = std::make_unique<frame::CMainFrame>(commands_);
    if (frame_->Create(metrics_) != 0) {
        frame_.reset();
        return false;
    }
    game_ = std::make_unique<GameWindow>(settings_, *frame_, metrics_, commands_, boxes_, *sound_);
    game_->Game().table.ScatterVariant = scatterVariant_;

    const QByteArray dumpPath = qgetenv(kDumpLayoutVariable);
    if (!dumpPath.isEmpty()) {
        // Written again every few tenths of a second, so a test sees menus change as they open.
        auto* timer = new QTimer(frame_.get());
        QObject::connect(timer, &QTimer::timeout, frame_.get(), [this, dumpPath] {
            QFile out(QString::fromLocal8Bit(dumpPath) + ".part");
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
            QString text = frame_->DescribeLayout() + widgets::DescribeDialogs();
            text += QString("metrics %1 %2 %3\n")
                        .arg(metrics_.FrameWidth)
                        .arg(metrics_.FrameHeight)
                        .arg(metrics_.CardStripHeight);
            // Each message box on the screen, its line breaks written as "\n".
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    text += "messagebox " + box->text().replace('\n', "\\n") + "\n";
            out.write(text.toUtf8());
            out.close();
            QFile::remove(QString::fromLocal8Bit(dumpPath));
            out.rename(QString::fromLocal8Bit(dumpPath));
        });
        timer->start(200);
    }
    return true;
}

void CKavrelApp::OnAppExit() {
    // Nothing is saved here: every setting was written when it changed.
    sound_->ReleaseSoundTable();
    QCoreApplication::quit();
}

} // namespace app
