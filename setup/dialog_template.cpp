// Dialogs laid out from templates in dialog units.
#include "setup/dialog_template.h"

#include "setup/icon_data.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace setup {

// setPixelSize fixes the size in pixels, so BaseUnits, and with it every dialog's layout, does not
// depend on the screen's resolution.
QFont DialogFont() {
    QFont font(QString::fromUtf8("ＭＳ Ｐ明朝"));
    font.setPixelSize(13);
    return font;
}

QSize BaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // Twice the average over 52 letters is width / 26, so (width / 26 + 1) / 2 rounds the average
    // to the nearest pixel: 364 gives (14 + 1) / 2 = 7, and 390 (average 7.5) gives (15 + 1) / 2 =
    // 8.
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(width / 26 + 1) / 2, metrics.height()};
}

void BuildDialog(QDialog& dialog, const DialogTemplate& t) {
    dialog.setFont(DialogFont());
    dialog.setWindowTitle(QString::fromUtf8(t.title));
    const QSize base = BaseUnits(dialog.font());
    // With base units (7, 16), a 200 x 70 template becomes 200 * 7 / 4 = 350 by 70 * 16 / 8 = 140
    // pixels; integer division truncates each value.
    dialog.setFixedSize(UnitsToPixelsX(t.w, base), UnitsToPixelsY(t.h, base));
    for (const TemplateControl& c : t.controls) {
        const QRect r(UnitsToPixelsX(c.x, base), UnitsToPixelsY(c.y, base), UnitsToPixelsX(c.w, base),
                      UnitsToPixelsY(c.h, base));
        const QString text = QString::fromUtf8(c.text);
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::Text: {
            auto* label = new QLabel(text, &dialog);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setTextFormat(Qt::PlainText);
            w = label;
            break;
        }
        case ControlKind::GroupBox: w = new QGroupBox(text, &dialog); break;
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, &dialog);
            // The style is a bit mask; any nonzero result of the & converts to true.
            edit->setReadOnly(c.style & kReadOnly);
            w = edit;
            break;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(text, &dialog);
            button->setDefault(c.style & kDefaultButton);
            // Without auto-default, moving focus to another button does not make it take Enter;
            // only the kDefaultButton entry does.
            button->setAutoDefault(false);
            const int id = c.id;
            // The id is captured by value and the dialog is the connection's context, so the
            // connection goes away with the dialog; exec() then returns that id, 1 for OK.
            QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, id] { dialog.done(id); });
            w = button;
            break;
        }
        case ControlKind::Icon: {
            auto* label = new QLabel(&dialog);
            QPixmap icon;
            // The PNG is decoded afresh for each Icon control and scaled to 32 x 32, keeping its
            // aspect ratio.
            const std::string png = IconPng();
            icon.loadFromData(reinterpret_cast<const uchar*>(png.data()), uint(png.size()), "PNG");
            label->setPixmap(icon.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = label;
            break;
        }
        }
        // This name is the only link Control has to the template's id.
        w->setObjectName(QString("control%1").arg(c.id));
        // The icon keeps the size of a standard icon, as on the system the dialogs come from.
        w->setGeometry(c.kind == ControlKind::Icon ? QRect(r.topLeft(), QSize(32, 32)) : r);
    }
}

QWidget* Control(const QDialog& dialog, int id) {
    // Controls are direct children of the dialog, the edit included even when it lies inside a
    // group box; an unknown id gives null.
    return dialog.findChild<QWidget*>(QString("control%1").arg(id), Qt::FindDirectChildrenOnly);
}

} // namespace setup
