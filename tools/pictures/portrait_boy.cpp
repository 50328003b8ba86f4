// Opponent 2's portrait "BOYU", 95 x 152: a schoolboy with spiky blue-black hair and a black
// high-collared uniform with gold buttons, grinning, a plaster on his cheek.
#include "face_parts.h"
#include "picture_set.h"

namespace pictures {

QImage DrawBoyPortrait() {
    QImage image = FlatCanvas(95, 152, Sky);
    FlatPainter p(&image);
    const double cx = 47.5;

    // Neck and the jacket with its standing collar, front seam, buttons and shoulder folds.
    p.Shape(PolygonPath({{39, 86}, {56, 86}, {57, 112}, {38, 112}}), Skin);
    p.Fill(PolygonPath({{39, 88}, {56, 88}, {56, 96}, {cx, 100}, {39, 96}}), SkinShade);
    QPainterPath body(QPointF(0, 152));
    body.lineTo(1, 134);
    body.cubicTo(QPointF(4, 116), QPointF(18, 107), QPointF(36, 103));
    body.lineTo(59, 103);
    body.cubicTo(QPointF(77, 107), QPointF(91, 116), QPointF(94, 134));
    body.lineTo(95, 152);
    body.closeSubpath();
    p.Shape(body, Black);
    QPainterPath folds(QPointF(14, 128));
    folds.quadTo(QPointF(18, 120), QPointF(28, 114));
    folds.moveTo(81, 128);
    folds.quadTo(QPointF(77, 120), QPointF(67, 114));
    folds.moveTo(12, 138);
    folds.lineTo(13, 151);
    folds.moveTo(83, 138);
    folds.lineTo(82, 151);
    folds.moveTo(cx, 113);
    folds.lineTo(cx, 152);
    p.Line(folds, Grey);
    p.Shape(PolygonPath({{36, 100}, {59, 100}, {60, 110}, {cx, 113}, {35, 110}}), Black, Grey);
    QPainterPath liner(QPointF(37, 101));
    liner.lineTo(58, 101);
    p.Line(liner, White);
    for (int y : {121, 135, 149}) p.Shape(EllipsePath(cx, y, 2.2, 2.2), Gold, DarkBrown);

    // Ears, then the face with a slightly square jaw.
    DrawEar(p, 23, 66, 3.5, 6, true);
    DrawEar(p, 72, 66, 3.5, 6, false);
    QPainterPath face(QPointF(24, 44));
    face.lineTo(24, 66);
    face.cubicTo(QPointF(25, 80), QPointF(37, 93), QPointF(cx, 94));
    face.cubicTo(QPointF(58, 93), QPointF(70, 80), QPointF(71, 66));
    face.lineTo(71, 44);
    face.cubicTo(QPointF(71, 20), QPointF(24, 20), QPointF(24, 44));
    p.Shape(face, Skin);

    // Spiky hair: the crown's spikes, then the fringe's points above the brows.
    const QPainterPath hair = PolygonPath({
        {22, 60}, {13, 50}, {19, 49}, {10, 33}, {21, 30}, {16, 14}, {30, 19}, {33, 3},  {43, 13}, {53, 2},  {58, 13},
        {71, 5},  {70, 18}, {84, 15}, {77, 28}, {88, 35}, {77, 45}, {83, 54}, {73, 60}, {72, 50}, {69, 47}, {66, 52},
        {63, 40}, {57, 50}, {53, 38}, {46, 51}, {41, 38}, {35, 50}, {31, 41}, {26, 51}, {23, 50},
    });
    p.save();
    p.setClipPath(face);
    p.Fill(hair.translated(0, 3.5), SkinShade);
    p.restore();
    p.Shape(hair, Navy);
    QPainterPath shine(QPointF(30, 24));
    shine.lineTo(36, 20);
    shine.moveTo(40, 19);
    shine.lineTo(48, 17);
    shine.moveTo(53, 17);
    shine.lineTo(60, 19);
    shine.moveTo(43, 27);
    shine.lineTo(41, 36);
    shine.moveTo(58, 28);
    shine.lineTo(60, 36);
    p.Line(shine, Blue, 1.5);

    // Determined brows, bright eyes, a plaster and a wide grin.
    QPainterPath brows(QPointF(29, 53));
    brows.lineTo(41, 56);
    brows.moveTo(54, 56);
    brows.lineTo(66, 53);
    p.Line(brows, Navy, 2.2);
    const EyeStyle eye{6.0, 5.5, DarkBrown, Black, Black, 2.0, false};
    DrawEye(p, 35, 65, eye, false);
    DrawEye(p, 60, 65, eye, true);
    p.Dot(48, 75, SkinShade);
    p.Dot(48, 76, SkinShade);
    p.Shape(PolygonPath({{59, 76}, {69, 76}, {69, 80}, {59, 80}}), White, Grey);
    p.Fill(PolygonPath({{62, 77}, {66, 77}, {66, 79}, {62, 79}}), LightGrey);
    QPainterPath mouth(QPointF(39, 82));
    mouth.quadTo(QPointF(cx, 85), QPointF(56, 82));
    mouth.quadTo(QPointF(cx, 96), QPointF(39, 82));
    mouth.closeSubpath();
    p.Shape(mouth, Red, DarkBrown);
    p.Fill(PolygonPath({{41, 83}, {cx, 85}, {54, 83}, {53, 85}, {cx, 87}, {42, 85}}), White);
    p.end();
    return QuantisedToPalette(image);
}

} // namespace pictures
