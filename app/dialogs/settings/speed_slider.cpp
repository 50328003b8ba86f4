// The slider control of the option page: a trackbar that moves itself first and then tells its
// owner what happened with the system's scroll notification codes.
#include "app/dialogs/settings/speed_slider.h"

#include <QKeyEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>

namespace app {
namespace {

// The slider action a key takes, or SliderNoAction for a key the trackbar leaves to its dialog.
QAbstractSlider::SliderAction KeyAction(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up: return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down: return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
    default: return QAbstractSlider::SliderNoAction;
    }
}

} // namespace

CSliderCtrl::CSliderCtrl(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The owner hears of every action, after the thumb has moved and before the value settles,
    // so what it sets in answer is the value that stays.
    connect(this, &QAbstractSlider::actionTriggered, this, &CSliderCtrl::OnAction);
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit Scrolled(TB_THUMBPOSITION, GetPos()); });
}

int CSliderCtrl::Bound(int value) const { return std::clamp(value, minimum(), std::max(minimum(), maximum())); }

void CSliderCtrl::SetPos(int pos) {
    // Setting the value moves the thumb without triggering an action.
    setValue(Bound(pos));
}

void CSliderCtrl::SetSelection(int start, int end) {
    selStart_ = Bound(start);
    selEnd_ = Bound(end);
    update();
}

void CSliderCtrl::OnAction(int action) {
    switch (action) {
    case SliderSingleStepSub: emit Scrolled(TB_LINEUP, 0); break;
    case SliderSingleStepAdd: emit Scrolled(TB_LINEDOWN, 0); break;
    case SliderPageStepSub: emit Scrolled(TB_PAGEUP, 0); break;
    case SliderPageStepAdd: emit Scrolled(TB_PAGEDOWN, 0); break;
    case SliderToMinimum: emit Scrolled(TB_TOP, 0); break;
    case SliderToMaximum: emit Scrolled(TB_BOTTOM, 0); break;
    case SliderMove:
        if (isSliderDown()) emit Scrolled(TB_THUMBTRACK, GetPos());
        break;
    default: break;
    }
}

void CSliderCtrl::keyPressEvent(QKeyEvent* e) {
    const SliderAction action = KeyAction(e->key());
    if (action == SliderNoAction) {
        e->ignore();
        return;
    }
    triggerAction(action);
}

void CSliderCtrl::keyReleaseEvent(QKeyEvent* e) {
    if (KeyAction(e->key()) == SliderNoAction) {
        e->ignore();
        return;
    }
    if (!e->isAutoRepeat()) emit Scrolled(TB_ENDTRACK, 0);
}

void CSliderCtrl::mousePressEvent(QMouseEvent* e) {
    mouseTracking_ = true;
    QSlider::mousePressEvent(e);
}

void CSliderCtrl::mouseReleaseEvent(QMouseEvent* e) {
    QSlider::mouseReleaseEvent(e);
    if (mouseTracking_) {
        mouseTracking_ = false;
        emit Scrolled(TB_ENDTRACK, 0);
    }
}

void CSliderCtrl::wheelEvent(QWheelEvent* e) {
    // A notch is a line, as an arrow key is.
    const int steps = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    if (steps == 0) {
        e->ignore();
        return;
    }
    triggerAction(steps > 0 ? SliderSingleStepAdd : SliderSingleStepSub);
    emit Scrolled(TB_ENDTRACK, 0);
    e->accept();
}

void CSliderCtrl::paintEvent(QPaintEvent*) {
    // The channel and its ticks, then the selection in the channel, then the thumb over it.
    QStylePainter p(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    p.drawComplexControl(QStyle::CC_Slider, opt);

    if (selEnd_ > selStart_) {
        const auto centreAt = [&](int value) {
            QStyleOptionSlider at = opt;
            at.sliderPosition = value;
            at.sliderValue = value;
            return style()->subControlRect(QStyle::CC_Slider, &at, QStyle::SC_SliderHandle, this).center().x();
        };
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const int x0 = centreAt(selStart_), x1 = centreAt(selEnd_);
        p.fillRect(QRect(x0, groove.center().y() - 2, x1 - x0 + 1, 5), palette().color(QPalette::Highlight));
    }

    opt.subControls = QStyle::SC_SliderHandle;
    p.drawComplexControl(QStyle::CC_Slider, opt);
}

} // namespace app
