// The installer's main sequence: backdrop, directory choice, copying, settings file, menu group.
#include "setup/setup_app.h"

#include "setup/backdrop_dlg.h"
#include "setup/copy_dlg.h"
#include "setup/directory_dlg.h"
#include "setup/file_install.h"
#include "setup/file_list.h"
#include "setup/icon_data.h"
#include "setup/menu_group.h"
#include "setup/overwrite_dlg.h"
#include "setup/settings_step.h"
#include "setup/setup_paths.h"
#include "setup/texts.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace setup {

// With $VELKARO_SETUP_TRACE set, each dialog and message box is written to that file as it
// opens, so a test driving the installer from outside knows what is on the screen.
class SetupTrace {
public:
    // Opened for appending, so lines from several runs collect in one file. With the variable
    // unset or empty the stream stays closed and Line does nothing.
    SetupTrace() {
        if (const char* path = std::getenv("VELKARO_SETUP_TRACE"); path && *path) out_.open(path, std::ios::app);
    }
    void Line(const std::string& text) {
        if (!out_.is_open()) return;
        std::string flat;
        // Newlines become a literal \n, so each event stays one line for a reader splitting the
        // file by lines.
        for (char c : text) flat += c == '\n' ? std::string("\\n") : std::string(1, c);
        // Flushing after each line lets an outside reader see it while the dialog is still open.
        out_ << flat << '\n' << std::flush;
    }

private:
    std::ofstream out_;
};

namespace {

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    // HOME when set and non-empty, otherwise Qt's home path.
    return home && *home ? home : QDir::homePath().toStdString();
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a directory counts as a directory.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// $VELKARO_SETUP_PAUSE_MS keeps each announcement up that long, for a test to see it.
void PauseForTest() {
    const char* pause = std::getenv("VELKARO_SETUP_PAUSE_MS");
    // atoi gives 0 for text that is not a number, and 0 or less means no pause.
    const int ms = pause ? std::atoi(pause) : 0;
    if (ms <= 0) return;
    // A local event loop keeps the window painting during the wait, which a plain sleep would not.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

CSetupApp::CSetupApp(platform::MessageBoxes& boxes) : boxes_(boxes), trace_(std::make_unique<SetupTrace>()) {}

CSetupApp::~CSetupApp() = default;

// The message is traced before the box opens and the answer after it closes, so a test sees the
// box while it is up.
int CSetupApp::Message(const std::string& text, unsigned type, const std::string& caption) {
    trace_->Line("message " + caption + " | " + text);
    const int answer = boxes_.Show(text, type, caption);
    trace_->Line("answer " + std::to_string(answer));
    return answer;
}

void CSetupApp::UseDialogLook() {
    // Light grey dialogs with black text and raised three-dimensional controls.
    if (QStyle* style = QStyleFactory::create("Windows")) QApplication::setStyle(style);
    QPalette pal = QApplication::palette();
    const QColor face(192, 192, 192);
    for (auto role : {QPalette::Window, QPalette::Button}) pal.setColor(role, face);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) pal.setColor(role, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    QApplication::setPalette(pal);
}

bool CSetupApp::InitInstance() {
    UseDialogLook();
    // The files are copied from the directory the running installer itself is in.
    installDir_ = DefaultInstallDir(HomeDirectory());
    sourceDir_ = QCoreApplication::applicationDirPath().toStdString();

    backdrop_ = std::make_unique<CBackdropDlg>();
    backdrop_->ShowMaximised();
    trace_->Line("backdrop");

    // False means the user quit and has already been told so; everything from copying on is
    // skipped.
    if (ChooseDirectory()) {
        CCopyDlg copy(backdrop_.get());
        copy.Open();
        trace_->Line("dialog 105");
        CopyFiles(copy);
        // The outcome is only traced; the user is not told about it.
        const SettingsOutcome settings = PrepareSettingsFile(sourceDir_);
        trace_->Line(settings == SettingsOutcome::Installed    ? "settings installed"
                     : settings == SettingsOutcome::SpeedReset ? "settings speed"
                                                               : "settings failed");
        CreateGroup();
        copy.close();
    }
    // The copy dialog, a child of the backdrop, has already left its scope here, so the backdrop
    // is destroyed last.
    backdrop_.reset();
    trace_->Line("end");
    // Finished or cancelled, the result is false; main does not use it.
    return false;
}

bool CSetupApp::ChooseDirectory() {
    // Each round shows a fresh directory dialog with the last chosen text, until a usable
    // directory is settled or the user quits.
    for (;;) {
        CDirectoryDlg directory(backdrop_.get());
        directory.SetDirectory(installDir_);
        trace_->Line("dialog 2006 " + installDir_);
        const bool ok = directory.Run();
        if (!ok) {
            Message(kCancelledAtDirectory, platform::MB_OK, kCancelCaption);
            return false;
        }
        // The typed text is resolved against the home directory and the current directory, and
        // that result is what the next round of the dialog shows.
        installDir_ = ResolveDirectoryText(directory.Directory(), HomeDirectory(), QDir::currentPath().toStdString());

        if (!IsDirectory(installDir_)) {
            const std::string question = kCreateQuestionStart + installDir_ + kCreateQuestionEnd;
            // Answering No goes back to the directory dialog with the resolved path in it.
            if (Message(question, platform::MB_YESNO, kSetupTitle) != platform::IDYES) continue;
            // Every missing level from the top down; single failures are not reported.
            CreateDirectoryLevels(installDir_);
            // A directory that could not be made is no place to copy to: ask again.
            if (!IsDirectory(installDir_)) continue;
        }

        // With nothing at the probe path the directory is taken as new, and copying starts without
        // the overwrite dialog.
        if (!Exists(RecordsProbePath(installDir_))) return true;

        // Reset before each run, so a Back from an earlier round cannot be read again.
        overwriteChoice_ = kChoicePending;
        COverwriteDlg overwrite(overwriteChoice_, backdrop_.get());
        overwrite.SetDirectory(installDir_);
        trace_->Line("dialog 2010 " + installDir_);
        const bool overwriteOk = overwrite.Run();
        // Stop ends the installer; Back, or any end other than OK, falls through to the next
        // check.
        if (overwriteChoice_ == kChoiceStop) {
            Message(kCancelledAtOverwrite, platform::MB_OK, kCancelCaption);
            return false;
        }
        if (overwriteChoice_ == kChoiceBack || !overwriteOk) continue;
        // The directory is read back from the dialog's read-only edit.
        installDir_ = overwrite.Directory();
        return true;
    }
}

void CSetupApp::CopyFiles(CCopyDlg& copy) {
    // Files go in kInstalledFiles order; each is announced and traced before it is copied.
    for (std::string_view name : kInstalledFiles) {
        const std::string announcement = CopyAnnouncement(name);
        copy.Announce(announcement);
        trace_->Line("copy " + announcement);
        PauseForTest();
        // A file that cannot be installed is passed over; the next one follows.
        InstallFile(std::string(name), sourceDir_, installDir_);
    }
}

void CSetupApp::CreateGroup() {
    // The group's folder is derived from the install directory. A failure shows a box, while
    // success is only traced.
    if (!WriteMenuGroup(GroupDirectory(installDir_), UserMenuLocations(), IconPng()))
        Message(kGroupFailed, platform::MB_OK, kSetupTitle);
    else
        trace_->Line("group");
}

} // namespace setup
