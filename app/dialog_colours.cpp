// The colours every dialog of the game shows: light grey behind black text.
#include "app/dialog_colours.h"

#include <QApplication>
#include <QPalette>

namespace app {

void SetDialogColours() {
    // A palette for the dialog class reaches every subclass; the controls inside a dialog inherit
    // it from their window. Buttons keep the grey face of the same light.
    QPalette p = QApplication::palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Window, kDialogBackground);
        p.setColor(g, QPalette::Button, kDialogBackground);
        p.setColor(g, QPalette::WindowText, kDialogText);
        p.setColor(g, QPalette::ButtonText, kDialogText);
        p.setColor(g, QPalette::Text, kDialogText);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, kDialogBackground);
    p.setColor(QPalette::Disabled, QPalette::Button, kDialogBackground);
    // The usual disabled grey would vanish on this background: the darker shadow grey instead.
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, r, QColor(128, 128, 128));
    QApplication::setPalette(p, "QDialog");
}

} // namespace app
