// A page of the settings sheet: a template dialog shown inside the sheet's tabs, initialised the
// first time its tab is shown.
#include "app/dialogs/settings/property_page.h"

#include <QKeyEvent>

namespace app {

CPropertyPage::CPropertyPage(const widgets::DialogTemplate& t, SheetServices& services)
    : CTemplateDialog(t, nullptr, services.pictures), s_(services) {
    // Every page is as large as its template; the sheet sizes its tabs around it.
    setFixedSize(size());
}

void CPropertyPage::showEvent(QShowEvent* e) {
    CTemplateDialog::showEvent(e);
    if (initialised_) return;
    initialised_ = true;
    OnInitDialog();
}

void CPropertyPage::keyPressEvent(QKeyEvent* e) {
    // Left unhandled, the key goes up to the sheet.
    e->ignore();
}

} // namespace app
