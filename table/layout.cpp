// Ball size, table layout, pockets, spots, the rack and the cue ball's start.
#include "table/layout.h"
#include "table/units.h"

#include <algorithm>

namespace table {

// The clamped ball size in pixels comes from the client height less half of a strip scaled by the
// dialog base unit, plus one on frames under 10000 LU wide; e.g. height 600, unit 16: t = 41, n =
// (600 - 20 - 96) / 20 = 24, 25 on a narrow frame, so d = 250.
void SelectBallSize(TableGeometry& g, int clientHeight, int dialogBaseUnitY) {
    const int t = std::max(40, dialogBaseUnitY * 18 / 8 + 5);
    int n = (clientHeight - t / 2 - 96) / 20;
    if (g.FrameWidth < 10000) n += 1;
    n = std::clamp(n, 15, 30);
    const int d = ToLu(n); // n pixels

    // Snapped in this order; 290 and 300 stay as they are.
    struct Snap {
        int from, to, diameter;
    };
    // Since n is clamped to 15..30, d is a multiple of 10 from 150 to 300 and some range always
    // matches; the first match wins, e.g. 160 and 180 snap to 170, 230 to 250.
    static constexpr Snap kSnaps[] = {
        {260, 280, 280}, {220, 250, 250}, {190, 210, 210}, {160, 180, 170}, {150, 150, 150}, {290, 300, 0},
    };
    g.BallDiameter = d;
    for (const Snap& s : kSnaps) {
        if (d >= s.from && d <= s.to) {
            if (s.diameter != 0) g.BallDiameter = s.diameter;
            g.DisplayScale = BallScale(g.BallDiameter);
            break;
        }
    }
    // Every snapped diameter is a multiple of 10, so the radius is exact.
    g.BallRadius = g.BallDiameter / 2;
}

// Any diameter not listed, snapped or not, gets 1.6.
float BallScale(int ballDiameter) {
    switch (ballDiameter) {
    case 150: return 1.1f;
    case 170: return 1.2f;
    case 210: return 1.3f;
    case 250: return 1.5f;
    default: return 1.6f; // 280, 290, 300
    }
}

// RailWidth is 1.5 diameters, so for d = 150 the inset is 225 / 2 - 25 = 87, and for d = 250 it is
// 375 / 2 - 50 = 137.
int SpotInset(const TableGeometry& g) { return g.BallDiameter <= 160 ? g.RailWidth / 2 - 25 : g.RailWidth / 2 - 50; }

HeadLine HeadLineOf(const TableGeometry& g) {
    // Two eighths into the rack area, widened by the inset on both sides.
    const int a = SpotInset(g);
    const Rect& ra = g.RackArea;
    return {ra.left + ((ra.right + 2 * a - ra.left) / 8) * 2 - a - g.BallRadius / 2, ra.top - a / 2 - 20,
            ra.bottom + a / 2};
}

// Everything is in LU: the rail is 1.5 diameters, and the cushion rectangle sits in from the rail
// by a radius plus a fifth of a diameter so that it bounds ball centres; for d = 250 that inset is
// 375 + 125 + 50 = 550, with a further diameter and 20 taken off the bottom.
void LayOutTable(TableGeometry& g, int clientWidth, int clientHeight) {
    const int d = g.BallDiameter;
    const int r = g.BallRadius;
    const int w = ToLu(clientWidth);
    const int h = ToLu(clientHeight);
    const int c = static_cast<int>(static_cast<float>(d) * 1.5f);
    g.TableRect = {0, CardStripHeight, w, h};
    g.RailWidth = c;
    g.CushionRect = {c + r + d / 5, CardStripHeight + c + r + d / 5, w - c - r - d / 5, h - c - r - d - d / 5 - 20};
    g.RackArea = {c - 30, CardStripHeight + c - 30, w - c + 30, h - d - c + 10};
}

// Reads RailWidth, so LayOutTable must run first; corner pockets reach k outside the rail corner
// and gg inside it, and middle pockets are 2f squares on the rail's middle, pushed outward by e.
// For d = 250: f = 150, gg = 187, k = 113, e = 50.
void LayOutPockets(TableGeometry& g, int clientWidth, int clientHeight) {
    const int d = g.BallDiameter;
    const int a = static_cast<int>(static_cast<float>(g.RailWidth) * 0.8f);
    const Rect rail = {a - 30, CardStripHeight + a - 30, ToLu(clientWidth) - a + 30, ToLu(clientHeight) - d - a + 10};
    const int f = static_cast<int>(static_cast<float>(d) * 0.6f);
    const int gg = f + f / 4;
    const int k = f - f / 4;
    const int e = 2 * (f / 6);
    const int mid = (rail.left + rail.right) / 2;
    // Slot 0 is unused and kept empty.
    g.PocketRect[0] = {};
    g.PocketRect[1] = {rail.left - k, rail.top - k, rail.left + gg, rail.top + gg};
    g.PocketRect[2] = {rail.left - k, rail.bottom - gg, rail.left + gg, rail.bottom + k};
    g.PocketRect[3] = {rail.right - gg, rail.bottom - gg, rail.right + k, rail.bottom + k};
    g.PocketRect[4] = {rail.right - gg, rail.top - k, rail.right + k, rail.top + gg};
    g.PocketRect[5] = {mid - f, rail.top - f - e, mid + f, rail.top + f - e};
    g.PocketRect[6] = {mid - f, rail.bottom + e - f, mid + f, rail.bottom + f + e};
}

// Each spot is an r-sized square; the centre spot sits four eighths across and half way down the
// inset-widened rack area, and the other two sit two eighths to either side.
void LayOutSpots(TableGeometry& g) {
    const Rect& ra = g.RackArea;
    const int r = g.BallRadius;
    const int a = SpotInset(g);
    const int q8 = (ra.right - ra.left + 2 * a) / 8;
    const int q4 = (ra.bottom - ra.top + 2 * a) / 4;
    const int top = ra.top + 2 * q4 - 20 - a - r / 2;
    const int left = ra.left + 4 * q8 - 20 - a - r / 2;
    g.CentreSpot = {left, top, left + r, top + r};
    g.LeftSpot = {left - 2 * q8, top, left - 2 * q8 + r, top + r};
    g.RightSpot = {left + 2 * q8, top, left + 2 * q8 + r, top + r};
    g.SpotsLaidOut = true;
}

// Columns are a diameter plus 10 apart and rows half that, starting three quarters across the rack
// area; the offsets give columns of 1, 2, 3, 4 and 5 balls, e.g. ball 2 lands at x0 + 4s, y0 + 2s.
void PlaceRack(const TableGeometry& g, Point* ballPos) {
    const Rect& ra = g.RackArea;
    const int r = g.BallRadius;
    const int s = g.BallDiameter + 10;
    const int h = s / 2;
    const int b = g.RailWidth / 2 - 50;
    const int x0 = static_cast<int>(static_cast<float>(ra.right - ra.left + 2 * b) * 0.75f +
                                    static_cast<float>(ra.left - b - 20) - static_cast<float>(r));
    const int y0 = ra.top + ((ra.bottom - ra.top + 2 * b) / 4) * 2 - r / 2 - b - 20;

    // The triangle points to the left end of the table; ball 1 is the apex.
    static constexpr int kOffsets[LastBall + 1][2] = {
        {0, 0},                                    // cue ball: not racked
        {0, 0},  {4, 4}, {4, -4}, {4, 2}, {4, 0},  // 1..5 (dy in half spacings)
        {4, -2}, {1, 1}, {1, -1}, {3, 3}, {3, -3}, // 6..10
        {2, 2},  {2, 0}, {2, -2}, {3, 1}, {3, -1}, // 11..15
    };
    // Slot 0 is skipped, so the cue ball's position is left unchanged.
    for (int ball = 1; ball <= LastBall; ++ball)
        ballPos[ball] = {x0 + kOffsets[ball][0] * s, y0 + kOffsets[ball][1] * h};
}

// Subtracting the radius from the top-left x puts the ball's centre on a quarter of the frame
// width.
Point CueBallStart(const TableGeometry& g) {
    return {g.FrameWidth / 4 - g.BallRadius, (g.FrameHeight - 4000) / 2 + 1600};
}

} // namespace table
