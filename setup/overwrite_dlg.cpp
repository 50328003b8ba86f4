// The overwrite dialog's template and buttons.
#include "setup/overwrite_dlg.h"

#include "setup/dialog_template.h"
#include "setup/directory_dlg.h"
#include "setup/texts.h"

#include <QLineEdit>
#include <QPushButton>

namespace setup {

namespace {

// The directory dialog's layout moved up six units, with the edit read-only and a third button;
// the ids 1, 9 and 10 are exec() results unless rewired below.
constexpr TemplateControl kControls[] = {
    {257, ControlKind::Text, kOverwriteText257, 10, 8, 264, 30},
    {-1, ControlKind::GroupBox, kDirectoryGroup, 10, 42, 264, 30},
    {kDirectoryEdit, ControlKind::Edit, "", 18, 54, 248, 12, kReadOnly},
    {258, ControlKind::Text, kText258, 10, 78, 264, 28},
    {1, ControlKind::Button, "O&K", 47, 110, 50, 14, kDefaultButton},
    {kOverwriteStop, ControlKind::Button, "終了(&X)", 117, 110, 50, 14},
    {kOverwriteBack, ControlKind::Button, "戻る(&M)", 187, 110, 50, 14},
};

constexpr DialogTemplate kTemplate{kOverwriteDialogId, kOverwriteTitle, 284, 132, kControls};

} // namespace

COverwriteDlg::COverwriteDlg(int& overwriteChoice, QWidget* parent)
    : QDialog(parent), overwriteChoice_(overwriteChoice) {
    BuildDialog(*this, kTemplate);
    edit_ = static_cast<QLineEdit*>(Control(*this, kDirectoryEdit));
    // The same cap as the directory dialog's edit.
    edit_->setMaxLength(kDirectoryTextLimit);
    // The two buttons set the choice and close the dialog as cancelled.
    const auto choose = [this](int id, int choice) {
        auto* button = static_cast<QPushButton*>(Control(*this, id));
        // This removes BuildDialog's connection, whose receiver is this dialog, so buttons 9 and
        // 10 no longer end the dialog with their own id.
        button->disconnect(this);
        connect(button, &QPushButton::clicked, this, [this, choice] {
            overwriteChoice_ = choice;
            // Ending with 2 makes Run return false; the caller tells Stop from Back through
            // overwriteChoice_.
            done(2);
        });
    };
    choose(kOverwriteStop, kChoiceStop);
    choose(kOverwriteBack, kChoiceBack);
}

void COverwriteDlg::SetDirectory(const std::string& dir) { edit_->setText(QString::fromStdString(dir)); }

std::string COverwriteDlg::Directory() const { return edit_->text().toStdString(); }

bool COverwriteDlg::Run() {
    // Focus starts on OK, since the edit is read-only and has nothing to change.
    Control(*this, 1)->setFocus();
    // Only OK returns true, and it leaves overwriteChoice_ as the caller set it.
    return exec() == 1;
}

void COverwriteDlg::reject() {
    // Escape and the close box both end here, so they count as Back and never as Stop.
    overwriteChoice_ = kChoiceBack;
    done(2);
}

} // namespace setup
