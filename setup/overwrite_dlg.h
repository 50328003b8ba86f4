// COverwriteDlg (2010): a previous version is in the chosen directory; overwrite, stop or go back.
#pragma once
#include <QDialog>

#include <string>

class QLineEdit;

namespace setup {

inline constexpr int kOverwriteDialogId = 2010;
inline constexpr int kOverwriteStop = 9;
inline constexpr int kOverwriteBack = 10;

// The values overwriteChoice takes.
inline constexpr int kChoicePending = 5;
inline constexpr int kChoiceStop = -100;
inline constexpr int kChoiceBack = -200;

class COverwriteDlg final : public QDialog {
public:
    // `overwriteChoice` is set to kChoiceStop or kChoiceBack by the buttons 9 and 10.
    COverwriteDlg(int& overwriteChoice, QWidget* parent);
    void SetDirectory(const std::string& dir);
    std::string Directory() const;
    // Runs the dialog modally, centred; true when it ended with OK.
    bool Run();

    // Escape and the close box go back to the directory dialog: nothing is overwritten without OK.
    void reject() override;

private:
    int& overwriteChoice_;
    QLineEdit* edit_ = nullptr;
};

} // namespace setup
