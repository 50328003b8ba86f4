// The hint of the day: one line of "tips.txt" at a time under a bulb, the next-hint button and
// the switch that keeps the dialog from opening at start-up.
#include "app/dialogs/hint_dlg.h"

#include "platform/cp932.h"
#include "resources/pictures/pictures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace app {
namespace {

using widgets::ControlKind;

// The black frame around the hint area, whose inside the picture area and the hint fill.
constexpr int kFrameX = 7, kFrameY = 7, kFrameW = 217, kFrameH = 143;
// The picture area is as tall as the bulb: 27 dialog units are its 40 pixels.
constexpr int kAreaH = 27;

constexpr widgets::ControlTemplate kControls[] = {
    {kHintPictureArea, ControlKind::Text, nullptr, kFrameX + 1, kFrameY + 1, kFrameW - 2, kAreaH},
    {kHintText, ControlKind::Text, "Some String", kFrameX + 1, kFrameY + 1 + kAreaH, kFrameW - 2, kFrameH - 2 - kAreaH},
    {kHintShowAtStartup, ControlKind::CheckBox, "次回起動するときも表示する(&D)", 7, 152, 170, 10},
    {kHintNextButton, ControlKind::PushButton, "次のヒント(&N)", 100, 165, 68, 14},
    {1, ControlKind::DefaultButton, "閉じる(&C)", 172, 165, 52, 14},
};

constexpr widgets::DialogTemplate kTemplate{kHintDialogId, 231, 182, "ＭＳ Ｐ明朝", 9, kHintDialogTitle, 0, kControls};

} // namespace

const char* HintString(int id) {
    switch (id) {
    case kIdsHintHeading: return "便利な使い方...";
    case kIdsNoHintFile: return "ヒントファイルは存在しておりません";
    case kIdsHintFileError: return "ヒントファイルｴﾗｰ";
    default: return "";
    }
}

std::string ProgramHintFile() { return QDir(QCoreApplication::applicationDirPath()).filePath(kHintFile).toStdString(); }

CHintDlg::CHintDlg(HintSettings& settings, const std::string& path, QWidget* owner, platform::MessageBoxes* boxes,
                   std::function<QImage(int)> bitmap)
    : CTemplateDialog(kTemplate, owner), boxes_(boxes ? *boxes : qtBoxes_), file_(settings, path),
      bulb_(bitmap ? bitmap(kHintBulbBitmap) : resources::Bitmap(kHintBulbBitmap)), text_(Control<QLabel>(kHintText)) {
    showAtStartup = file_.ShowAtStartup();

    // The hint area: a black frame, the painted heading band and the hint on white.
    const QRect frameRect = widgets::MapDialogRect(Units(), kFrameX, kFrameY, kFrameW, kFrameH);
    auto* frame = new QFrame(Client());
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    QPalette black = frame->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(black);
    frame->setGeometry(frameRect);
    frame->lower();
    const QRect inside = frameRect.adjusted(1, 1, -1, -1);
    QWidget* area = Control(kHintPictureArea);
    area->setGeometry(inside.x(), inside.y(), inside.width(), area->height());
    area->installEventFilter(this);
    text_->setGeometry(inside.x(), area->geometry().bottom() + 1, inside.width(),
                       inside.bottom() - area->geometry().bottom());
    text_->setAutoFillBackground(true);
    QPalette white = text_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    text_->setPalette(white);
    text_->setWordWrap(true);
    text_->setContentsMargins(8, 6, 8, 6);

    connect(Control<QPushButton>(kHintNextButton), &QPushButton::clicked, this, &CHintDlg::OnNextHint);
    connect(Control<QPushButton>(1), &QPushButton::clicked, this, &CHintDlg::OnClose);

    Take(file_.First());
    // The framework's first display: the check box and the hint from the members; with no file
    // there is no next hint to ask for.
    Control<QCheckBox>(kHintShowAtStartup)->setChecked(showAtStartup);
    text_->setText(hintText);
    Control(kHintNextButton)->setEnabled(file_.IsOpen());
}

CHintDlg::~CHintDlg() = default; // the hint file writes FilePos as it closes

int CHintDlg::DoModal() {
    CentreOverOwner();
    return exec() == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

void CHintDlg::Take(const HintRead& read) {
    switch (read.status) {
    case HintRead::Status::Hint: hintText = QString::fromStdString(platform::Cp932ToUtf8(read.text)); break;
    case HintRead::Status::NoFile:
    case HintRead::Status::NoHint: hintText = QString::fromUtf8(HintString(kIdsNoHintFile)); break;
    case HintRead::Status::SeekFailed: boxes_.Show(HintString(kIdsHintFileError), platform::MB_OK); break;
    }
}

void CHintDlg::OnNextHint() {
    Take(file_.Next());
    text_->setText(hintText);
}

void CHintDlg::OnClose() {
    showAtStartup = Control<QCheckBox>(kHintShowAtStartup)->isChecked();
    accept();
    file_.SaveShowAtStartup(showAtStartup);
}

bool CHintDlg::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Paint && watched == Control(kHintPictureArea)) {
        PaintPictureArea(static_cast<QWidget*>(watched));
        return true;
    }
    return CTemplateDialog::eventFilter(watched, e);
}

// White, the bulb at its own size in the top-left corner, and the heading beside it, centred in
// the band as tall as the bulb.
void CHintDlg::PaintPictureArea(QWidget* area) {
    QPainter p(area);
    p.fillRect(area->rect(), Qt::white);
    p.drawImage(0, 0, bulb_);
    p.setPen(Qt::black);
    p.setFont(font());
    const QRect band(bulb_.width(), 0, std::max(0, area->width() - bulb_.width()), bulb_.height());
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromUtf8(HintString(kIdsHintHeading)));
}

} // namespace app
