// Dialogs built from their templates: controls placed in dialog units of the template's font,
// and the template dialog that holds them.
#pragma once
#include "widgets/control_id.h"
#include "widgets/picture_button.h"

#include <QDialog>
#include <QFont>
#include <QRect>

#include <span>

class QLabel;

namespace widgets {

// Dialog base units in pixels: a dialog unit is x / 4 pixels across and y / 8 down.
struct BaseUnits {
    int x = 8;
    int y = 16;
    friend bool operator==(const BaseUnits&, const BaseUnits&) = default;
};

// `pointSize` points at 96 dots per inch, in pixels (11 points are 15, 12 are 16, 14 are 19).
int TemplatePixels(int pointSize);
// The base units the template was laid out with: those of the face it names, at its size, where
// it was made (the system font 8 x 16; a fixed-pitch face half its height wide, rounded up; a
// proportional one 7/15 of it). They keep the template's proportions whatever face stands in.
BaseUnits TemplateBaseUnits(const char* face, int pointSize);
// The font a template names, through the game's substitutions: the largest size of the stand-in
// face whose cell still fits the named face's cell, so texts stay within their template places.
QFont TemplateFont(const char* face, int pointSize);
// A rectangle in dialog units, in pixels (truncating, as the system's conversion does).
QRect MapDialogRect(const BaseUnits& units, int x, int y, int w, int h);

// Narrows a one-line label's font, down to three quarters of its width, until its text (trailing
// blanks aside) fits the label's place; a figure longer than its field stays whole that way.
void SqueezeToFit(QLabel* label);

enum class ControlKind {
    PushButton,
    DefaultButton,
    CheckBox,
    RadioButton, // checked only through CheckRadioButton or a click
    GroupBox,    // a frame with its title; lies under the controls it frames
    Text,        // left-aligned static text, wrapping
    CentredText,
    RightText,
    Edit,
    PictureButton, // the caption names the picture; the dialog attaches it
    BlackBar,
};

inline constexpr int kNoControlId = -1;

// One control of a template: its id, kind, text and place in dialog units.
struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, w, h;
    bool disabled = false;
};

// Makes one template control on `client`: named after its id, placed in the dialog units
// `units`, enabled as the template says.
QWidget* PlaceControl(const ControlTemplate& c, QWidget* client, const BaseUnits& units,
                      const PictureLookup& pictures = {});

// A dialog template. A caption-less one (title nullptr) draws its own frame of `border` pixels
// around the client area; a captioned one leaves the frame to the window system.
struct DialogTemplate {
    int id;
    int width, height; // client size in dialog units
    const char* face;
    int pointSize;
    const char* title;
    int border;
    std::span<const ControlTemplate> controls;
};

// A dialog made from a template: the client area holds the controls, laid out in the template's
// dialog units; the controls are found by their ids.
class CTemplateDialog : public QDialog {
    Q_OBJECT
public:
    // `pictures` empty: the game's own pictures.
    CTemplateDialog(const DialogTemplate& t, QWidget* owner, PictureLookup pictures = {});

    QWidget* Client() const { return client_; }
    QSize ClientSize() const { return client_->size(); }
    // The window's outer size, frame included, and a new one with the window's position kept.
    QSize WindowSize() const { return size(); }
    void SetWindowSize(int width, int height);
    // Centres the window over its owner's window (over the screen when it has none).
    void CentreOverOwner();
    int TemplateId() const { return templateId_; }
    const BaseUnits& Units() const { return units_; }
    int Border() const { return border_; }

    template <class T = QWidget>
    T* Control(int id) const {
        return FindControl<T>(this, id);
    }
    // Checks radio button `check` and clears the others of first..last (none when `check` lies
    // outside).
    void CheckRadioButton(int first, int last, int check);
    // Shows or hides a control.
    void ShowControl(int id, bool shown);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void FitClient();

    QWidget* owner_;
    QWidget* client_;
    int templateId_;
    int border_;
    BaseUnits units_;
};

// The template dialogs on screen, one line each ("dialog 168 x y w h"), then their visible
// controls with ids and texts ("control 143 "私の勝ちです""): for the end-to-end tests' layout dump.
QString DescribeDialogs();

} // namespace widgets
