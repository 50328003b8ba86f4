// The directory dialog's template and behaviour.
#include "setup/directory_dlg.h"

#include "setup/dialog_template.h"
#include "setup/texts.h"

#include <QLineEdit>

namespace setup {

namespace {

// The edit's rectangle lies inside the group box's, so the box frames it. Button ids double as
// exec() results: 1 for OK, 2 for the exit button.
constexpr TemplateControl kControls[] = {
    {257, ControlKind::Text, kDirectoryText257, 10, 8, 264, 36},
    {-1, ControlKind::GroupBox, kDirectoryGroup, 10, 48, 264, 30},
    {kDirectoryEdit, ControlKind::Edit, "", 18, 60, 248, 12},
    {258, ControlKind::Text, kText258, 10, 84, 264, 28},
    {1, ControlKind::Button, "OK", 82, 116, 50, 14, kDefaultButton},
    {2, ControlKind::Button, "終了(&X)", 152, 116, 50, 14},
};

constexpr DialogTemplate kTemplate{kDirectoryDialogId, kDirectoryTitle, 284, 138, kControls};

} // namespace

CDirectoryDlg::CDirectoryDlg(QWidget* parent) : QDialog(parent) {
    BuildDialog(*this, kTemplate);
    edit_ = static_cast<QLineEdit*>(Control(*this, kDirectoryEdit));
    // The limit caps the text a user can type, at kDirectoryTextLimit characters.
    edit_->setMaxLength(kDirectoryTextLimit);
}

void CDirectoryDlg::SetDirectory(const std::string& dir) { edit_->setText(QString::fromStdString(dir)); }

std::string CDirectoryDlg::Directory() const { return edit_->text().toStdString(); }

bool CDirectoryDlg::Run() {
    edit_->setFocus();
    // With everything selected, typing replaces the proposed directory instead of adding to it.
    edit_->selectAll();
    // OK ends with 1. The exit button ends with 2 and Escape with 0, both giving false.
    return exec() == 1;
}

} // namespace setup
