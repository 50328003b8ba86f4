// The picture button: a push button that shows a bitmap instead of its caption.
#pragma once
#include <QAbstractButton>
#include <QImage>

#include <functional>
#include <string_view>

namespace widgets {

// Where a picture button finds its bitmaps by resource name; a null image for a missing one.
using PictureLookup = std::function<QImage(std::string_view name)>;
// The game's own pictures (resources::NamedBitmap).
PictureLookup ResourcePictures();

// The game ships only the normal ("U") picture of every button, so that one picture is drawn in
// every state: pressed, focused and disabled alike. Without a picture nothing is drawn at all.
class CPictureButton final : public QAbstractButton {
    Q_OBJECT
public:
    // `pictures` empty: the game's own pictures.
    explicit CPictureButton(const QString& caption, QWidget* parent = nullptr, PictureLookup pictures = {});

    // Attaches the bitmap named by the caption followed by "U" and sizes the button to it.
    bool AutoLoad();
    // Attaches a named bitmap and sizes the button to it. A missing one leaves the button without
    // a picture (and at its size); false then.
    bool LoadBitmap(std::string_view name);

    const QImage& Picture() const { return picture_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PictureLookup pictures_;
    QImage picture_;
};

} // namespace widgets
