// Where the help file and its contents file are read from, and what the game calls to open them.
#include "platform/help/help_files.h"

#include "platform/help/help_window.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEngine>
#include <QHelpLink>
#include <QPointer>
#include <QScreen>

namespace platform::help {
namespace {

// The one help window of the process: it is made on the first request and kept, hidden when
// the player closes it, until the application quits.
QPointer<HelpWindow>& TheWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

bool Readable(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.size() > 0;
}

void ReportMissing(MessageBoxes& boxes, const QString& name, const QString& path) {
    const QString text = QStringLiteral("ヘルプファイル「%1」が見つからないか、読み込めません。\n\n%2\n\n"
                                        "ゲームはこのまま続けられます。ヘルプを見るには、"
                                        "ゲームと同じフォルダに「%1」を置いてください。")
                             .arg(name, QDir::toNativeSeparators(path));
    boxes.Show(text.toStdString(), MB_OK | MB_ICONEXCLAMATION, kGameCaption);
}

// The engine on the contents file, read-only: nothing is written beside the program. The
// contents file names the help file relative to itself, so both are read from `directory`.
QHelpEngine* OpenEngine(const HelpFiles& files, MessageBoxes& boxes) {
    const QDir dir(files.directory);
    const QString helpPath = dir.absoluteFilePath(QString::fromLatin1(kHelpFileName));
    const QString contentsPath = dir.absoluteFilePath(QString::fromLatin1(kContentsFileName));
    for (const auto& [name, path] : {std::pair{kHelpFileName, helpPath}, std::pair{kContentsFileName, contentsPath}}) {
        if (!Readable(path)) {
            ReportMissing(boxes, QString::fromLatin1(name), path);
            return nullptr;
        }
    }
    auto* engine = new QHelpEngine(contentsPath);
    engine->setReadOnly(true);
    engine->setUsesFilterEngine(true);
    bool ok = engine->setupData() && !engine->registeredDocumentations().isEmpty();
    if (ok) {
        const QString registered = engine->documentationFileName(engine->registeredDocumentations().first());
        // The contents file keeps its own copy of the index, so only reading a page shows that
        // the help file itself is sound.
        const QList<QHelpLink> contents = engine->documentsForIdentifier(QStringLiteral("context.0"));
        ok = QFileInfo(registered) == QFileInfo(helpPath) && !contents.isEmpty() &&
             !engine->fileData(contents.first().url).isEmpty();
    }
    if (!ok) {
        // A contents file that cannot be opened, or that names no readable help file, makes the
        // help file unreadable to the player either way.
        delete engine;
        ReportMissing(boxes, QString::fromLatin1(kHelpFileName), helpPath);
        return nullptr;
    }
    return engine;
}

// Beside the table: right of the game window where the screen has room, else left of it, else
// against the screen's right edge over the table's right part.
void PlaceBesideGame(HelpWindow& window) {
    QWidget* game = QApplication::activeWindow();
    QScreen* screen = game ? game->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size(std::min(window.width(), area.width()), std::min(window.height(), area.height()));
    window.resize(size);
    int x = area.right() + 1 - size.width();
    if (game) {
        const QRect g = game->frameGeometry();
        if (area.right() - g.right() >= size.width())
            x = g.right() + 1;
        else if (g.left() - area.left() >= size.width())
            x = g.left() - size.width();
    }
    window.move(x, area.top());
}

// A modal dialog (the settings sheet) blocks every window but its own: while one is open the help
// window becomes that dialog's own window, so it can be read and scrolled, and goes back to
// standing alone, still shown, when the dialog finishes.
void KeepUsableOverModal(HelpWindow& window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window || window.parentWidget() == modal) return;
    const QPoint at = window.pos();
    window.setParent(modal, Qt::Window);
    window.move(at);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        QObject::connect(
            dialog, &QDialog::finished, &window,
            [w = &window] {
                const bool shown = w->isVisible();
                const QPoint was = w->pos();
                w->setParent(nullptr, Qt::Window);
                w->move(was);
                if (shown) w->show();
            },
            Qt::SingleShotConnection);
    }
}

} // namespace

HelpFiles DefaultHelpFiles() {
    const QString dir = qEnvironmentVariable("VELKARO_HELP_DIR");
    return HelpFiles{dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir};
}

HelpWindow* OpenHelp(int context) {
    QtMessageBoxes boxes;
    return OpenHelp(context, DefaultHelpFiles(), boxes);
}

HelpWindow* OpenHelp(int context, const HelpFiles& files, MessageBoxes& boxes) {
    QPointer<HelpWindow>& window = TheWindow();
    if (!window) {
        QHelpEngine* engine = OpenEngine(files, boxes);
        if (!engine) return nullptr;
        window = new HelpWindow(engine);
        PlaceBesideGame(*window);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { CloseHelp(); });
    }
    KeepUsableOverModal(*window);
    window->ShowContext(context);
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow* OpenWindow() { return TheWindow(); }

void CloseHelp() { delete TheWindow().data(); }

int RunHelpViewer(int context) {
    HelpWindow* window = OpenHelp(context);
    if (!window) return 1;
    QObject::connect(window, &HelpWindow::Closed, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}

} // namespace platform::help
