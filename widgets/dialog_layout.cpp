// Dialogs built from their templates: controls placed in dialog units of the template's font,
// and the template dialog that holds them.
#include "widgets/dialog_layout.h"

#include "platform/fonts.h"
#include "platform/machine.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>

#include <string>

namespace widgets {

// Converts points to pixels at 96 dpi, rounding halves up. 8 pt gives (768 + 36) / 72 = 11.
int TemplatePixels(int pointSize) { return (pointSize * 96 + 36) / 72; }

// "System" takes the platform's base units. Other faces get estimated units from the pixel height:
// 7/15 of the height for proportional faces, and half the height, rounded up, otherwise. A 12 px
// proportional face gives {5, 12}.
BaseUnits TemplateBaseUnits(const char* face, int pointSize) {
    const std::string name = face;
    if (name == "System") {
        const platform::DialogBaseUnits system = platform::GetDialogBaseUnits();
        return {system.horizontal, system.vertical};
    }
    const int px = TemplatePixels(pointSize);
    const bool proportional = name.find("Ｐ") != std::string::npos || name.find("Sans") != std::string::npos ||
                              name.find("Scans") != std::string::npos || name.find("Shell") != std::string::npos;
    return {proportional ? px * 7 / 15 : (px + 1) / 2, px};
}

QFont TemplateFont(const char* face, int pointSize) {
    platform::CFont font;
    font.face = face;
    // A positive height is a cell height: ascent and descent together fit it.
    return platform::MakeQFont(font, TemplatePixels(pointSize), false);
}

// Dialog units: x and w are in quarters of the base width, y and h in eighths of the base height.
// Each value is truncated on its own, so with units {6, 12}, x 10 becomes 15 px.
QRect MapDialogRect(const BaseUnits& u, int x, int y, int w, int h) {
    return QRect(x * u.x / 4, y * u.y / 8, w * u.x / 4, h * u.y / 8);
}

// Narrows the font stretch from 100 to 75 in steps of 5 until the trimmed text fits the label's
// width. If nothing fits, it stays at 75.
void SqueezeToFit(QLabel* label) {
    QFont font = label->font();
    for (int stretch = 100; stretch >= 75; stretch -= 5) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text().trimmed()) <= label->width()) break;
    }
    label->setFont(font);
}

namespace {

// Creates the widget for one template control as a child of client, which owns it. A kind not
// handled in the switch gives nullptr.
QWidget* MakeControl(const ControlTemplate& c, QWidget* client, const PictureLookup& pictures) {
    const QString text = QString::fromUtf8(c.text ? c.text : "");
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
        auto* b = new QPushButton(text, client);
        // With autoDefault off, focusing another button does not move the default, so only
        // DefaultButton answers Enter.
        b->setAutoDefault(false);
        b->setDefault(c.kind == ControlKind::DefaultButton);
        return b;
    }
    case ControlKind::CheckBox: return new QCheckBox(text, client);
    case ControlKind::RadioButton: {
        auto* r = new QRadioButton(text, client);
        // The dialog decides which one is checked, none included.
        r->setAutoExclusive(false);
        return r;
    }
    case ControlKind::GroupBox: return new QGroupBox(text, client);
    case ControlKind::Text:
    case ControlKind::CentredText:
    case ControlKind::RightText: {
        auto* l = new QLabel(text, client);
        const Qt::Alignment h = c.kind == ControlKind::CentredText ? Qt::AlignHCenter
                                : c.kind == ControlKind::RightText ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
        l->setAlignment(h | Qt::AlignTop);
        return l;
    }
    case ControlKind::Edit: return new QLineEdit(text, client);
    case ControlKind::PictureButton: return new CPictureButton(text, client, pictures);
    // A plain widget filled with black through its palette, since autoFillBackground paints the
    // Window role.
    case ControlKind::BlackBar: {
        auto* bar = new QWidget(client);
        bar->setAutoFillBackground(true);
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, Qt::black);
        bar->setPalette(p);
        return bar;
    }
    }
    return nullptr;
}

} // namespace

// Naming the widget by id is what lets FindControl and ControlId find it. Controls without an id
// keep no name.
QWidget* PlaceControl(const ControlTemplate& c, QWidget* client, const BaseUnits& units,
                      const PictureLookup& pictures) {
    QWidget* w = MakeControl(c, client, pictures);
    if (c.id != kNoControlId) SetControlId(w, c.id);
    w->setGeometry(MapDialogRect(units, c.x, c.y, c.w, c.h));
    w->setEnabled(!c.disabled);
    return w;
}

// A template without a title becomes a frameless window with a painted border, and its controls
// sit on a client widget inset by that border. A titled template uses the dialog itself and no
// border.
CTemplateDialog::CTemplateDialog(const DialogTemplate& t, QWidget* owner, PictureLookup pictures)
    : QDialog(owner, t.title ? Qt::Dialog : Qt::Dialog | Qt::FramelessWindowHint), owner_(owner), templateId_(t.id),
      border_(t.title ? 0 : t.border) {
    if (t.title) setWindowTitle(QString::fromUtf8(t.title));
    const QFont font = TemplateFont(t.face, t.pointSize);
    setFont(font);
    // The units come from the same face and size as the font, so control positions scale with the
    // text.
    units_ = TemplateBaseUnits(t.face, t.pointSize);

    client_ = t.title ? static_cast<QWidget*>(this) : new QWidget(this);
    QList<QWidget*> frames;
    for (const ControlTemplate& c : t.controls) {
        QWidget* w = PlaceControl(c, client_, units_, pictures);
        // A static text of two lines or more wraps; a one-line one stays on its line, trailing
        // blanks and all.
        if (auto* l = qobject_cast<QLabel*>(w)) l->setWordWrap(w->height() >= 2 * QFontMetrics(font).height());
        if (c.kind == ControlKind::GroupBox) frames.push_back(w);
    }
    // A group box frames controls made before it too; it must not cover them.
    for (QWidget* f : frames) f->lower();

    const QRect size = MapDialogRect(units_, 0, 0, t.width, t.height);
    // The window is the template size plus the border on each side.
    resize(size.width() + 2 * border_, size.height() + 2 * border_);
    FitClient();
}

void CTemplateDialog::FitClient() {
    // Done at once: a hidden window gets its resize event only when it shows.
    if (client_ != this) client_->setGeometry(border_, border_, width() - 2 * border_, height() - 2 * border_);
}

// Lists every visible template dialog with its geometry, then each visible control that has an id,
// with its shown text. Newlines in the text are escaped so each control takes one line. Picture
// buttons report their size only when they hold a picture.
QString DescribeDialogs() {
    QString text;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<CTemplateDialog*>(top);
        if (!dialog || !dialog->isVisible()) continue;
        const QRect g = dialog->geometry();
        text += QString("dialog %1 %2 %3 %4 %5\n")
                    .arg(dialog->TemplateId())
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height());
        for (QWidget* w : dialog->Client()->findChildren<QWidget*>()) {
            const int id = ControlId(w);
            if (id < 0 || !w->isVisible()) continue;
            QString shown;
            if (auto* l = qobject_cast<QLabel*>(w))
                shown = l->text();
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                shown = e->text();
            else if (auto* p = qobject_cast<CPictureButton*>(w))
                shown = p->Picture().isNull() ? "" : QString("%1x%2").arg(p->width()).arg(p->height());
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                shown = b->text();
            text += QString("control %1 \"%2\"\n").arg(id).arg(shown.replace('\n', "\\n"));
        }
    }
    return text;
}

// Resizes while keeping the top-left position, then fits the client right away.
void CTemplateDialog::SetWindowSize(int width, int height) {
    const QPoint at = pos();
    resize(width, height);
    move(at);
    FitClient();
}

// Centres on the owner's top window frame, or on the screen when there is no owner. With a frame
// spanning x 0..99 (centre 49) and width 50, x becomes 49 − 24 = 25.
void CTemplateDialog::CentreOverOwner() {
    const QWidget* over = owner_ ? owner_->window() : nullptr;
    QRect area = over ? over->frameGeometry() : QRect();
    if (!over && screen()) area = screen()->geometry();
    if (area.isNull()) return;
    move(area.center().x() - (width() - 1) / 2, area.center().y() - (height() - 1) / 2);
}

// Ids from first to last inclusive, with missing ones skipped. Because radio buttons are not
// auto-exclusive, every other button is unchecked explicitly.
void CTemplateDialog::CheckRadioButton(int first, int last, int check) {
    for (int id = first; id <= last; ++id)
        if (auto* b = Control<QAbstractButton>(id)) b->setChecked(id == check);
}

// An id with no control is ignored.
void CTemplateDialog::ShowControl(int id, bool shown) {
    if (QWidget* w = Control(id)) w->setVisible(shown);
}

// Refits the client before the base handler so children see the new size.
void CTemplateDialog::resizeEvent(QResizeEvent* e) {
    FitClient();
    QDialog::resizeEvent(e);
}

// Without a border, the default painting is used. Otherwise the frame is drawn by hand: a face
// fill, an outer face/dark edge and an inner light/shadow edge, which together look raised.
void CTemplateDialog::paintEvent(QPaintEvent* e) {
    if (border_ <= 0) {
        QDialog::paintEvent(e);
        return;
    }
    // The raised dialog frame, then the sunken client edge inside it when the border has room.
    QPainter p(this);
    const QColor light(255, 255, 255), face(192, 192, 192), shadow(128, 128, 128), dark(0, 0, 0);
    p.fillRect(rect(), face);
    const auto edge = [&p](QRect r, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    QRect r = rect();
    edge(r, face, dark);
    edge(r.adjusted(1, 1, -1, -1), light, shadow);
    // The sunken two-line edge around the client needs a border of at least 5 pixels to fit.
    if (border_ >= 5) {
        const QRect inner = client_->geometry().adjusted(-2, -2, 1, 1);
        edge(inner, shadow, light);
        edge(inner.adjusted(1, 1, -1, -1), dark, face);
    }
}

} // namespace widgets
