// The aiming guide's geometry.
#include "table/guide_geometry.h"

#include "table/contacts.h"
#include "table/direction.h"
#include "table/motion.h"
#include "table/table_host.h"

#include <cmath>

namespace table {

namespace {

// The guide is computed silently: no cushion or contact sound, no drawing through the host.
class SilentHost final : public TableHost {
public:
    // Ticks and Delay return at once, and ScatterRandom and RemoveMatchingCards give fixed
    // answers, so computing the guide never waits on the host.
    uint32_t Ticks() override { return 0; }
    void Delay(int) override {}
    void PlayEffect(SoundEvent) override {}
    void DrawBall(int, int, int) override {}
    void EraseBall(int, int) override {}
    void DrawPocketedBall(int, int, int, int, int, int) override {}
    void ShowAbnormalPosition() override {}
    bool RemoveMatchingCards(int) override { return false; }
    void CheckGameEnd() override {}
    void RefreshHands() override {}
    int ScatterRandom() override { return 0; }
};

// More cushion steps than any table needs; a guard against a point that never settles.
constexpr int kMaxGuideSteps = 10000;

} // namespace

bool SecondLegHitsBall(TableState& t, Point g1, Point g2) {
    SilentHost host;
    const int r = t.Geometry.BallRadius;
    // CollisionCount is raised to 10, above FindContacts' bell limit, and stays there afterwards.
    t.Outcome.CollisionCount = 10;
    // FindContacts adds the radius both to PrevPos and to its x, y, so both centres are passed as
    // top-left corners.
    t.Shot.PrevPos = {g1.x - r, g1.y - r};
    const bool hit = FindContacts(t, host, g2.x - r, g2.y - r);
    // PrevPos is left holding G1 itself, the value ComputeGuide set.
    t.Shot.PrevPos = g1;
    return hit;
}

Point FirstCushionPoint(TableState& t, Point aim, Point from) {
    SilentHost host;
    const int D = t.Geometry.BallDiameter;
    // One diameter per step, doubled when |slope| is 15 or more, the case in which
    // AdvanceAlongSlope steps a full length along x.
    t.Shot.StepLength = D;
    t.Shot.HorizontalMove = false;
    const Direction d = DirectionFromPoints(t, aim.x, aim.y, from.x, from.y);
    t.Motion.WorkDirX = d.dirX;
    t.Motion.WorkDirY = d.dirY;
    float slope = d.slope;
    if (std::fabs(slope) >= 15.0f) t.Shot.StepLength = 2 * D;
    const Rect& cr = t.Geometry.CushionRect;
    Point p = from;
    for (int n = 0; n < kMaxGuideSteps; ++n) {
        const Point next = MoveWithCushions(t, host, p.x, p.y, slope);
        const bool same = next == p;
        p = next;
        // The walk stops on a cushion line or when a step no longer moves the point; otherwise
        // kMaxGuideSteps bounds it.
        if (same || p.x == cr.left || p.x == cr.right || p.y == cr.top || p.y == cr.bottom) break;
    }
    return p;
}

bool GuideHitsBall(TableState& t) {
    SilentHost host;
    const int r = t.Geometry.BallRadius;
    const Point g1 = t.Shot.PrevPos;
    t.Outcome.CollisionCount = 10;
    // The sweep runs from the cue ball, whose stored position is already a top-left corner, to G1,
    // which is read from PrevPos.
    t.Shot.PrevPos = t.Shot.CurrentBallPos;
    const bool hit = FindContacts(t, host, g1.x - r, g1.y - r);
    t.Shot.PrevPos = g1;
    return hit;
}

Point GuideRebound(const TableState& t, Point g1, Point m) {
    const Rect& cr = t.Geometry.CushionRect;
    const double a = g1.x, b = g1.y, c = m.x, d = m.y;
    const int spin = t.Shot.SideSpin;
    // f is the path's dx/dy between G1 and the mirror point, with 32767 for a nearly horizontal
    // path; with spin, h turns it as SpunSlope does.
    double f = std::fabs(b - d) < 1 ? 32767.0 : (a - c) / (b - d);
    double h = f;
    if (spin != 0) {
        const double angle =
            f != 0 ? std::atan(1 / f) - spin * double(t.Shot.SideSpinStep) : spin * double(t.Shot.SideSpinVertical);
        h = 1 / std::tan(angle);
    }
    // Bottom is checked first, then top, then right; any other G1 is taken as lying on the left
    // cushion.
    const bool bottom = b >= cr.bottom, top = !bottom && b <= cr.top;
    const bool right = !bottom && !top && a >= cr.right;
    if (bottom || top) {
        if (c == a && spin == 0) return {g1.x, bottom ? cr.bottom : cr.top};
        if (h * f < 0 && std::fabs(f) > 0.1 && spin != 0) h = f; // a spin that would send the ball back is ignored
        const int x1 = c > a ? cr.right : cr.left;
        const int y1 = std::fabs(h) > 0.01 ? int((x1 - a) / h + b) : g1.y;
        // Example: cushions at 0..100 by 0..50, G1 (40, 0) on the top and mirror (60, 30) give f =
        // h = 0.667; aiming at x1 = 100 gives y1 = 90, past the bottom, so the result is (73, 50)
        // on the opposite cushion.
        if (y1 >= cr.top - 1 && y1 <= cr.bottom + 1) return {x1, y1};
        const int y2 = top ? cr.bottom : cr.top;
        return {int((y2 - b) * h + a), y2};
    }
    if (d == b && spin == 0) return {right ? cr.right : cr.left, g1.y};
    // On a short cushion, spin that would turn the ball back is ignored while |f| < 25, as
    // MoveWithCushions does.
    if (h * f < 0 && std::fabs(f) < 25 && spin != 0) h = f;
    const int y1 = d > b ? cr.bottom : cr.top;
    const int x1 = int((y1 - b) * h + a);
    if (x1 >= cr.left - 1 && x1 <= cr.right + 1) return {x1, y1};
    const int x2 = right ? cr.left : cr.right;
    return {x2, std::fabs(h) > 0.01 ? int((x2 - a) / h + b) : g1.y};
}

GuideLines ComputeGuide(TableState& t) {
    GuideLines lines;
    const int r = t.Geometry.BallRadius;
    lines.centre = {t.Shot.CurrentBallPos.x + r, t.Shot.CurrentBallPos.y + r};
    // With CurrentBall at 0, the cue ball is neither swept against itself nor tested at
    // CueBallTrack.
    t.Shot.CurrentBall = 0;
    lines.first = FirstCushionPoint(t, t.Shot.AimPoint, lines.centre);
    // PrevPos carries G1 to GuideHitsBall and, afterwards, to GuideToErase.
    t.Shot.PrevPos = lines.first;
    if (GuideHitsBall(t)) {
        lines.ghostOnFirst = true;
        lines.contact = t.Motion.ContactPos;
        return lines;
    }
    // The rebound mirrors the cue ball's centre in the cushion that G1 lies on.
    const Rect& cr = t.Geometry.CushionRect;
    const Point C = lines.centre, g1 = lines.first;
    const bool onSide = g1.y > cr.top && g1.y < cr.bottom;
    // Example: centre (20, 30) and G1 (40, 0) on the top cushion give the mirror point (60, 30).
    const Point mirror = onSide ? Point{C.x, 2 * g1.y - C.y} : Point{2 * g1.x - C.x, C.y};
    lines.second = GuideRebound(t, g1, mirror);
    if (SecondLegHitsBall(t, g1, lines.second)) {
        lines.ghostOnSecond = true;
        lines.contact = t.Motion.ContactPos;
    }
    return lines;
}

// Rebuilds a guide from points already found instead of walking again; it needs PrevPos still at
// G1 and finds the ghost contact afresh.
GuideLines GuideToErase(TableState& t, Point first, Point second) {
    GuideLines lines;
    const int r = t.Geometry.BallRadius;
    lines.centre = {t.Shot.CurrentBallPos.x + r, t.Shot.CurrentBallPos.y + r};
    lines.first = first;
    lines.second = second;
    if (GuideHitsBall(t)) {
        lines.ghostOnFirst = true;
        lines.contact = t.Motion.ContactPos;
        return lines;
    }
    if (SecondLegHitsBall(t, t.Shot.PrevPos, second)) {
        lines.ghostOnSecond = true;
        lines.contact = t.Motion.ContactPos;
    }
    return lines;
}

} // namespace table
