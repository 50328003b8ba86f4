// Looks pictures up in the generated table and decodes each once.
#include "resources/pictures/pictures.h"
#include "resources/pictures/picture_data.h"

#include <QPixmap>

#include <map>
#include <string>
#include <utility>

namespace resources {

namespace {

// A linear scan that returns the first entry matching both kind and id, or null when none matches.
const data::PictureData* Find(int kind, int id) {
    for (int i = 0; i < data::kPictureCount; ++i)
        if (data::kPictures[i].kind == kind && data::kPictures[i].id == id) return &data::kPictures[i];
    return nullptr;
}

QImage Decoded(int kind, int id) {
    // Decoding is done once per picture; the view asks for the same few pictures all the time.
    static std::map<std::pair<int, int>, QImage> cache;
    const auto key = std::make_pair(kind, id);
    // Misses are cached too: an unknown id stores a null image and is not searched again.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    QImage image;
    if (const data::PictureData* d = Find(kind, id)) image.loadFromData(d->png, int(d->size), "PNG");
    // Bitmaps (kind 0) become opaque RGB32, while icons and cursors keep an alpha channel as
    // ARGB32.
    if (kind != 0)
        image = image.convertToFormat(QImage::Format_ARGB32);
    else
        image = image.convertToFormat(QImage::Format_RGB32);
    cache.emplace(key, image);
    return image;
}

} // namespace

QImage NamedBitmap(std::string_view name) {
    // std::less<> lets a string_view search the string-keyed map without building a string first;
    // misses are cached like hits.
    static std::map<std::string, QImage, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    QImage image;
    for (int i = 0; i < data::kPictureCount; ++i) {
        const data::PictureData& d = data::kPictures[i];
        // Only kind-3 entries are matched by name, and the first match wins.
        if (d.kind == 3 && name == d.name) {
            image.loadFromData(d.png, int(d.size), "PNG");
            image = image.convertToFormat(QImage::Format_RGB32);
            break;
        }
    }
    cache.emplace(std::string(name), image);
    return image;
}

QImage Bitmap(int id) { return Decoded(0, id); }
QImage Icon(int id) { return Decoded(1, id); }

CursorPicture Cursor(int id) {
    const data::PictureData* d = Find(2, id);
    // No entry gives an empty picture, which LoadCursor turns into the arrow cursor.
    if (!d) return {};
    return {Decoded(2, id), QPoint(d->hotX, d->hotY)};
}

QCursor LoadCursor(int id) {
    const CursorPicture c = Cursor(id);
    if (c.image.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(c.image), c.hotSpot.x(), c.hotSpot.y());
}

} // namespace resources
