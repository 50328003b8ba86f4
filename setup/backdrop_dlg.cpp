// The backdrop: navy everywhere, the title with a grey shadow three pixels right and below.
#include "setup/backdrop_dlg.h"

#include "platform/fonts.h"
#include "platform/gdi_objects.h"
#include "setup/texts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace setup {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kShadow(64, 64, 64);

} // namespace

CBackdropDlg::CBackdropDlg() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { setObjectName("backdrop101"); }

void CBackdropDlg::ShowMaximised() {
    // Without a window manager nothing maximises a window, so it is given the screen as well.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    showMaximized();
}

void CBackdropDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kNavy);

    platform::CFont title;
    title.height = 26;
    title.charset = platform::SHIFTJIS_CHARSET;
    title.face = "ＭＳ Ｐ明朝";
    const QFont font = platform::MakeQFont(title, 26, true); // drawn without smoothing, as on the game's surface
    p.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    const QString text = QString::fromUtf8(kSetupTitle);

    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(kNavy);
    p.setPen(kShadow);
    p.drawText(13, 10 + ascent, text);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(Qt::white);
    p.drawText(10, 7 + ascent, text);
}

} // namespace setup
