// The game's pictures by resource id: bitmaps (tiles, cards), icons (cue balls) and cursors.
#pragma once
#include <QCursor>
#include <QImage>
#include <QPoint>

#include <string_view>

namespace resources {

// Bitmap ids: tiles 141 background, 124 rail, 130 cushion fill, 132 card strip; card faces
// 190..241 (189 + card), card back 265, the hint dialog's bulb 133 (32 x 40, on white). A null
// image for an unknown id.
QImage Bitmap(int id);
// Icon ids: the cue-ball pictures, 171 speaker sounding, 172 speaker silenced (32 x 32 with
// transparency).
QImage Icon(int id);
// Bitmaps known by resource name: "MANU", "SHU", "GIRLU", "BOYU", "TEACHERU"; a null image for an
// unknown name.
QImage NamedBitmap(std::string_view name);

struct CursorPicture {
    QImage image; // 32 x 32 with transparency; null for an unknown id
    QPoint hotSpot;
};
// Cursor ids: 103 aiming hand, 129 busy, 187 push cross, 146/148/147/149 cue-ball cursors.
CursorPicture Cursor(int id);
// The same as a Qt cursor (needs the GUI application); the arrow for an unknown id.
QCursor LoadCursor(int id);

inline constexpr int CardBackPicture = 265;
inline constexpr int CardFacePictureBase = 189;

} // namespace resources
