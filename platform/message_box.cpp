// The Qt message box.
#include "platform/message_box.h"
#include "platform/translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QTranslator>

namespace platform {

namespace {

// The bits of a type that choose its icon, as kButtonMask chooses its buttons.
constexpr unsigned kIconMask = 0xF0;

// The icon bits are compared as one value rather than as flags, so 0x30 means exclamation, not
// stop together with question.
QMessageBox::Icon IconFor(unsigned type) {
    switch (type & kIconMask) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

// The property marks the application once a translator is in, so later calls return true without
// loading again. A failed load deletes the translator and sets no mark, so a later call tries
// again. The translator is parented to the application.
bool InstallJapaneseTranslations(QCoreApplication& app) {
    // Loaded once per application; the translator lives as long as the application does.
    static const char* kMarker = "velkaroJapaneseTranslator";
    if (app.property(kMarker).toBool()) return true;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    app.setProperty(kMarker, true);
    return true;
}

int QtMessageBoxes::Show(const std::string& text, unsigned type, const std::string& caption) {
    const unsigned buttons = type & kButtonMask;
    // With no widget application nothing can be shown, so the answer comes at once: YES for a
    // yes/no box and OK for any other.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return buttons == MB_YESNO ? IDYES : IDOK;

    QMessageBox box(IconFor(type), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // the game's texts are never markup
    // Any button bits other than MB_OKCANCEL and MB_YESNO, including unknown nonzero values, get
    // the single OK button.
    switch (buttons) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        // Escape gives the negative answer, the same one the default branch below returns for a
        // box closed another way.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    // The game's buttons are plain text buttons, whatever icons the desktop's theme gives its own.
    for (QAbstractButton* b : box.buttons()) b->setIcon(QIcon());
    // exec returns the standard button that was clicked.
    switch (box.exec()) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Ok: return IDOK;
    default:
        // Closed some other way: the answer that changes nothing.
        if (buttons == MB_OKCANCEL) return IDCANCEL;
        if (buttons == MB_YESNO) return IDNO;
        return IDOK;
    }
}

} // namespace platform
