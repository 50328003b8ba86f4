// The computer's geometry: direction angles, lines, pocket aim points and the path test.
#include "computer/shot_geometry.h"

#include "table/contacts.h"
#include "table/float_math.h"

namespace computer {

namespace {

// Pocket nudge limits: degrees times 3.14/180.
constexpr float k20 = 0.348889f;
// The name gives the degrees the constant stands for: 70 * 3.14 / 180 = 1.221111.
constexpr float k70 = 1.221111f;
constexpr float k160 = 2.791111f;
constexpr float k165 = 2.878333f;
constexpr float k200 = 3.488889f;
constexpr float k250 = 4.361111f;
constexpr float k290 = 5.058889f;
constexpr float k340 = 5.931111f;

} // namespace

// Radians, counter-clockwise as seen on screen (y grows downwards), in (0, 6.28]: b above a gives
// 1.57, b left gives 3.14, b straight right gives 6.28 rather than 0, and a == b gives 1.57.
float DirectionAngle(table::Point a, table::Point b) {
    if (b.x == a.x) return b.y <= a.y ? 1.57f : 3.14f + 1.57f;
    const float s = static_cast<float>(b.y - a.y) / static_cast<float>(b.x - a.x);
    // Rightwards and upwards the slope is negative, so negating its arctangent lands in the first
    // quadrant.
    if (b.x > a.x) return b.y < a.y ? -table::Atan(s) : 6.28f - table::Atan(s);
    return 3.14f - table::Atan(s);
}

// A horizontal line has no answer for any y, even its own; a vertical one gives a.x everywhere.
// Example: a (0,0), b (10,20), y 5 gives 5 / 2 = 2.5, truncated to 2.
LineValue LineXAtY(table::Point a, table::Point b, int y) {
    if (a.x == b.x) return {true, a.x};
    if (a.y == b.y) return {false, 0};
    const float slope = static_cast<float>(b.y - a.y) / static_cast<float>(b.x - a.x);
    return {true, table::Trunc(static_cast<float>(y - a.y) / slope + static_cast<float>(a.x))};
}

LineValue LineYAtX(table::Point a, table::Point b, int x) {
    if (a.x == b.x) return {false, 0};
    if (a.y == b.y) return {true, a.y};
    const float slope = static_cast<float>(b.y - a.y) / static_cast<float>(b.x - a.x);
    return {true, table::Trunc(slope * static_cast<float>(x - a.x) + static_cast<float>(a.y))};
}

// The base is one radius outside the pocket's rectangle on the table side. It is then nudged
// toward the pocket's middle by a third (a half for side pockets) of the radius when the target
// lies steeply to one side. Any pocket outside 1..5 is handled as 6.
table::Point PocketAimPoint(const table::TableGeometry& g, int pocket, table::Point t) {
    const table::Rect& p = g.PocketRect[pocket];
    const int r = g.BallRadius;
    const int third = r / 3, half = r / 2;
    table::Point base;
    switch (pocket) {
    case 1: base = {p.right + r, p.bottom + r}; break;
    case 2: base = {p.right + r, p.top - r}; break;
    case 3: base = {p.left - r, p.top - r}; break;
    case 4: base = {p.left - r, p.bottom + r}; break;
    case 5: base = {(p.left + p.right) / 2, p.bottom + r}; break;
    default: base = {(p.left + p.right) / 2, p.top - r}; break;
    }
    const float a = DirectionAngle(base, t);
    table::Point aim = base;
    switch (pocket) {
    case 1:
        if (a > k340) aim.y -= third;
        if (a < k290) aim.x -= third;
        break;
    case 2:
        if (a > k70) aim.x -= third;
        if (a < k20) aim.y += third;
        break;
    case 3: // this corner's limits sit at 165 and 160 degrees
        if (a > k165) aim.y += third;
        if (a < k160) aim.x += third;
        break;
    case 4:
        if (a > k250) aim.x += third;
        if (a < k200) aim.y -= third;
        break;
    case 5:
        // Nudged whenever the direction falls outside 200..340 degrees.
        if (a > k340 || a < k200) aim.y -= half;
        break;
    default:
        if (a > k160 || a < k20) aim.y += half;
        break;
    }
    return aim;
}

// Only balls 1..LastBall are tested, so the cue ball never blocks; centres are the stored top-left
// corners plus the radius.
bool PathBlocked(table::TableState& t, table::Point a, table::Point b, int skip) {
    const int r = t.Geometry.BallRadius;
    for (int id = 1; id <= table::LastBall; ++id) {
        if (id == skip) continue;
        const table::Point p = t.Document.BallPos[id];
        if (p.x == table::OffTable) continue;
        if (table::SweepTest(t, a, b, {p.x + r, p.y + r})) return true;
    }
    return false;
}

} // namespace computer
