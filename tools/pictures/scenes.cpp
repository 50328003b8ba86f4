// The About box's picture "MANU" (a pool table under its lamp, the rack and the cue ready, a hand
// of cards in front) and the game page's picture "SHU" (the table from above with cue, guide
// line, balls and two cards).
#include "flat_palette.h"
#include "picture_set.h"

#include <QTransform>

#include <cmath>

namespace pictures {

namespace {

// A ball `d` pixels across with its top-left at (left, top), set pixel by pixel so that small balls
// stay round: a black rim, a one-pixel shine; striped balls are white with a coloured band.
void DrawBall(FlatPainter& p, int left, int top, int d, Ink colour, bool striped = false) {
    const double r = d / 2.0, cx = left + r, cy = top + r;
    auto inside = [&](int x, int y) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= r * r;
    };
    for (int y = top; y < top + d; ++y)
        for (int x = left; x < left + d; ++x) {
            if (!inside(x, y)) continue;
            const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            const bool band = std::abs(y + 0.5 - cy) < r * 0.45;
            p.Dot(x, y, rim ? Black : striped && !band ? White : colour);
        }
    p.Dot(int(cx - r * 0.4), int(cy - r * 0.45), White);
}

// A small card, `w` x `h`, turned by `degrees` about the middle of its bottom edge at (px, py),
// with one suit sign: 0 red diamond, 1 red heart, 2 black spade.
void DrawCard(FlatPainter& p, double px, double py, double w, double h, double degrees, int suit) {
    p.save();
    p.translate(px, py);
    p.rotate(degrees);
    p.Shape(PolygonPath({{-w / 2, -h}, {w / 2, -h}, {w / 2, 0}, {-w / 2, 0}}), White);
    const double cy = -h / 2, s = w * 0.22;
    switch (suit) {
    case 0: p.Fill(PolygonPath({{0, cy - s * 1.4}, {s, cy}, {0, cy + s * 1.4}, {-s, cy}}), Red); break;
    case 1: {
        QPainterPath heart = EllipsePath(-s * 0.5, cy - s * 0.4, s * 0.6, s * 0.6);
        heart = heart.united(EllipsePath(s * 0.5, cy - s * 0.4, s * 0.6, s * 0.6));
        heart = heart.united(PolygonPath({{-s * 1.08, cy - s * 0.2}, {s * 1.08, cy - s * 0.2}, {0, cy + s * 1.2}}));
        p.Fill(heart, Red);
        break;
    }
    default: {
        QPainterPath spade = EllipsePath(-s * 0.5, cy + s * 0.3, s * 0.6, s * 0.6);
        spade = spade.united(EllipsePath(s * 0.5, cy + s * 0.3, s * 0.6, s * 0.6));
        spade = spade.united(PolygonPath({{-s * 1.08, cy + s * 0.1}, {s * 1.08, cy + s * 0.1}, {0, cy - s * 1.3}}));
        spade = spade.united(PolygonPath({{0, cy + s * 0.4}, {-s * 0.5, cy + s * 1.3}, {s * 0.5, cy + s * 1.3}}));
        p.Fill(spade, Black);
        break;
    }
    }
    p.restore();
}

// A cue from its tip at (tx, ty) back to (bx, by): a pale shaft, a dark butt and a blue tip.
void DrawCue(FlatPainter& p, QPointF tip, QPointF butt, double width) {
    const QPointF along = butt - tip;
    QPainterPath shaft(tip);
    shaft.lineTo(tip + along * 0.55);
    QPainterPath handle(tip + along * 0.55);
    handle.lineTo(butt);
    p.Line(shaft, Black, width + 2);
    p.Line(handle, Black, width + 3);
    p.Line(shaft, Gold, width);
    p.Line(handle, DarkBrown, width + 1);
    QPainterPath end(tip);
    end.lineTo(tip + along * 0.02);
    p.Line(end, Blue, width);
}

QImage DrawAboutScene() {
    QImage image = FlatCanvas(200, 161, Navy);
    FlatPainter p(&image);

    // The wall's panelling and the lamp over the table.
    QPainterPath panels;
    for (int x = 12; x < 200; x += 44) {
        panels.moveTo(x, 0);
        panels.lineTo(x, 60);
    }
    p.Line(panels, Black);
    // A cue rack on the left wall, and the scoring wire with its beads on the right.
    for (int x : {24, 30, 36}) {
        QPainterPath cue(QPointF(x, 14));
        cue.lineTo(x, 36);
        p.Line(cue, Gold, 2.0);
        QPainterPath butt(QPointF(x, 36));
        butt.lineTo(x, 54);
        p.Line(butt, DarkBrown, 2.5);
    }
    p.Shape(PolygonPath({{18, 18}, {42, 18}, {42, 21}, {18, 21}}), Brown);
    p.Shape(PolygonPath({{18, 50}, {42, 50}, {42, 55}, {18, 55}}), Brown);
    QPainterPath wire(QPointF(146, 24));
    wire.lineTo(194, 24);
    p.Line(wire, Grey);
    for (int x : {150, 156, 162, 180, 186}) p.Shape(EllipsePath(x, 24, 2.5, 2.5), x < 170 ? White : Red);
    QPainterPath cord(QPointF(100, 0));
    cord.lineTo(100, 12);
    p.Line(cord, Black);
    p.Shape(PolygonPath({{86, 12}, {114, 12}, {126, 28}, {74, 28}}), Cloth);
    p.Fill(PolygonPath({{76, 27}, {124, 27}, {124, 28}, {76, 28}}), DeepGreen);
    p.Shape(EllipsePath(100, 30, 14, 3), Gold);
    QPainterPath glow;
    glow.moveTo(72, 38);
    glow.lineTo(62, 52);
    glow.moveTo(128, 38);
    glow.lineTo(138, 52);
    glow.moveTo(100, 38);
    glow.lineTo(100, 44);
    p.Line(glow, Gold);

    // Floor, then the table in perspective: apron, legs, rails, cloth and pockets.
    p.Fill(PolygonPath({{0, 118}, {200, 118}, {200, 161}, {0, 161}}), DarkBrown);
    p.Shape(PolygonPath({{14, 148}, {24, 148}, {24, 161}, {14, 161}}), DarkBrown);
    p.Shape(PolygonPath({{176, 148}, {186, 148}, {186, 161}, {176, 161}}), DarkBrown);
    p.Shape(PolygonPath({{2, 130}, {198, 130}, {196, 150}, {4, 150}}), Brown);
    QPainterPath apronLine(QPointF(8, 140));
    apronLine.lineTo(192, 140);
    p.Line(apronLine, DarkBrown);
    p.Shape(PolygonPath({{34, 60}, {166, 60}, {198, 130}, {2, 130}}), Brown);
    p.Shape(PolygonPath({{42, 65}, {158, 65}, {186, 125}, {14, 125}}), Cloth);
    p.Fill(PolygonPath({{42, 65}, {158, 65}, {157, 67}, {43, 67}}), DeepGreen);
    for (const QPointF pocket :
         {QPointF(41, 64), QPointF(159, 64), QPointF(14, 125), QPointF(186, 125), QPointF(100, 63), QPointF(100, 126)})
        p.Shape(EllipsePath(pocket.x(), pocket.y(), pocket.y() > 100 ? 5 : 3.5, pocket.y() > 100 ? 3 : 2), Black);
    // Diamonds on the near rail.
    for (int x : {40, 70, 130, 160}) p.Dot(x, 127, White);

    // The rack at the far end, the cue ball near, and the cue lined up on it.
    struct RackBall {
        double x, y;
        Ink colour;
        bool striped;
    };
    const RackBall rack[] = {
        {96, 80, Gold, false},     {93, 75, Blue, false},   {99, 75, Red, true},  {90, 70, Black, false},
        {96, 70, DeepGreen, true}, {102, 70, Brown, false}, {87, 65, Navy, true}, {93, 65, Pink, false},
        {99, 65, Gold, true},      {105, 65, Red, false},
    };
    for (int i = int(std::size(rack)) - 1; i >= 0; --i)
        DrawBall(p, int(rack[i].x), int(rack[i].y), 7, rack[i].colour, rack[i].striped);
    DrawBall(p, 81, 103, 11, White);
    QPainterPath guide;
    for (int k = 0; k < 6; ++k) {
        const double t0 = 0.15 + k * 0.14, t1 = t0 + 0.07;
        guide.moveTo(86 + (99.5 - 86) * t0, 108 + (86 - 108) * t0);
        guide.lineTo(86 + (99.5 - 86) * t1, 108 + (86 - 108) * t1);
    }
    p.Line(guide, White);
    DrawCue(p, QPointF(82, 115), QPointF(40, 161 + 16), 2.5);

    // A hand of three cards in the front right corner.
    DrawCard(p, 166, 161, 22, 30, -18, 0);
    DrawCard(p, 174, 160, 22, 30, 0, 1);
    DrawCard(p, 182, 161, 22, 30, 18, 2);
    p.end();
    return QuantisedToPalette(image);
}

QImage DrawGameSettingsScene() {
    QImage image = FlatCanvas(120, 68, DarkBrown);
    FlatPainter p(&image);
    p.Shape(PolygonPath({{0, 0}, {119, 0}, {119, 67}, {0, 67}}), Brown, DarkBrown);
    p.Shape(PolygonPath({{7, 7}, {112, 7}, {112, 60}, {7, 60}}), Cloth, DeepGreen);
    for (const QPointF pocket :
         {QPointF(7, 7), QPointF(112, 7), QPointF(7, 60), QPointF(112, 60), QPointF(59.5, 6), QPointF(59.5, 61)})
        p.Shape(EllipsePath(pocket.x(), pocket.y(), 3.5, 3.5), Black);
    QPainterPath headLine(QPointF(34, 9));
    headLine.lineTo(34, 58);
    p.Line(headLine, DeepGreen);

    // A small rack on the right, the cue ball on the head line aimed at it with a dotted guide.
    struct RackBall {
        double x, y;
        Ink colour;
        bool striped;
    };
    const RackBall rack[] = {
        {77, 30, Gold, false}, {83, 27, Blue, false},  {83, 33, Red, true},
        {89, 24, Navy, true},  {89, 30, Black, false}, {89, 36, Brown, false},
    };
    for (const RackBall& b : rack) DrawBall(p, int(b.x), int(b.y), 7, b.colour, b.striped);
    DrawBall(p, 30, 36, 9, White);
    QPainterPath guide;
    for (double x = 41; x < 74; x += 5) {
        const double y0 = 40 + (33.5 - 40) * (x - 34) / (80 - 34), y1 = 40 + (33.5 - 40) * (x + 2 - 34) / (80 - 34);
        guide.moveTo(x, y0);
        guide.lineTo(x + 2, y1);
    }
    p.Line(guide, White);
    DrawCue(p, QPointF(28, 41), QPointF(-10, 46.5), 2.0);

    // Two cards of the player's hand in the lower right corner.
    DrawCard(p, 100, 70, 14, 20, -12, 1);
    DrawCard(p, 110, 70, 14, 20, 10, 2);
    p.end();
    return QuantisedToPalette(image);
}

} // namespace

void MakeScenes(std::vector<Picture>& out) {
    out.push_back({Kind::Named, 0, DrawAboutScene(), {}, "MANU"});
    out.push_back({Kind::Named, 0, DrawGameSettingsScene(), {}, "SHU"});
}

} // namespace pictures
