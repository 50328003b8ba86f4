// CCopyDlg (105): shown while the files are copied, naming the file being copied.
#pragma once
#include <QDialog>

#include <string>

class QLabel;

namespace setup {

inline constexpr int kCopyDialogId = 105;
inline constexpr int kAnnouncementLabel = 1002;

class CCopyDlg final : public QDialog {
public:
    explicit CCopyDlg(QWidget* parent);
    // Shows the dialog modeless, centred over its parent.
    void Open();
    // Puts the announcement into label 1002 and lets it paint before the copying goes on.
    void Announce(const std::string& text);

private:
    QLabel* label_ = nullptr;
};

} // namespace setup
