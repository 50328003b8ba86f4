// CDirectoryDlg (2006): asks where to install, with the current choice in its edit box.
#pragma once
#include <QDialog>

#include <string>

class QLineEdit;

namespace setup {

inline constexpr int kDirectoryDialogId = 2006;
inline constexpr int kDirectoryEdit = 1000;
inline constexpr int kDirectoryTextLimit = 150;

class CDirectoryDlg final : public QDialog {
public:
    explicit CDirectoryDlg(QWidget* parent);
    void SetDirectory(const std::string& dir);
    std::string Directory() const;
    // Runs the dialog modally, centred; true when it ended with OK.
    bool Run();

private:
    QLineEdit* edit_ = nullptr;
};

} // namespace setup
