// Opponent 1's portrait "GIRLU", 96 x 144: a schoolgirl with long chestnut hair, a red bow and a
// sailor uniform, smiling with her mouth open.
#include "face_parts.h"
#include "picture_set.h"

namespace pictures {

QImage DrawGirlPortrait() {
    QImage image = FlatCanvas(96, 144, Pink);
    FlatPainter p(&image);

    // Long hair behind the head and shoulders.
    p.Shape(SmoothPath({{48, 9},
                        {72, 14},
                        {84, 34},
                        {85, 66},
                        {87, 100},
                        {90, 126},
                        {80, 134},
                        {66, 124},
                        {48, 120},
                        {30, 124},
                        {16, 134},
                        {6, 126},
                        {9, 100},
                        {11, 66},
                        {12, 34},
                        {24, 14}}),
            Brown);

    // Neck, with the chin's shadow.
    p.Shape(PolygonPath({{41, 82}, {55, 82}, {56, 104}, {40, 104}}), Skin);
    p.Fill(PolygonPath({{41, 86}, {55, 86}, {55, 92}, {48, 96}, {41, 92}}), SkinShade);

    // Blouse, then the sailor collar with its stripe and the bow.
    QPainterPath body(QPointF(1, 144));
    body.lineTo(3, 128);
    body.cubicTo(QPointF(6, 112), QPointF(20, 104), QPointF(36, 100));
    body.lineTo(60, 100);
    body.cubicTo(QPointF(76, 104), QPointF(90, 112), QPointF(93, 128));
    body.lineTo(95, 144);
    body.closeSubpath();
    p.Shape(body, White);
    p.Fill(PolygonPath({{39, 99}, {48, 118}, {57, 99}}), Skin);
    p.Shape(PolygonPath({{20, 105}, {37, 99}, {48, 121}, {59, 99}, {76, 105}, {62, 122}, {48, 138}, {34, 122}}), Navy);
    QPainterPath stripe(QPointF(25, 106));
    stripe.lineTo(48, 133);
    stripe.lineTo(71, 106);
    p.Line(stripe, White);
    // Fold lines of the sleeves.
    QPainterPath folds(QPointF(14, 128));
    folds.lineTo(16, 142);
    folds.moveTo(82, 128);
    folds.lineTo(80, 142);
    p.Line(folds, LightGrey);
    // The scarf's bow at the bottom of the collar's V.
    p.Shape(PolygonPath({{48, 126}, {37, 121}, {36, 131}}), Red);
    p.Shape(PolygonPath({{48, 126}, {59, 121}, {60, 131}}), Red);
    p.Shape(PolygonPath({{46, 127}, {42, 141}, {47, 139}}), Red);
    p.Shape(PolygonPath({{50, 127}, {54, 141}, {49, 139}}), Red);
    p.Shape(EllipsePath(48, 126, 2.5, 2.5), Red);

    // Face.
    QPainterPath face(QPointF(23, 44));
    face.lineTo(23, 62);
    face.cubicTo(QPointF(24, 77), QPointF(37, 89), QPointF(48, 90));
    face.cubicTo(QPointF(59, 89), QPointF(72, 77), QPointF(73, 62));
    face.lineTo(73, 44);
    face.cubicTo(QPointF(73, 20), QPointF(23, 20), QPointF(23, 44));
    p.Shape(face, Skin);

    // Bangs and the locks that frame the face.
    QPainterPath bangs(QPointF(17, 92));
    bangs.cubicTo(QPointF(12, 70), QPointF(12, 30), QPointF(30, 16));
    bangs.cubicTo(QPointF(42, 7), QPointF(58, 7), QPointF(68, 15));
    bangs.cubicTo(QPointF(85, 30), QPointF(84, 70), QPointF(79, 92));
    bangs.quadTo(QPointF(76, 78), QPointF(72, 70));
    bangs.quadTo(QPointF(73, 56), QPointF(70, 44));
    bangs.quadTo(QPointF(67, 48), QPointF(64, 51));
    bangs.quadTo(QPointF(62, 42), QPointF(58, 36));
    bangs.quadTo(QPointF(56, 44), QPointF(52, 50));
    bangs.quadTo(QPointF(49, 40), QPointF(45, 35));
    bangs.quadTo(QPointF(42, 44), QPointF(37, 50));
    bangs.quadTo(QPointF(35, 42), QPointF(33, 39));
    bangs.quadTo(QPointF(30, 46), QPointF(26, 48));
    bangs.quadTo(QPointF(23, 58), QPointF(24, 70));
    bangs.quadTo(QPointF(20, 78), QPointF(17, 92));
    // The fringe casts a soft shadow on the forehead.
    p.save();
    p.setClipPath(face);
    p.Fill(bangs.translated(0, 3.5), SkinShade);
    p.restore();
    p.Shape(bangs, Brown);
    // Strands and the shine on the crown.
    QPainterPath strands(QPointF(45, 20));
    strands.quadTo(QPointF(42, 28), QPointF(45, 35));
    strands.moveTo(56, 20);
    strands.quadTo(QPointF(58, 28), QPointF(58, 36));
    strands.moveTo(32, 24);
    strands.quadTo(QPointF(30, 34), QPointF(33, 39));
    strands.moveTo(19, 56);
    strands.quadTo(QPointF(18, 70), QPointF(20, 82));
    strands.moveTo(77, 56);
    strands.quadTo(QPointF(78, 70), QPointF(76, 82));
    p.Line(strands, DarkBrown);
    QPainterPath shine(QPointF(30, 22));
    shine.quadTo(QPointF(48, 14), QPointF(64, 21));
    p.Line(shine, SkinShade, 2.0);

    // A red bow on the right side of the head.
    p.Shape(PolygonPath({{72, 22}, {62, 13}, {64, 28}}), Red);
    p.Shape(PolygonPath({{72, 22}, {83, 14}, {82, 30}}), Red);
    p.Shape(EllipsePath(72, 22, 3, 3), Red);

    // Brows, eyes, nose, cheeks and an open smile.
    QPainterPath brows(QPointF(30, 52));
    brows.quadTo(QPointF(35, 50), QPointF(41, 52));
    brows.moveTo(55, 52);
    brows.quadTo(QPointF(61, 50), QPointF(66, 52));
    p.Line(brows, DarkBrown);
    const EyeStyle eye{6.5, 7.0, Blue, Navy, Black, 2.0, true};
    DrawEye(p, 36, 63, eye, false);
    DrawEye(p, 60, 63, eye, true);
    p.Dot(49, 73, SkinShade);
    p.Dot(49, 74, SkinShade);
    p.Fill(EllipsePath(30, 74, 4, 1.6), Pink);
    p.Fill(EllipsePath(66, 74, 4, 1.6), Pink);
    QPainterPath mouth(QPointF(43, 79));
    mouth.quadTo(QPointF(48, 88), QPointF(53, 79));
    mouth.closeSubpath();
    p.Shape(mouth, Red, DarkBrown);
    p.Fill(PolygonPath({{45, 79}, {51, 79}, {50, 81}, {46, 81}}), White);
    p.end();
    return QuantisedToPalette(image);
}

} // namespace pictures
