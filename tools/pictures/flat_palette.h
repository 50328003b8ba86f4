// The fixed 16-colour palette of the dialog pictures, and the flat-colour drawing helpers they share.
#pragma once
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace pictures {

// The palette's inks, in table order.
enum Ink : int {
    Black,
    White,
    Skin,
    SkinShade,
    Red,
    Pink,
    DarkBrown,
    Brown,
    Gold,
    Cloth,
    DeepGreen,
    Blue,
    Navy,
    LightGrey,
    Grey,
    Sky,
};
inline constexpr int kInkCount = 16;
extern const QRgb kFlatPalette[kInkCount];

QColor InkColour(Ink ink);

// Every opaque pixel moved to the nearest palette colour; pixels less than half covered become
// transparent and the rest opaque, so a picture holds at most 16 colours (and transparency).
QImage QuantisedToPalette(const QImage& image);

// A picture of `width` x `height` filled with `background` (transparent for icons).
QImage FlatCanvas(int width, int height, Ink background, bool transparent = false);

// A painter for flat drawing: no antialiasing, so every pixel is one of the inks.
struct FlatPainter : QPainter {
    explicit FlatPainter(QImage* image);
    // Fills the path with `fill`, then draws its outline `width` pixels wide in `line`.
    void Shape(const QPainterPath& path, Ink fill, Ink line = Black, double width = 1.0);
    void Fill(const QPainterPath& path, Ink fill);
    void Line(const QPainterPath& path, Ink line, double width = 1.0);
    void Dot(int x, int y, Ink ink);
};

QPainterPath EllipsePath(double cx, double cy, double rx, double ry);
QPainterPath PolygonPath(std::initializer_list<QPointF> points);
// A smooth closed curve through the points (Catmull-Rom turned into cubic pieces).
QPainterPath SmoothPath(std::initializer_list<QPointF> points, bool closed = true);
// The same shape mirrored about the vertical line x = axis.
QPainterPath Mirrored(const QPainterPath& path, double axis);

} // namespace pictures
