// Control ids: the numbers the dialog templates give their controls, kept on the widgets.
#pragma once
#include <QString>
#include <QWidget>

namespace widgets {

// The object name a control with this id carries ("control145"), which tests also look for.
QString ControlName(int id);
// Names the widget after its control id.
void SetControlId(QWidget* control, int id);
// The control id of a widget, or -1 when it has none.
int ControlId(const QWidget* control);

// The control with this id anywhere below `dialog` (the dialog's GetDlgItem), or nullptr.
template <class T = QWidget>
T* FindControl(const QWidget* dialog, int id) {
    return dialog ? dialog->findChild<T*>(ControlName(id)) : nullptr;
}

} // namespace widgets
