// The sound page's volume button: the desktop's mixer program stands in for the system's
// volume control.
#include "app/dialogs/settings/volume_control.h"

#include <QProcess>
#include <QStandardPaths>

namespace app {

std::string FindVolumeControl() {
    for (const char* name : kMixerPrograms) {
        const QString path = QStandardPaths::findExecutable(QString::fromUtf8(name));
        if (!path.isEmpty()) return path.toStdString();
    }
    return {};
}

bool StartVolumeControl(platform::MessageBoxes& boxes) {
    const std::string path = FindVolumeControl();
    // Detached: the mixer lives on by itself and the sheet does not wait for it.
    if (!path.empty() && QProcess::startDetached(QString::fromStdString(path), {})) return true;
    boxes.Show(kNoVolumeControlMessage, platform::MB_OK);
    return false;
}

} // namespace app
