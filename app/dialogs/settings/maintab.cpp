// The settings sheet: the game, option and sound pages in one tabbed window. Every control
// writes its setting the moment it changes, so OK, Cancel and Apply commit nothing themselves.
#include "app/dialogs/settings/maintab.h"

#include "app/dialogs/settings/game_page.h"
#include "app/dialogs/settings/option_page.h"
#include "app/dialogs/settings/sound_page.h"
#include "app/help.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace app {

void ReadSheetSettings(AppSettings& settings) {
    settings.Sound = ReadInt("Option", "Sound", 1) == 1;
    settings.Music = ReadInt("Option", "Music", 1) == 1;
    settings.KyuSound = ReadInt("Option", "KyuSound", 1) == 1;
    settings.ProMode = ReadInt("Option", "ProMode", 1) == 1;
    settings.KillSound = ReadInt("Option", "KillSound", 0) == 1;
    settings.ShotMode = ReadInt("Option", "ShotMode", 1);
    settings.UserLevel = ReadInt("User", "UserLevel", 2);
    settings.GameSpeed = ReadInt("Option", "GameSpeed", 5);
}

maintab::maintab(const char* caption, SheetServices services, QWidget* owner)
    : QDialog(owner), s_(std::move(services)) {
    setWindowTitle(QString::fromUtf8(caption));
    game_ = new tabdialog1(s_);
    option_ = new tabdialog4(s_);
    sound_ = new tabdialog2(s_);
    ReadSheetSettings(s_.settings);
    s_.sound.StartSelectionMusic();

    // The sheet speaks in its pages' font and measures its buttons in their dialog units.
    setFont(game_->font());
    const widgets::BaseUnits& units = game_->Units();
    tabs_ = new QTabWidget(this);
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(game_), static_cast<CPropertyPage*>(option_),
                                static_cast<CPropertyPage*>(sound_)})
        tabs_->addTab(page, page->Caption());

    const QRect button = widgets::MapDialogRect(units, 0, 0, 50, 14);
    const QRect margin = widgets::MapDialogRect(units, 0, 0, 7, 7);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(widgets::MapDialogRect(units, 0, 0, 4, 0).width());
    buttons->addStretch();
    const auto addButton = [&](int id, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        widgets::SetControlId(b, id);
        b->setFixedSize(button.size());
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* ok = addButton(kSheetOk, kSheetOkText);
    ok->setDefault(true);
    QPushButton* cancel = addButton(kSheetCancel, kSheetCancelText);
    // Nothing on the pages ever marks itself changed, so Apply stays unavailable.
    addButton(kSheetApply, kSheetApplyText)->setEnabled(false);
    QPushButton* help = addButton(kSheetHelp, kSheetHelpText);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &maintab::OnHelp);
    // F1 anywhere in the sheet is its Help button.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &maintab::OnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());
    layout->setSpacing(margin.height());
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

maintab::~maintab() {
    s_.sound.EndSelectionMusic();
    // The pages go with the sheet's children.
}

int maintab::DoModal() { return exec() == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL; }

void maintab::OnHelp() {
    if (s_.openHelp)
        s_.openHelp(kHelpContents);
    else
        OpenHelp(kHelpContents);
}

} // namespace app
