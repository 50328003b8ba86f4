// The picture button: a push button that shows a bitmap instead of its caption.
#include "widgets/picture_button.h"

#include "resources/pictures/pictures.h"

#include <QPainter>

#include <string>

namespace widgets {

PictureLookup ResourcePictures() {
    return [](std::string_view name) { return resources::NamedBitmap(name); };
}

CPictureButton::CPictureButton(const QString& caption, QWidget* parent, PictureLookup pictures)
    : QAbstractButton(parent), pictures_(pictures ? std::move(pictures) : ResourcePictures()) {
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

bool CPictureButton::AutoLoad() {
    const std::string name = text().toStdString() + "U";
    return LoadBitmap(name);
}

bool CPictureButton::LoadBitmap(std::string_view name) {
    // An earlier picture goes first, as it does when a button is loaded again.
    picture_ = pictures_(name);
    if (picture_.isNull()) {
        update();
        return false;
    }
    resize(picture_.size());
    update();
    return true;
}

QSize CPictureButton::sizeHint() const { return picture_.isNull() ? size() : picture_.size(); }

void CPictureButton::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

} // namespace widgets
