// The copy dialog's template and its announcement label.
#include "setup/copy_dlg.h"

#include "setup/dialog_template.h"
#include "setup/texts.h"

#include <QApplication>
#include <QLabel>

namespace setup {

namespace {

// The icon at the top left is control 106, the text with id -1 is never looked up, and the
// announcement label starts empty until Announce fills it. All rectangles are in dialog units.
constexpr TemplateControl kControls[] = {
    {106, ControlKind::Icon, "", 10, 10, 21, 20},
    {-1, ControlKind::Text, kCopyText, 40, 10, 150, 34},
    {kAnnouncementLabel, ControlKind::Text, "", 40, 50, 150, 10},
};

constexpr DialogTemplate kTemplate{kCopyDialogId, kCopyTitle, 200, 70, kControls};

} // namespace

CCopyDlg::CCopyDlg(QWidget* parent) : QDialog(parent) {
    BuildDialog(*this, kTemplate);
    // The cast holds because kAnnouncementLabel is a Text entry in kControls, which BuildDialog
    // always makes a QLabel.
    label_ = static_cast<QLabel*>(Control(*this, kAnnouncementLabel));
}

void CCopyDlg::Open() {
    show();
    // rect() already has the fixed size BuildDialog set, so this puts the dialog's centre on the
    // parent's centre.
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    // The copying runs on this thread without going back to the event loop, so the dialog is
    // painted here or not until the copying ends.
    QApplication::processEvents();
}

void CCopyDlg::Announce(const std::string& text) {
    label_->setText(QString::fromStdString(text));
    // repaint() paints the label at once instead of scheduling it; processEvents then handles
    // whatever else is queued before the next file is copied.
    label_->repaint();
    QApplication::processEvents();
}

} // namespace setup
