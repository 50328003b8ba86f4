// Control ids: the numbers the dialog templates give their controls, kept on the widgets.
#include "widgets/control_id.h"

namespace widgets {

namespace {
const QString kPrefix = QStringLiteral("control");
}

QString ControlName(int id) { return kPrefix + QString::number(id); }

void SetControlId(QWidget* control, int id) { control->setObjectName(ControlName(id)); }

int ControlId(const QWidget* control) {
    const QString name = control->objectName();
    if (!name.startsWith(kPrefix)) return -1;
    bool ok = false;
    const int id = name.mid(kPrefix.size()).toInt(&ok);
    return ok ? id : -1;
}

} // namespace widgets
