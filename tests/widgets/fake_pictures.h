// Pictures for tests: named bitmaps of chosen sizes, each with its own pattern, instead of the game's.
#pragma once
#include "widgets/picture_button.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <map>
#include <string>

namespace widgetstest {

inline widgets::PictureLookup FakePictures(std::map<std::string, QSize> sizes) {
    return [sizes](std::string_view name) {
        const auto it = sizes.find(std::string(name));
        if (it == sizes.end()) return QImage();
        QImage image(it->second, QImage::Format_RGB32);
        image.fill(QColor(20 + int(name.size()) * 20, 90, 160));
        QPainter p(&image);
        p.fillRect(2, 2, image.width() / 2, image.height() / 3, Qt::yellow);
        return image;
    };
}

// The sizes the game's pictures have.
inline widgets::PictureLookup GamePictureSizes() {
    return FakePictures(
        {{"MANU", {200, 161}}, {"SHU", {120, 68}}, {"GIRLU", {96, 144}}, {"BOYU", {95, 152}}, {"TEACHERU", {95, 146}}});
}

} // namespace widgetstest
