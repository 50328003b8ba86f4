// CBackdropDlg (101): the installer's main window, a caption-less navy screen with its title.
#pragma once
#include <QWidget>

namespace setup {

class CBackdropDlg final : public QWidget {
public:
    CBackdropDlg();
    // Shows it over the whole screen.
    void ShowMaximised();

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace setup
