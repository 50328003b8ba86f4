// The hint dialog's bulb (bitmap 133, on white like the band it is drawn in) and the sound page's
// speaker icons: 171 sounding, 172 silenced.
#include "flat_palette.h"
#include "picture_set.h"

#include <cmath>

namespace pictures {

namespace {

QImage DrawBulb() {
    QImage image = FlatCanvas(32, 40, White);
    FlatPainter p(&image);
    // Rays around the glass.
    QPainterPath rays;
    const double cx = 16, cy = 14;
    for (int k = 0; k < 7; ++k) {
        const double a = (-180 + k * 30) * 3.14159265 / 180.0;
        rays.moveTo(cx + 12 * std::cos(a), cy + 12 * std::sin(a));
        rays.lineTo(cx + 15 * std::cos(a), cy + 15 * std::sin(a));
    }
    p.Line(rays, Gold, 1.5);
    // The glass: a round top narrowing into the neck.
    QPainterPath glass(QPointF(12, 27));
    glass.cubicTo(QPointF(11, 22), QPointF(6, 20), QPointF(6, 14));
    glass.cubicTo(QPointF(6, 4), QPointF(26, 4), QPointF(26, 14));
    glass.cubicTo(QPointF(26, 20), QPointF(21, 22), QPointF(20, 27));
    glass.closeSubpath();
    p.Shape(glass, Gold);
    QPainterPath shine(QPointF(10, 14));
    shine.quadTo(QPointF(10, 9), QPointF(14, 8));
    p.Line(shine, White, 1.5);
    QPainterPath filament(QPointF(14, 26));
    filament.lineTo(14, 19);
    filament.lineTo(15, 17);
    filament.lineTo(16, 19);
    filament.lineTo(17, 17);
    filament.lineTo(18, 19);
    filament.lineTo(18, 26);
    p.Line(filament, Brown);
    // The screw base and its contact.
    p.Shape(PolygonPath({{12, 27}, {20, 27}, {20, 34}, {12, 34}}), LightGrey);
    QPainterPath threads(QPointF(12, 29.5));
    threads.lineTo(20, 30.5);
    threads.moveTo(12, 31.5);
    threads.lineTo(20, 32.5);
    p.Line(threads, Grey);
    p.Shape(PolygonPath({{13, 34}, {19, 34}, {17, 37}, {15, 37}}), Grey);
    p.end();
    return QuantisedToPalette(image);
}

// A speaker facing right: box and cone in greys with a black outline.
void DrawSpeaker(FlatPainter& p) {
    p.Shape(PolygonPath({{3, 11}, {10, 11}, {10, 21}, {3, 21}}), Grey);
    p.Shape(PolygonPath({{10, 11}, {18, 4}, {18, 28}, {10, 21}}), LightGrey);
    QPainterPath rim(QPointF(17, 5));
    rim.lineTo(17, 27);
    p.Line(rim, Grey);
}

QImage DrawSpeakerIcon(bool silenced) {
    QImage image = FlatCanvas(32, 32, White, true);
    FlatPainter p(&image);
    DrawSpeaker(p);
    if (silenced) {
        QPainterPath cross(QPointF(21, 11));
        cross.lineTo(29, 21);
        cross.moveTo(29, 11);
        cross.lineTo(21, 21);
        p.Line(cross, Black, 4.0);
        p.Line(cross, Red, 2.0);
    } else {
        for (double r : {5.5, 9.5, 13.5}) {
            QPainterPath wave;
            wave.arcMoveTo(QRectF(18 - r, 16 - r, 2 * r, 2 * r), 45);
            wave.arcTo(QRectF(18 - r, 16 - r, 2 * r, 2 * r), 45, -90);
            p.Line(wave, Blue, 2.0);
        }
    }
    p.end();
    return QuantisedToPalette(image);
}

} // namespace

void MakeDialogIcons(std::vector<Picture>& out) {
    out.push_back({Kind::Bitmap, 133, DrawBulb(), {}, "hint_bulb"});
    out.push_back({Kind::Icon, 171, DrawSpeakerIcon(false), {}, "speaker_sounding"});
    out.push_back({Kind::Icon, 172, DrawSpeakerIcon(true), {}, "speaker_silenced"});
}

} // namespace pictures
