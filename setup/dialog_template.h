// Dialog templates in dialog units, and the dialogs built from them with the installer's font.
#pragma once
#include <QFont>
#include <QSize>

#include <span>

class QDialog;
class QWidget;

namespace setup {

enum class ControlKind { Text, GroupBox, Edit, Button, Icon };

enum ControlStyle : unsigned {
    kPlain = 0,
    kDefaultButton = 1,
    kReadOnly = 2,
};

// One control: id, kind, text (UTF-8) and its rectangle in dialog units.
struct TemplateControl {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, w, h;
    unsigned style = kPlain;
};

struct DialogTemplate {
    int id;
    const char* title;
    int w, h; // client size in dialog units
    std::span<const TemplateControl> controls;
};

// "ＭＳ Ｐ明朝" at 10 points (13 pixels at 96 dots per inch), through the font substitutions.
QFont DialogFont();

// Dialog base units of a font in pixels: the average width of the Latin letters, rounded, and
// the font's height.
QSize BaseUnits(const QFont& font);

// Dialog units to pixels with those base units.
inline int UnitsToPixelsX(int units, QSize base) { return units * base.width() / 4; }
inline int UnitsToPixelsY(int units, QSize base) { return units * base.height() / 8; }

// Gives the dialog its font, title and fixed size and makes its controls, each named
// "control<id>". A button ends the dialog with its id as the result.
void BuildDialog(QDialog& dialog, const DialogTemplate& t);

// A control made by BuildDialog.
QWidget* Control(const QDialog& dialog, int id);

} // namespace setup
