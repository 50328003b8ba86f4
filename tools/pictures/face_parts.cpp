// The eyes of the portraits: a white, a tall iris with its pupil and highlights, and a lash line.
#include "face_parts.h"

namespace pictures {

void DrawEye(FlatPainter& p, double cx, double cy, const EyeStyle& s, bool outerRight) {
    const double w = s.halfWidth, h = s.halfHeight;
    const QPainterPath white = SmoothPath({{cx - w, cy - h * 0.2},
                                           {cx - w * 0.4, cy - h},
                                           {cx + w * 0.4, cy - h},
                                           {cx + w, cy - h * 0.2},
                                           {cx + w * 0.5, cy + h * 0.85},
                                           {cx - w * 0.5, cy + h * 0.85}});
    p.Fill(white, White);
    p.save();
    p.setClipPath(white);
    const double ix = cx + (outerRight ? -0.6 : 0.6);
    p.Shape(EllipsePath(ix, cy + h * 0.15, w * 0.62, h * 0.95), s.iris, s.pupil);
    p.Fill(EllipsePath(ix, cy + h * 0.2, w * 0.3, h * 0.48), s.pupil);
    p.restore();
    // Highlights: a bold one high on the iris, a small one low, both on the light's side.
    p.Fill(EllipsePath(ix - w * 0.25, cy - h * 0.3, 1.4, 1.4), White);
    p.Dot(int(ix + w * 0.25), int(cy + h * 0.45), White);
    // The lash line: heavy on top, with a flick at the outer corner.
    QPainterPath lash(QPointF(cx - w - 0.5, cy - h * 0.05));
    lash.cubicTo(QPointF(cx - w * 0.6, cy - h * 1.15), QPointF(cx + w * 0.6, cy - h * 1.15),
                 QPointF(cx + w + 0.5, cy - h * 0.05));
    p.Line(lash, s.lash, s.lashWidth);
    if (s.lashFlick) {
        const double side = outerRight ? 1 : -1;
        QPainterPath flick(QPointF(cx + side * (w - 1), cy - h * 0.55));
        flick.lineTo(QPointF(cx + side * (w + 2), cy - h * 0.75));
        p.Line(flick, s.lash, 1.0);
    }
    QPainterPath lower(QPointF(cx - w * 0.35, cy + h * 0.95));
    lower.lineTo(QPointF(cx + w * 0.35, cy + h * 0.95));
    p.Line(lower, SkinShade, 1.0);
}

void DrawEar(FlatPainter& p, double cx, double cy, double rx, double ry, bool left) {
    p.Shape(EllipsePath(cx, cy, rx, ry), Skin);
    const double side = left ? 1 : -1;
    QPainterPath fold(QPointF(cx + side * 0.5, cy - ry * 0.5));
    fold.quadTo(QPointF(cx - side * rx * 0.5, cy), QPointF(cx + side * 0.5, cy + ry * 0.5));
    p.Line(fold, SkinShade);
}

void DrawSmilingEye(FlatPainter& p, double cx, double cy, double w, Ink lash) {
    QPainterPath arc(QPointF(cx - w, cy + 1.5));
    arc.cubicTo(QPointF(cx - w * 0.5, cy - 2.5), QPointF(cx + w * 0.5, cy - 2.5), QPointF(cx + w, cy + 1.5));
    p.Line(arc, lash, 1.6);
}

} // namespace pictures
