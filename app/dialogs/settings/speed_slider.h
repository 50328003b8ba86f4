// The slider control of the option page: a trackbar that moves itself first and then tells its
// owner what happened with the system's scroll notification codes.
#pragma once
#include <QSlider>

namespace app {

// Horizontal scroll notification codes of a trackbar.
enum TrackBarCode : int {
    TB_LINEUP = 0,
    TB_LINEDOWN = 1,
    TB_PAGEUP = 2,
    TB_PAGEDOWN = 3,
    TB_THUMBPOSITION = 4,
    TB_THUMBTRACK = 5,
    TB_TOP = 6,
    TB_BOTTOM = 7,
    TB_ENDTRACK = 8,
};

// Keys and clicks work as on the system's trackbar: Left and Up a line down the range, Right and
// Down a line up it, Page Up and Page Down a page, Home and End the ends, a click on the channel
// a page toward the click. Each has moved the thumb already when Scrolled is sent; the release
// of the key or the mouse sends TB_ENDTRACK, and a dragged thumb sends TB_THUMBTRACK at every
// move and TB_THUMBPOSITION where it is let go.
class CSliderCtrl final : public QSlider {
    Q_OBJECT
public:
    explicit CSliderCtrl(QWidget* parent = nullptr);

    int GetPos() const { return sliderPosition(); }
    // Within the range; sends no notification.
    void SetPos(int pos);
    void SetRange(int min, int max) { setRange(min, max); }
    void SetLineSize(int size) { setSingleStep(size); }
    void SetPageSize(int size) { setPageStep(size); }
    int GetPageSize() const { return pageStep(); }
    // The selection shown in the channel, kept within the range.
    void SetSelection(int start, int end);
    int GetSelStart() const { return selStart_; }
    int GetSelEnd() const { return selEnd_; }

signals:
    // `position` is the thumb's place for TB_THUMBTRACK and TB_THUMBPOSITION, 0 otherwise.
    void Scrolled(int code, int position);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void OnAction(int action);
    int Bound(int value) const;

    int selStart_ = 0;
    int selEnd_ = 0;
    bool mouseTracking_ = false; // a press on the control not yet released
};

} // namespace app
