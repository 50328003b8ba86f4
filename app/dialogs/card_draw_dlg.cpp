// The card-draw dialog: the player clicks the deck to take the foul card.
#include "app/dialogs/card_draw_dlg.h"

#include "platform/message_box.h"
#include "resources/pictures/pictures.h"
#include "rules/game.h"
#include "rules/messages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace app {
namespace {

constexpr int kDialogWidth = 280;
constexpr int kDialogHeight = 196;

// A card back that reports a left-button release inside itself.
class CardBackLabel final : public QLabel {
public:
    // Left empty on the two lower cards, so releases on them do nothing.
    std::function<void()> released;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A press dragged off the card before release does not count; the base handler still runs
        // either way.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && released) released();
        QLabel::mouseReleaseEvent(e);
    }
};

} // namespace

CCardDrawDlg::CCardDrawDlg(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setWindowTitle(QString::fromUtf8(rules::kCardDrawTitle));
    setFixedSize(kDialogWidth, kDialogHeight);

    const QPixmap back = QPixmap::fromImage(resources::Bitmap(resources::CardBackPicture));
    // Three overlapping backs make the deck; the last one made lies on top.
    for (int i = 0; i < 3; ++i) {
        auto* card = new CardBackLabel(this);
        card->setPixmap(back);
        card->setGeometry(20 + 5 * i, 14 + 4 * i, rules::kCardWidth, rules::kCardHeight);
        // Only the top card gets a control name, the hand cursor and the release callback.
        if (i == 2) {
            card->setObjectName(QString("control%1").arg(kTopCardControl));
            card->setCursor(Qt::PointingHandCursor);
            card->released = [this] { OnTopCardReleased(); };
            topCard_ = card;
        }
    }

    auto* picture = new QLabel(this);
    picture->setObjectName("control267");
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32)); // icon 267
    picture->setGeometry(20, 138, 32, 32);

    instruction_ = new QLabel(QString::fromUtf8(rules::kCardDrawInstruction), this);
    instruction_->setObjectName(QString("control%1").arg(kInstructionControl));
    instruction_->setWordWrap(true);
    instruction_->setGeometry(60, 132, kDialogWidth - 70, 44);

    taken_ = new QLabel(this);
    // The taken card appears at x = 165, to the right of the deck.
    taken_->setGeometry(kDialogWidth / 2 + 25, 25, rules::kCardWidth, rules::kCardHeight);
    taken_->hide();

    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("control1");
    ok_->setDefault(true);
    // The OK button stays hidden; Enter still reaches OnOK through keyPressEvent.
    ok_->hide();
    connect(ok_, &QPushButton::clicked, this, &CCardDrawDlg::OnOK);
}

void CCardDrawDlg::OnTopCardReleased() {
    // A second click after the card is taken does nothing.
    if (cardTaken_) return;
    const int card = game_.TakeFoulCard();
    cardTaken_ = true;
    // A card of 0 shows no face; any other card number is added to CardFacePictureBase to pick its
    // picture.
    if (card != 0) {
        taken_->setPixmap(QPixmap::fromImage(resources::Bitmap(resources::CardFacePictureBase + card)));
        taken_->show();
    }
    instruction_->hide();
    // Paints at once, so the card is on screen during the one-second delay.
    repaint();
    game_.Delay(1000);
    // cardTaken_ is already true, so this closes the dialog as accepted.
    OnOK();
}

void CCardDrawDlg::OnOK() {
    // Until a card is taken, OK only shows the reminder and leaves the dialog open.
    if (!cardTaken_) {
        game_.Services().boxes.Show(rules::kCardDrawReminder, platform::MB_OK);
        return;
    }
    done(QDialog::Accepted);
}

void CCardDrawDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: OnOK(); return;
    // reject is overridden to call OnOK, so Escape gets the same reminder.
    case Qt::Key_Escape: reject(); return;
    default: QDialog::keyPressEvent(event);
    }
}

void DialogCardDraw::Run(Game& game) {
    CCardDrawDlg dlg(game, parent_);
    // Returns only after done(), so CardTaken tells whether the card reached the hand.
    dlg.exec();
    // The dialog's message to the view once its card is in the hand.
    if (dlg.CardTaken()) game.OnCardStripMessage();
}

} // namespace app
