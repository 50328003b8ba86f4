// The application object: start-up, the command table and the main frame it creates.
#pragma once
#include "app/environment.h"
#include "app/settings.h"
#include "app/sound_system.h"
#include "frame/command_table.h"
#include "frame/frame_metrics.h"
#include "frame/kavrel_view.h"
#include "platform/clock.h"
#include "platform/message_box.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace frame {
class CMainFrame;
}

namespace app {

class GameWindow;

// True when the command line carries the "Embedding" or "Automation" switch, which skips the
// hint dialog at start-up.
bool HasAutomationSwitch(const QStringList& arguments);

inline constexpr const char* kEndGameQuestion = "現在プレー中のｹﾞｰﾑ終了してもいいですか";
inline constexpr const char* kWin32sTooOld =
    "このソフトはWin3.1+Win32sの環境で実行する場合、\n"
    "Win32s Ver1.3J以上が必要です。\nWin32s Ver1.3Jを先にインストールしてください\n"
    "Win32s "
    "Ver1."
    "3Jが入手出来ない方は\nMorvaneの16ﾋﾞｯﾄ版をご利用ください。\n16ﾋﾞｯﾄ版は雑誌、パソコン通信などから\n簡単に入手できま"
    "す";

// The settings sheet as the application opens it: building it reads the settings into
// AppSettings and starts the selection tune; destroying it ends the tune.
class OptionsSheet {
public:
    virtual ~OptionsSheet() = default;
    // Shows the sheet modally: IDOK or IDCANCEL.
    virtual int DoModal() = 0;
};

// What the application is made of; an empty member takes the real thing. Tests put in doubles.
struct AppParts {
    platform::MessageBoxes* boxes = nullptr;
    // The sound system over the application's settings and clock (SDL and FluidSynth).
    std::function<std::unique_ptr<SoundSystem>(AppSettings&, platform::Clock&)> makeSound;
    // The program's directory, current from the start, where "tips.txt" and "high.scr" are;
    // empty: the running program's own.
    std::string programDirectory;
};

class CKavrelApp {
public:
    // Makes the program's directory current and lifts a read-only mark from "high.scr" there.
    explicit CKavrelApp(AppParts parts = {});
    ~CKavrelApp();
    CKavrelApp(const CKavrelApp&) = delete;
    CKavrelApp& operator=(const CKavrelApp&) = delete;

    // The start-up sequence; false ends the program quietly (exit code 0) before any window shows.
    bool InitInstance(const QStringList& arguments);

    // ReloadSettings, the three start sounds, then a new document: the frame and view the first
    // time, a renewed document after that.
    void StartNewGame();
    void ReloadSettings();
    // Menu command 1: after the player agrees to end the game, the sheet, then a new game.
    void OnOptions();
    // Menu command 177: the hint dialog, whatever StartUp holds.
    void OnHintOfTheDay();

    frame::CMainFrame* MainFrame() { return frame_.get(); }
    GameWindow* Game() { return game_.get(); }
    frame::CommandTable& Commands() { return commands_; }
    AppSettings& Settings() { return settings_; }
    SoundSystem* Sound() { return sound_.get(); }
    const frame::FrameMetrics& Metrics() const { return metrics_; }
    const Environment& Machine() const { return environment_; }

private:
    bool CreateMainFrame();
    void OnAppExit();
    void MakeSound();
    // The sheet with its caption over `owner`.
    std::unique_ptr<OptionsSheet> MakeSheet(const char* caption, QWidget* owner);

    AppParts parts_;
    std::string hintFile_;
    platform::QtMessageBoxes qtBoxes_;
    platform::MessageBoxes& boxes_;
    AppSettings settings_;
    Environment environment_;
    platform::SystemClock clock_;
    std::unique_ptr<SoundSystem> sound_;
    // The sheet's game page sets it the first time it shows; it goes into the table when the
    // game is made.
    bool scatterVariant_ = false;
    frame::FrameMetrics metrics_;
    frame::CommandTable commands_;
    std::unique_ptr<frame::CMainFrame> frame_;
    std::unique_ptr<GameWindow> game_; // made after the frame, gone before it
};

} // namespace app
