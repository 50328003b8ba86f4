// The game program dravonel: the Qt application, its Japanese set-up and the event loop.
#include "app/kavrel_app.h"
#include "platform/fonts.h"
#include "platform/help/help_files.h"
#include "platform/translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    platform::InstallJapaneseTranslations(qapp);
    platform::InstallFontSubstitutions();

    // "--help-viewer [context]": the help alone, for the desktop menu's help entry.
    const QStringList args = QApplication::arguments();
    if (const qsizetype at = args.indexOf(platform::help::kHelpViewerSwitch); at >= 0)
        return platform::help::RunHelpViewer(at + 1 < args.size() ? args[at + 1].toInt() : 0);

    app::CKavrelApp theApp;
    if (!theApp.InitInstance(QApplication::arguments())) return 0;
    return qapp.exec();
}
