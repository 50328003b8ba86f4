// The installer program setup: the Qt application with the Japanese set-up, then CSetupApp's run.
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "setup/setup_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    platform::InstallJapaneseTranslations(qapp);
    platform::InstallFontSubstitutions();

    platform::QtMessageBoxes boxes;
    setup::CSetupApp theApp(boxes);
    theApp.InitInstance();
    // Finished or cancelled, the installer ends the same way.
    return 0;
}
