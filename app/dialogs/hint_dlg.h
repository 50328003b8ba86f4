// The hint of the day: one line of "tips.txt" at a time under a bulb, the next-hint button and
// the switch that keeps the dialog from opening at start-up.
#pragma once
#include "app/hint_file.h"
#include "platform/message_box.h"
#include "widgets/dialog_layout.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QLabel;

namespace app {

inline constexpr int kHintDialogId = 170;
inline constexpr const char* kHintDialogTitle = "今日のヒント";
// Controls.
inline constexpr int kHintPictureArea = 1000;
inline constexpr int kHintShowAtStartup = 1001;
inline constexpr int kHintNextButton = 1002;
inline constexpr int kHintText = 1004;

// Strings and the bulb bitmap.
inline constexpr int kIdsHintHeading = 183;
inline constexpr int kIdsNoHintFile = 184;
inline constexpr int kIdsHintFileError = 186;
inline constexpr int kHintBulbBitmap = 133;
// The hint dialog's texts by string id (UTF-8); empty for another id.
const char* HintString(int id);

// "tips.txt" beside the program: at start-up the current directory may not be there yet.
std::string ProgramHintFile();

class CHintDlg final : public widgets::CTemplateDialog {
    Q_OBJECT
public:
    // Reads StartUp and FilePos, opens `path`, and prepares the first hint; a failed seek is
    // told in a message box through `boxes` (the Qt boxes when none). `bitmap` gives the bulb
    // (the game's own when empty).
    CHintDlg(HintSettings& settings, const std::string& path = ProgramHintFile(), QWidget* owner = nullptr,
             platform::MessageBoxes* boxes = nullptr, std::function<QImage(int)> bitmap = {});
    // Writes FilePos when the file is open, whether or not the dialog was shown.
    ~CHintDlg() override;

    // Shows the dialog modally: IDOK after the close button, IDCANCEL otherwise.
    int DoModal();

    // True: the dialog is to be shown at start-up (StartUp was 0); the close button updates it.
    bool showAtStartup = true;
    // The hint on show (UTF-8 in Qt), with its line end.
    QString hintText;

    // Button 1002 and the close button 1.
    void OnNextHint();
    void OnClose();

    const HintFile& File() const { return file_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Take(const HintRead& read);
    void PaintPictureArea(QWidget* area);

    platform::QtMessageBoxes qtBoxes_;
    platform::MessageBoxes& boxes_;
    HintFile file_;
    QImage bulb_;
    QLabel* text_;
};

} // namespace app
