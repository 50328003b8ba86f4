// Balls: body, shadow, stripe, number mark by rolling phase; erasing; the rack of pocketed balls.
#include "render/ball_painter.h"
#include "render/table_painter.h"
#include "table/float_math.h"
#include "table/layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace render {

using platform::CBrush;
using platform::COLORREF;
using platform::CPen;
using platform::PALETTERGB;
using platform::PS_SOLID;

namespace {

using table::Trunc;

// Exact colours: the stripe curves are drawn in kExactSilver and FloodFill stops at that value, so
// the two must match.
const COLORREF kExactWhite = platform::RGB(255, 255, 255);
const COLORREF kExactSilver = platform::RGB(192, 192, 192);

// Marks ball `id`'s number on the ball whose square starts at (x, y); the phase picks centred
// text, shifted text, a white chord or nothing.
void DrawNumber(Canvas& c, int x, int y, int id, int phase, COLORREF body) {
    platform::CDC& dc = c.dc;
    const table::TableGeometry& g = c.t.Geometry;
    const int D = g.BallDiameter, r = g.BallRadius;
    const bool wide = g.FrameWidth > 7000;
    const std::string text = std::to_string(id);

    if (wide) {
        dc.SetBkColor(platform::RGB(255, 255, 255));
        dc.SetTextColor(platform::RGB(0, 0, 0));
    } else {
        dc.SetBkColor(body);
        if (platform::DisplayBitsPerPixel() + platform::DisplayPlanes() >= 8)
            dc.SetTextColor(platform::RGB(255, 255, 255));
        else
            dc.SetBkColor(platform::RGB(0, 0, 0));
    }
    dc.SetBkMode(platform::TRANSPARENT);

    const platform::Size extent = dc.GetTextExtent(text);
    // Centres the text: D = 200 with a 40 by 60 extent gives bx = 80 and by = 70, so B spans
    // x+80..x+120 and y+70..y+130.
    const int bx = (D - extent.cx) / 2, by = (D - extent.cy) / 2;
    table::Rect B{x + bx, y + by, x + D - bx, y + D - by};
    const int bw = B.right - B.left, bh = B.bottom - B.top;
    // For that box z is 60, then 54 for a one-digit ball, and 74 for that same ball when the frame
    // exceeds 9000; Q is the z-sided square centred on B.
    int z = std::max(bw, bh);
    if (id <= 9) z -= 6;
    if (g.FrameWidth > 9000)
        z += 20;
    else if (g.FrameWidth > 7000)
        z += 10;
    table::Rect Q{B.left - (z - bw) / 2, B.top - (z - bh) / 2, 0, 0};
    Q.right = Q.left + z;
    Q.bottom = Q.top + z;

    dc.SelectObject(CPen(PS_SOLID, 10, kExactWhite));
    dc.SelectObject(CBrush(kExactWhite));
    auto move = [](table::Rect& rc, int dx, int dy) {
        rc.left += dx;
        rc.right += dx;
        rc.top += dy;
        rc.bottom += dy;
    };
    auto discAndText = [&] {
        if (wide) dc.Ellipse(Q.left, Q.top, Q.right, Q.bottom);
        dc.TextOut(B.left, B.top, text);
    };
    const int X = x + r, Y = y + r;
    constexpr double alpha = 0.44857142857142857, beta = 1.0666666666666667;
    switch (phase) {
    case 0: discAndText(); break;
    case 1:
    case 6: {
        // Phase 1 moves the mark a quarter radius up and right, phase 6 a quarter radius down and
        // left.
        const int shift = phase == 1 ? r / 4 : -(r / 4);
        move(B, shift, -shift);
        move(Q, shift, -shift);
        if (wide) {
            discAndText();
        } else {
            // Without the disc, a zero-size ellipse at the shifted centre takes the place of the
            // text.
            const int px = (B.left + B.right) / 2, py = (B.top + B.bottom) / 2;
            dc.Ellipse(px, py, px, py);
        }
        break;
    }
    case 2:
        // A white chord between two rim points above and right of the centre, since both angles
        // have positive sine and cosine; phase 5 mirrors them through the centre to the lower
        // left.
        dc.Chord(x, y, x + D, y + D, Trunc(X + r * std::cos(alpha)), Trunc(Y - r * std::sin(alpha)),
                 Trunc(X + r * std::cos(beta)), Trunc(Y - r * std::sin(beta)));
        break;
    case 5:
        dc.Chord(x, y, x + D, y + D, Trunc(X - r * std::cos(alpha)), Trunc(Y + r * std::sin(alpha)),
                 Trunc(X - r * std::cos(beta)), Trunc(Y + r * std::sin(beta)));
        break;
    default: break; // 3, 4, 7: the number is turned away
    }
}

// Strict comparisons, so rectangles that share only an edge do not overlap.
bool Overlaps(const table::Rect& a, const table::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

// Ids n and n + 8 share an entry through the modulo, so 8 and 16 take entry 0 and 9 takes entry 1.
COLORREF BallColour(int id) {
    if (id == 0) return PALETTERGB(255, 255, 255);
    static const COLORREF kColours[8] = {
        PALETTERGB(0, 0, 0),   PALETTERGB(200, 200, 31), PALETTERGB(0, 0, 128),  PALETTERGB(255, 0, 0),
        PALETTERGB(0, 0, 255), PALETTERGB(255, 128, 0),  PALETTERGB(0, 128, 64), PALETTERGB(128, 64, 0),
    };
    return kColours[id % 8];
}

// Balls up to 160 LU always get index 0; larger ones get 2 in the chord phases 2 and 5.
int NumberFontIndex(int phase, int ballDiameter) {
    if (ballDiameter <= 160) return 0;
    switch (phase) {
    case 0: return 0;
    case 2:
    case 5: return 2;
    default: return 1;
    }
}

int RollingPhase(const table::BallMotion& m) {
    // A ball with no steps shows phase 0; otherwise the step count cycles through 0..6, e.g.
    // stepCount 16 gives 2, which becomes 7 (no mark drawn) when dirY is positive.
    int phase = m.steps != 0 ? m.stepCount % 7 : 0;
    if (m.dirY > 0) {
        // Rolling toward the viewer turns the marks the other way round.
        if (phase == 2)
            phase = 7;
        else if (phase == 3)
            phase = 6;
        else if (phase == 6)
            phase = 3;
    }
    return phase;
}

void DrawBall(Canvas& c, int x, int y, int id) {
    platform::CDC& dc = c.dc;
    const table::TableGeometry& g = c.t.Geometry;
    const int D = g.BallDiameter;
    const int phase = RollingPhase(c.t.Motion.Motion[id]);
    const int fontIndex = NumberFontIndex(RollingPhase(c.t.Motion.Motion[id]), D);

    const CPen oldPen = dc.GetPen();
    const CBrush oldBrush = dc.GetBrush();
    const platform::CFont oldFont = dc.SelectObject(c.res.NumberFonts[id >= 10 ? 1 : 0][fontIndex]);
    const COLORREF oldBack = dc.GetBkColor(), oldText = dc.GetTextColor();
    const int oldMode = dc.GetBkMode();

    // Only cue balls up to 280 LU use a picture; bigger ones are painted as a plain disc like the
    // solids.
    const bool pictured = id == 0 && D <= 280;
    // The shadow goes first, 30 LU down and right, so the body covers all but its lower-right
    // edge; a pictured cue ball gets none.
    if (id != 0 || !pictured) {
        dc.SelectObject(CPen(PS_SOLID, 10, PALETTERGB(0, 0, 0)));
        dc.SelectObject(CBrush(PALETTERGB(0, 0, 0)));
        dc.Ellipse(x + 30, y + 30, x + D + 30, y + D + 30);
    }
    const COLORREF body = BallColour(id);
    if (pictured) {
        // Phases 4 to 7 reuse picture 3.
        const QImage& picture = c.res.CueBall[std::min(phase, 3)];
        if (!picture.isNull()) dc.DrawIcon(x, y, picture);
    } else if (id <= 8) {
        dc.SelectObject(CPen(PS_SOLID, 1, body));
        dc.SelectObject(CBrush(body));
        dc.Ellipse(x, y, x + D, y + D);
    } else {
        dc.SelectObject(CPen(PS_SOLID, 1, kExactSilver));
        dc.SelectObject(CBrush(kExactWhite));
        dc.Ellipse(x, y, x + D, y + D);
        const int o = D / 2, X = x + o, Y = y + o;
        const double u = o * std::cos(double(0.785f)), v = o * std::sin(double(0.785f));
        const int xa = Trunc(X - u), xb = Trunc(X + u), ya = Trunc(Y + v), yb = Trunc(Y - v);
        const platform::Point lower[4] = {{xa, ya}, {xa, ya - o / 3}, {xb, ya - o / 3}, {xb, ya}};
        const platform::Point upper[4] = {{xa, yb}, {xa, yb + o / 3}, {xb, yb + o / 3}, {xb, yb}};
        dc.PolyBezier(lower, 4);
        dc.PolyBezier(upper, 4);
        dc.SelectObject(CBrush(body));
        dc.FloodFill(X, Y, kExactSilver);
    }
    if (id >= 1) DrawNumber(c, x, y, id, phase, body);

    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetBkColor(oldBack);
    dc.SetTextColor(oldText);
    dc.SetBkMode(oldMode);
}

void EraseBall(Canvas& c, int x, int y) {
    platform::CDC& dc = c.dc;
    const table::TableGeometry& g = c.t.Geometry;
    const int D = g.BallDiameter;
    // The area reaches 10 LU before the ball and 40 LU past its far edges, which covers the shadow
    // drawn 30 LU down and right.
    const table::Rect area{x - 10, y - 10, x + D + 40, y + D + 40};
    const CPen oldPen = dc.SelectObject(CPen(platform::PS_NULL, 10, 0));
    const CBrush oldBrush = dc.SelectObject(CBrush(c.res.ClothColour));
    const int oldMode = dc.SetBkMode(platform::TRANSPARENT);
    dc.Rectangle(area.left, area.top, area.right, area.bottom);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetBkMode(oldMode);

    for (const table::Rect* spot : {&g.LeftSpot, &g.CentreSpot, &g.RightSpot})
        if (g.SpotsLaidOut && Overlaps(*spot, area)) DrawSpot(c, *spot);
    // Balls are repainted in id order, so where two overlap the higher id ends up on top; the
    // current ball is skipped.
    for (int id = 0; id <= table::LastBall; ++id) {
        if (id == c.t.Shot.CurrentBall) continue;
        const table::Point p = c.t.Document.BallPos[id];
        // Only a real overlap: a sliver of 10 LU or less is left as it is.
        const int w = std::min(p.x + D + 30, area.right) - std::max(p.x, area.left);
        // Example: x = 1000 and D = 200 give area.right 1240; a ball at p.x 1230 overlaps by only
        // 10 and is not repainted.
        const int h = std::min(p.y + D + 30, area.bottom) - std::max(p.y, area.top);
        if (w > 10 && h > 10) DrawBall(c, p.x, p.y, id);
    }
    if (c.placementState == 1) DrawHeadLine(c, table::SpotInset(g));
}

} // namespace render
