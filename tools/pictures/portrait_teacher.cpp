// Opponent 3's portrait "TEACHERU", 95 x 146: a grey-haired teacher with glasses and a
// moustache, in a brown jacket and red tie, smiling with his eyes closed before a blackboard.
#include "face_parts.h"
#include "picture_set.h"

namespace pictures {

// Shapes are painted back to front, each over the ones before, onto a DeepGreen board.
QImage DrawTeacherPortrait() {
    QImage image = FlatCanvas(95, 146, DeepGreen);
    FlatPainter p(&image);
    const double cx = 47.5;

    // Chalk on the board behind him: a ball's path off a cushion, and a rack.
    QPainterPath chalk(QPointF(2, 6));
    chalk.lineTo(28, 6);
    chalk.moveTo(6, 28);
    chalk.lineTo(14, 7);
    chalk.lineTo(22, 26);
    // A short arrowhead at the path's end point (22, 26).
    chalk.moveTo(18, 25);
    chalk.lineTo(22, 26);
    chalk.lineTo(23, 22);
    p.Line(chalk, White);
    // A ball beside the path's start near (6, 28).
    p.Line(EllipsePath(5.5, 30.5, 2.5, 2.5), White);
    // Six circles in rows of one, two and three, 5 px apart vertically and 6 px apart across,
    // outline a rack.
    for (const QPointF ball :
         {QPointF(84, 8), QPointF(81, 13), QPointF(87, 13), QPointF(78, 18), QPointF(84, 18), QPointF(90, 18)})
        p.Line(EllipsePath(ball.x(), ball.y(), 2.5, 2.5), White);

    // Neck, shirt, tie and the jacket with its lapels.
    p.Shape(PolygonPath({{39, 84}, {56, 84}, {57, 106}, {38, 106}}), Skin);
    // The chin's shadow, which comes to a point in the middle at y = 98.
    p.Fill(PolygonPath({{39, 86}, {56, 86}, {56, 94}, {cx, 98}, {39, 94}}), SkinShade);
    QPainterPath body(QPointF(0, 146));
    body.lineTo(1, 128);
    body.cubicTo(QPointF(4, 112), QPointF(18, 104), QPointF(36, 100));
    body.lineTo(59, 100);
    body.cubicTo(QPointF(77, 104), QPointF(91, 112), QPointF(94, 128));
    body.lineTo(95, 146);
    body.closeSubpath();
    // The jacket starts at y = 100 and covers the lower part of the neck.
    p.Shape(body, Brown);
    // The shirt front comes first, then the two collar points, which mirror each other about cx
    // (36 + 59 = 95 = 2 * cx).
    p.Shape(PolygonPath({{34, 99}, {61, 99}, {57, 146}, {38, 146}}), White);
    p.Shape(PolygonPath({{36, 98}, {cx, 108}, {40, 114}, {32, 102}}), White);
    p.Shape(PolygonPath({{59, 98}, {cx, 108}, {55, 114}, {63, 102}}), White);
    // The tie knot, then the blade, which ends in a point at (cx, 142).
    p.Shape(PolygonPath({{45, 108}, {50, 108}, {51, 112}, {44, 112}}), Red);
    p.Shape(PolygonPath({{44, 112}, {51, 112}, {54, 136}, {cx, 142}, {41, 136}}), Red);
    QPainterPath tieStripes(QPointF(44, 120));
    tieStripes.lineTo(51, 117);
    tieStripes.moveTo(43, 128);
    tieStripes.lineTo(52, 124);
    p.Line(tieStripes, Gold);
    // The lapels, again mirrored about cx (32 + 63 and 16 + 79 both make 95).
    p.Shape(PolygonPath({{32, 102}, {40, 116}, {36, 122}, {42, 146}, {20, 146}, {16, 110}}), Brown, DarkBrown);
    p.Shape(PolygonPath({{63, 102}, {55, 116}, {59, 122}, {53, 146}, {75, 146}, {79, 110}}), Brown, DarkBrown);
    p.Line(PolygonPath({{32, 102}, {40, 116}, {36, 122}, {42, 146}}), Black);
    p.Line(PolygonPath({{63, 102}, {55, 116}, {59, 122}, {53, 146}}), Black);
    // A pocket strip, and a gold bar whose bottom overlaps the strip's top at y 124 to 125.
    p.Shape(PolygonPath({{66, 124}, {78, 124}, {78, 127}, {66, 127}}), Brown, DarkBrown);
    p.Shape(PolygonPath({{69, 120}, {71, 120}, {71, 125}, {69, 125}}), Gold, Black);

    // Ears and a longer face.
    DrawEar(p, 23, 63, 3.5, 6.5, true);
    // The ears go before the face, so the face, drawn after, overpaints them where the two
    // overlap.
    DrawEar(p, 72, 63, 3.5, 6.5, false);
    QPainterPath face(QPointF(24, 40));
    face.lineTo(24, 64);
    face.cubicTo(QPointF(25, 80), QPointF(36, 92), QPointF(cx, 93));
    face.cubicTo(QPointF(59, 92), QPointF(70, 80), QPointF(71, 64));
    face.lineTo(71, 40);
    face.cubicTo(QPointF(71, 16), QPointF(24, 16), QPointF(24, 40));
    p.Shape(face, Skin);

    // Neat grey hair parted on one side, greyer at the temples.
    QPainterPath hair(QPointF(22, 56));
    hair.cubicTo(QPointF(16, 40), QPointF(20, 18), QPointF(42, 13));
    hair.cubicTo(QPointF(62, 9), QPointF(78, 20), QPointF(75, 44));
    hair.lineTo(73, 56);
    hair.quadTo(QPointF(71, 50), QPointF(70, 42));
    hair.quadTo(QPointF(62, 30), QPointF(40, 29));
    hair.quadTo(QPointF(30, 36), QPointF(26, 46));
    hair.quadTo(QPointF(25, 50), QPointF(22, 56));
    hair.closeSubpath();
    p.Shape(hair, Grey);
    QPainterPath combLines(QPointF(40, 16));
    combLines.quadTo(QPointF(36, 22), QPointF(40, 29));
    combLines.moveTo(48, 18);
    combLines.quadTo(QPointF(58, 20), QPointF(66, 30));
    combLines.moveTo(52, 14);
    combLines.quadTo(QPointF(64, 16), QPointF(72, 28));
    p.Line(combLines, LightGrey);

    // Brows, closed smiling eyes behind round glasses, laugh lines, moustache and smile.
    QPainterPath brows(QPointF(28, 47));
    brows.quadTo(QPointF(34, 44), QPointF(41, 47));
    brows.moveTo(54, 47);
    brows.quadTo(QPointF(61, 44), QPointF(67, 47));
    p.Line(brows, Grey, 2.2);
    // The eye centres match the glasses' rims below, which are 8.5 by 7 around (35, 58) and (60,
    // 58).
    DrawSmilingEye(p, 35, 58, 5, Black);
    DrawSmilingEye(p, 60, 58, 5, Black);
    QPainterPath lines(QPointF(26, 60));
    lines.lineTo(24, 62);
    lines.moveTo(69, 60);
    lines.lineTo(71, 62);
    p.Line(lines, SkinShade);
    p.Line(EllipsePath(35, 58, 8.5, 7), Black, 1.2);
    p.Line(EllipsePath(60, 58, 8.5, 7), Black, 1.2);
    // The bridge spans x 43 to 52, just past the rims' inner edges at 43.5 and 51.5; the arms
    // leave the outer edges at 26.5 and 68.5.
    QPainterPath bridge(QPointF(43, 57));
    bridge.quadTo(QPointF(cx, 55), QPointF(52, 57));
    bridge.moveTo(26.5, 56);
    bridge.lineTo(22, 58);
    bridge.moveTo(68.5, 56);
    bridge.lineTo(73, 58);
    p.Line(bridge, Black, 1.2);
    // Tiny circles make glints on the upper left of each lens.
    p.Line(EllipsePath(30, 54, 0.5, 0.5), White, 1.0);
    p.Line(EllipsePath(55, 54, 0.5, 0.5), White, 1.0);
    QPainterPath nose(QPointF(49, 64));
    nose.quadTo(QPointF(51, 70), QPointF(48, 72));
    p.Line(nose, SkinShade);
    QPainterPath smile(QPointF(41, 81));
    smile.quadTo(QPointF(cx, 86), QPointF(54, 81));
    p.Line(smile, DarkBrown, 1.2);
    // A closed moustache of eight points, symmetric about cx (55 pairs with 40, 60 with 35, 54
    // with 41).
    p.Shape(SmoothPath({{cx, 74}, {55, 75}, {60, 79}, {54, 79}, {cx, 77}, {41, 79}, {35, 79}, {40, 75}}), Grey, Black);
    p.Fill(EllipsePath(28, 68, 3.5, 1.4), Pink);
    p.Fill(EllipsePath(67, 68, 3.5, 1.4), Pink);
    // Painting ends before the image is quantised and returned.
    p.end();
    return QuantisedToPalette(image);
}

} // namespace pictures
