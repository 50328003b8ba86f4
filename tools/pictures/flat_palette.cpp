// The dialog pictures' fixed palette: skin, hair, cloth, wood and ball colours in 16 entries.
#include "flat_palette.h"

#include <QTransform>

#include <vector>

namespace pictures {

// Entries follow the Ink enum's order, since InkColour and the quantiser index this table by the
// ink's value; qRgb sets every alpha to 255.
const QRgb kFlatPalette[kInkCount] = {
    qRgb(0, 0, 0),      qRgb(255, 255, 255), qRgb(255, 226, 204), qRgb(236, 170, 142),
    qRgb(214, 40, 60),  qRgb(255, 176, 192), qRgb(88, 48, 28),    qRgb(170, 104, 48),
    qRgb(248, 200, 48), qRgb(32, 144, 76),   qRgb(16, 88, 48),    qRgb(60, 100, 200),
    qRgb(28, 40, 80),   qRgb(208, 212, 220), qRgb(128, 136, 152), qRgb(168, 208, 240),
};

QColor InkColour(Ink ink) { return QColor::fromRgb(kFlatPalette[ink]); }

// Converting to ARGB32 first lets each scan line be read and written as QRgb words, whatever
// format the input had.
QImage QuantisedToPalette(const QImage& image) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = row[x];
            // Pixels under half alpha become 0, which is fully transparent black; every other
            // pixel is written back with alpha forced to 255, so no partial alpha survives.
            if (qAlpha(c) < 128) {
                row[x] = 0;
                continue;
            }
            int best = 0, bestDistance = 1 << 30;
            for (int i = 0; i < kInkCount; ++i) {
                const int dr = qRed(c) - qRed(kFlatPalette[i]), dg = qGreen(c) - qGreen(kFlatPalette[i]),
                          db = qBlue(c) - qBlue(kFlatPalette[i]);
                // Squared channel differences are weighted 3, 4 and 2, green most. The largest
                // possible score, 9 times 255 squared, stays well below the starting 1 << 30. The
                // strict comparison keeps the lower index on a tie. For (250, 250, 250), White
                // scores 225 and LightGrey far more, so White is chosen.
                const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            row[x] = 0xFF000000u | kFlatPalette[best];
        }
    }
    return out;
}

QImage FlatCanvas(int width, int height, Ink background, bool transparent) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(transparent ? QColor(Qt::transparent) : InkColour(background));
    return image;
}

// With antialiasing off, edges are not blended into in-between colours.
FlatPainter::FlatPainter(QImage* image) : QPainter(image) { setRenderHint(QPainter::Antialiasing, false); }

// The outline is drawn second, so it lies over the fill's edge.
void FlatPainter::Shape(const QPainterPath& path, Ink fill, Ink line, double width) {
    Fill(path, fill);
    Line(path, line, width);
}

void FlatPainter::Fill(const QPainterPath& path, Ink fill) {
    // Each helper sets both pen and brush, because the painter keeps whatever the previous call
    // left.
    setPen(Qt::NoPen);
    setBrush(InkColour(fill));
    drawPath(path);
}

void FlatPainter::Line(const QPainterPath& path, Ink line, double width) {
    QPen pen(InkColour(line), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    setPen(pen);
    setBrush(Qt::NoBrush);
    drawPath(path);
}

void FlatPainter::Dot(int x, int y, Ink ink) {
    setPen(Qt::NoPen);
    setBrush(InkColour(ink));
    drawRect(x, y, 1, 1);
}

QPainterPath EllipsePath(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath PolygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath SmoothPath(std::initializer_list<QPointF> points, bool closed) {
    const std::vector<QPointF> p(points);
    const int n = int(p.size());
    // At least one point is needed, since the first is read before anything else.
    QPainterPath path(p[0]);
    // A closed curve through n points has n pieces, the last returning to the first; an open one
    // has n - 1.
    const int pieces = closed ? n : n - 1;
    auto at = [&](int i) {
        // Indices wrap for closed curves, so -1 is the last point; open curves clamp instead,
        // repeating the end points to set the end tangents.
        if (closed) return p[size_t((i % n + n) % n)];
        return p[size_t(std::clamp(i, 0, n - 1))];
    };
    for (int i = 0; i < pieces; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Catmull-Rom to cubic Bezier: each control point sits a sixth of the neighbours'
        // difference away from its end point.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed) path.closeSubpath();
    return path;
}

// Maps x to 2 * axis - x; with axis 47.5, x = 24 becomes 71.
QPainterPath Mirrored(const QPainterPath& path, double axis) { return QTransform(-1, 0, 0, 1, 2 * axis, 0).map(path); }

} // namespace pictures
