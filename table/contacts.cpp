// Contacts between balls: the pixel sweep, the rule-based response and the break's scatter.
#include "table/contacts.h"
#include "table/sound_events.h"
#include "table/units.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "table/direction.h"
#include "table/float_math.h"

namespace table {

namespace {

// Ball positions are kept as top-left corners; adding the radius gives the centre, so (100, 40)
// with r = 5 becomes (105, 45).
Point Centre(Point p, int r) { return {p.x + r, p.y + r}; }

// +BallDiameter when the slope leads away from `from` (the larger squared distance), else minus.
int DirYAway(float s, int dx, int dy, int d) {
    const float plus = static_cast<float>(dx) + s;
    const float minus = static_cast<float>(dx) - s;
    const int64_t below = static_cast<int64_t>(dy) + 1;
    const int64_t above = static_cast<int64_t>(dy) - 1;
    // Each score is close to a squared distance, with the x factor truncated once; equal scores
    // give +d. Example: s = 1, dx = 3, dy = 0 gives plus = 4, so 16 + 1 = 17, and minus = 2, so 4
    // + 1 = 5; the answer is +d.
    const int ePlus = Trunc(plus * static_cast<float>(Trunc(plus)) + static_cast<float>(below * below));
    const int eMinus = Trunc(minus * static_cast<float>(Trunc(minus)) + static_cast<float>(above * above));
    return ePlus >= eMinus ? d : -d;
}

// The striker glances off the last struck ball, turned by side spin and mirrored by the cushion
// that ball lies on.
void Deflect(TableState& t, int s, int k, float slopeK, float a, float l, Point origin) {
    MotionRecords& m = t.Motion;
    const int d = t.Geometry.BallDiameter;
    const int r = t.Geometry.BallRadius;
    const Rect& cr = t.Geometry.CushionRect;
    const Point c = m.ContactPos;
    const int dx = c.x - origin.x;
    const int dy = c.y - origin.y;
    // Only a glancing contact, where the struck line's angle a differs from the approach angle l
    // by at least this much, reflects the striker's slope; a nearly head-on hit keeps its slope
    // until spin and cushions act.
    if (std::fabs(a - l) >= 0.125663704f) {
        const float u = 2.0f * SlopeToAngle(m.BallSlope[s]) - SlopeToAngle(slopeK);
        // u is the striker's angle reflected in the struck line; a near-zero u would make the
        // tangent vanish, so the near-vertical slope 10000 is taken instead, and dirY is then
        // chosen to lead away from origin.
        m.BallSlope[s] = std::fabs(u) < 0.005f ? 10000.0f : -1.0f / Tan(u);
        m.Motion[s].dirY = DirYAway(m.BallSlope[s], dx, dy, d);
    }
    // Spin turns the slope by SideSpin multiples of SideSpinStep after any reflection, and dirY is
    // chosen again for the turned slope.
    if (t.Shot.SideSpin != 0) {
        m.BallSlope[s] = RotateSlope(m.BallSlope[s], static_cast<float>(t.Shot.SideSpin) * t.Shot.SideSpinStep);
        m.Motion[s].dirY = DirYAway(m.BallSlope[s], dx, dy, d);
    }
    // The struck ball's centre is tested against the cushion lines; in a corner both mirrors
    // apply, which negates the slope twice and reverses both directions.
    const Point kc = Centre(t.Document.BallPos[k], r);
    if (kc.x == cr.left || kc.x == cr.right) {
        m.BallSlope[s] = -m.BallSlope[s];
        m.Motion[s].dirX = -m.Motion[s].dirX;
    }
    if (kc.y == cr.top || kc.y == cr.bottom) {
        m.BallSlope[s] = -m.BallSlope[s];
        m.Motion[s].dirY = -m.Motion[s].dirY;
    }
}

// The striker comes back along the struck ball's line, turned by side spin.
void Draw(TableState& t, int s, int k, float slopeK) {
    MotionRecords& m = t.Motion;
    const int d = t.Geometry.BallDiameter;
    // Without side spin the striker runs straight back along the struck line: WorkDirX and
    // WorkDirY hold the direction ResolveContact last computed towards that ball.
    if (t.Shot.SideSpin == 0) {
        m.Motion[s].dirX = -m.WorkDirX;
        m.Motion[s].dirY = -m.WorkDirY;
        m.BallSlope[s] = slopeK;
        return;
    }
    const float spin = static_cast<float>(t.Shot.SideSpin);
    // A horizontal move takes its slope from the vertical spin angle and clears the flag; its
    // direction signs stay as they were.
    if (t.Shot.HorizontalMove) {
        t.Shot.HorizontalMove = false;
        m.BallSlope[s] = 1.0f / Tan(spin * t.Shot.SideSpinVertical);
        return;
    }
    // Otherwise the struck line's angle is turned by the spin and the slope is taken again; dirY
    // is chosen to lead away from the struck ball's top-left position.
    const float slope = 1.0f / Tan(Atan(1.0f / slopeK) - spin * t.Shot.SideSpinStep);
    m.BallSlope[s] = slope;
    m.Motion[s].dirX = -m.WorkDirX;
    const Point kp = t.Document.BallPos[k];
    m.Motion[s].dirY = DirYAway(slope, m.ContactPos.x - kp.x, m.ContactPos.y - kp.y, d);
}

} // namespace

// Walks from s towards e one pixel at a time with a line-drawing accumulator, and stops at the
// first pixel whose offset to target falls within contact range.
bool SweepTest(TableState& t, Point s, Point e, Point target) {
    const int d = t.Geometry.BallDiameter;
    const int r = t.Geometry.BallRadius;
    // The sweep runs on the pixel grid.
    const int dx = ToPixels(e.x - s.x);
    const int dy = ToPixels(e.y - s.y);
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    // n is the length along the major axis; a zero-length sweep runs one iteration, never moves
    // and returns false.
    const int n = std::max(adx, ady);
    const int g = ToPixels(d);
    const int r2 = (d + 20) * (d + 20) / 100;
    const int tx = ToPixels(target.x);
    const int ty = ToPixels(target.y);

    int x = ToPixels(s.x), y = ToPixels(s.y);
    int accX = 0, accY = 0;
    // n + 1 iterations give n steps along the major axis: the first iteration only fills the
    // accumulator to exactly n, which is not more than n, so it does not step.
    for (int it = 0; it <= n; ++it) {
        const int px = x, py = y;
        accX += adx;
        accY += ady;
        if (accX > n) {
            accX -= n;
            if (dx != 0) x += dx > 0 ? 1 : -1;
        }
        if (accY > n) {
            accY -= n;
            if (dy != 0) y += dy > 0 ? 1 : -1;
        }
        // The start pixel, and any iteration in which neither axis stepped, is never tested.
        if (x == px && y == py) continue;
        const int ox = tx - x;
        const int oy = ty - y;
        // The box test against one diameter in pixels rejects distant balls before the
        // squared-distance comparison with r2.
        if (std::abs(ox) <= g && std::abs(oy) <= g && ox * ox + oy * oy <= r2) {
            t.Outcome.NoContactYet = false;
            // The contact is the pixel before the overlap, turned back into a top-left position,
            // so the ball stops just short of the target.
            t.Motion.ContactPos = {ToLu(px) - r, ToLu(py) - r};
            return true;
        }
    }
    return false;
}

bool FindContacts(TableState& t, TableHost& host, int x, int y) {
    MotionRecords& m = t.Motion;
    const int r = t.Geometry.BallRadius;
    const int current = t.Shot.CurrentBall;
    const Point start = Centre(t.Shot.PrevPos, r);
    Point end = {x + r, y + r};
    // HitList is rebuilt on each call; ContactPos keeps whatever the last successful sweep wrote.
    m.HitList.Clear();
    for (int j = 1; j <= LastBall; ++j) {
        // The moving ball and balls marked OffTable are never tested.
        if (j == current || t.Document.BallPos[j].x == OffTable) continue;
        if (SweepTest(t, start, end, Centre(t.Document.BallPos[j], r))) {
            // The bell sounds only for the first few collisions of a shot; a caller that sets
            // CollisionCount to 5 or more gets no bell.
            if (t.Outcome.CollisionCount < 5) host.PlayEffect(IDSOUND_BELL);
            m.HitList.Append(j);
            // Later balls are tested against the path up to this contact.
            end = Centre(m.ContactPos, r);
        }
    }
    // Ball 0 is tested at CueBallTrack, not at BallPos[0], and only when another ball is moving; a
    // hit here does not shorten the path.
    if (current != 0 && t.Document.BallPos[0].x != OffTable) {
        if (SweepTest(t, start, end, Centre(t.Shot.CueBallTrack, r))) {
            if (t.Outcome.CollisionCount < 5) host.PlayEffect(IDSOUND_BELL);
            m.HitList.Append(0);
        }
    }
    return m.HitList.count > 0;
}

void ResolveContact(TableState& t, TableHost& host) {
    MotionRecords& m = t.Motion;
    ShotState& shot = t.Shot;
    const Rect& cr = t.Geometry.CushionRect;
    const int r = t.Geometry.BallRadius;
    const int s = shot.StrikerBall;
    const Point origin = shot.PrevPos;

    // Touching two balls in one step puts the striker back where the step began.
    if (m.HitList.count > 1) m.ContactPos = origin;
    // The pixel walk can leave a contact centre up to 9 LU past the top or left cushion line;
    // a ball never rests outside the cushions.
    Point centre = Centre(m.ContactPos, r);
    // Example: with cr.left = 30 and a centre at x = 24, the centre moves to 30 and the stored
    // corner to 30 - r.
    if (centre.x < cr.left) centre.x = cr.left;
    if (centre.x > cr.right) centre.x = cr.right;
    if (centre.y < cr.top) centre.y = cr.top;
    if (centre.y > cr.bottom) centre.y = cr.bottom;
    m.ContactPos = {centre.x - r, centre.y - r};
    const Point c = m.ContactPos;
    t.Document.BallPos[s] = c;
    // The track follows the cue ball's resting place, because FindContacts tests ball 0 at
    // CueBallTrack.
    if (s == 0) shot.CueBallTrack = c;

    const Point p = m.ShotStartPos[s];
    // l is the striker's path slope, dx/dy from its shot start to the contact; a horizontal path
    // gets 10000.
    float l = p.y == c.y ? 10000.0f : static_cast<float>(p.x - c.x) / static_cast<float>(p.y - c.y);
    float a = 0.0f;
    float slopeK = 0.0f;
    int last = s;
    for (int i = 1; i <= m.HitList.count; ++i) {
        const int k = m.HitList.balls[i - 1];
        last = k;
        t.Outcome.CollisionCount += 1;
        // Each struck ball becomes CurrentBall in turn, so after the loop CurrentBall names the
        // last one.
        shot.CurrentBall = k;
        const Point kp = t.Document.BallPos[k];
        const Direction dir = DirectionFromPoints(t, c.x, c.y, kp.x, kp.y);
        // A zero slope becomes 0.01, so that Draw's 1/slopeK stays finite.
        slopeK = dir.slope == 0.0f ? 0.01f : dir.slope;
        m.WorkDirX = dir.dirX;
        m.WorkDirY = dir.dirY;
        // Both angles come from the first struck ball only; later hits leave a and l unchanged.
        if (i == 1) {
            a = SlopeToAngle(slopeK);
            l = SlopeToAngle(l);
        }
        BallMotion& km = m.Motion[k];
        km.dirX = dir.dirX;
        km.dirY = dir.dirY;
        m.BallSlope[k] = slopeK;
        // Each struck ball is ordered after the striker and one later than the previous hit: with
        // a striker order of 4, the first gets 15 and the second 16.
        km.order = m.Motion[s].order + i + 10;
        km.stepCount = 0;
        km.creep = 0;
        // A fixed share of the striker's speed.
        const int v = static_cast<int>(static_cast<float>(m.Motion[s].steps) * 0.65f);
        // Example: striker steps of 20 give 13; 8 give 5, so 7 is taken; 3 give 1, so the floor of
        // 6 applies.
        km.steps = v > 6 ? v : std::max(m.Motion[s].steps - 1, 6);
        // A pending positive kick is dropped; a negative kick, such as the one BreakScatter sets,
        // is kept.
        if (km.kick > 0) km.kick = 0;
        // A cue ball that has already hit a cushion in this step stops dead when it strikes a
        // ball.
        if (s == 0 && shot.CushionHit) {
            m.Motion[0].order = 0;
            m.Motion[0].steps = 0;
        }
    }

    BallMotion& sm = m.Motion[s];
    const int v = m.Motion[last].steps;
    // The striker keeps 80% of the last struck ball's speed, or one step less when that speed is
    // 10 or below: 13 gives 10, and 6 gives 5.
    sm.steps = v > 10 ? static_cast<int>(static_cast<float>(v) * 0.8f) : v - 1;

    // scatter is worked out on each contact, but only a break uses it, and it never falls below 3.
    int scatter = shot.BreakShot ? static_cast<int>(static_cast<float>(sm.steps) * 0.8f)
                                 : static_cast<int>(static_cast<float>(sm.steps) * 0.5f);
    if (scatter < 3) scatter = 3;
    if (shot.BreakShot) {
        BreakScatter(t, host, scatter);
        // Clearing the flag keeps the scatter to the first contact of the break.
        shot.BreakShot = false;
    }

    // SpinKind 1 glances, 2 stops the striker on a nearly straight hit and otherwise glances, and
    // 3 draws back.
    switch (shot.SpinKind) {
    case 1: Deflect(t, s, last, slopeK, a, l, origin); break;
    case 2:
        if (std::fabs(std::fabs(a) - std::fabs(l)) < 0.15707963f) {
            // Nearly straight: the cue ball dies and its speed goes to the struck ball.
            sm.order = 0;
            // The struck ball's speed comes from the striker's already reduced steps, so 10 gives
            // 7.
            m.Motion[last].steps = static_cast<int>(static_cast<float>(sm.steps) * 0.7f);
            sm.steps = 0;
        } else {
            Deflect(t, s, last, slopeK, a, l, origin);
        }
        break;
    case 3: Draw(t, s, last, slopeK); break;
    default: break; // no spin: the striker keeps its own course
    }

    host.DrawBall(c.x, c.y, s);
    // Later contacts in the same shot fall back to the glancing response.
    shot.SpinKind = 1;
}

void BreakScatter(TableState& t, TableHost& host, int steps) {
    MotionRecords& m = t.Motion;
    const int d = t.Geometry.BallDiameter;
    const int s = t.Shot.StrikerBall;
    int st = steps;
    // st is capped at 50 and set to 3 when it is 5 or less, so 4 and 5 become 3 while 6 to 50 stay
    // as they are.
    if (st > 50)
        st = 50;
    else if (st <= 5)
        st = 3;
    const int strikerSteps = m.Motion[s].steps;
    const int strikerOrder = m.Motion[s].order;
    // fast allows up to three times st, but never more than the striker's own steps.
    const int fast = std::min(strikerSteps, 3 * st);

    for (int i = 1; i <= LastBall; ++i) {
        // The host's value, through Sin, sets each ball's slope; a near-zero result becomes 1, and
        // its sign sg chooses between the mirrored directions below.
        float slope = Sin(static_cast<float>(host.ScatterRandom()));
        if (std::fabs(slope) < 0.01f) slope = 1.0f;
        m.BallSlope[i] = slope;
        const int sg = slope > 0.0f ? 1 : -1;
        BallMotion& bm = m.Motion[i];
        bm.steps = st;
        // In the variant, order is added to rather than replaced: the striker's order plus a
        // per-ball offset goes on top of what the ball already held.
        if (t.ScatterVariant) {
            switch (i) {
            case 1:
                bm.steps = fast;
                bm.dirX = sg * d;
                bm.dirY = -d;
                bm.order += strikerOrder + i + 600;
                break;
            case 2:
            case 3:
            case 4:
            case 5:
                bm.dirX = d;
                bm.dirY = sg * d;
                bm.order += strikerOrder + i + 300;
                break;
            case 6:
                bm.steps = fast;
                bm.dirX = d;
                bm.dirY = sg * d;
                bm.order += strikerOrder + i + 300;
                break;
            case 7:
                bm.steps = fast;
                bm.dirX = sg * d;
                bm.dirY = d;
                bm.order += strikerOrder + i + 250;
                break;
            case 8:
                bm.steps = fast;
                bm.dirX = -sg * d;
                bm.dirY = -d;
                bm.order += strikerOrder + i + 200;
                break;
            case 9:
            case 11:
                bm.dirX = sg * d;
                bm.dirY = d;
                bm.order += strikerOrder + i + 250;
                break;
            case 10:
            case 13:
                bm.dirX = -sg * d;
                bm.dirY = -d;
                bm.order += strikerOrder + i + 200;
                break;
            default: // 12, 14, 15: an order at or below zero keeps them still until struck
                bm.dirX = d;
                bm.dirY = sg * d;
                bm.order += strikerOrder - i;
                break;
            }
        } else {
            // Otherwise balls 2, 3 and 5 get up to twice st, every ball shares dirX = d with a
            // dirY sign of sg, and order is left unchanged.
            if (i == 2 || i == 3 || i == 5) bm.steps = std::min(strikerSteps, 2 * st);
            bm.dirX = d;
            bm.dirY = sg * d;
        }
        // A kick of -10 survives ResolveContact, which clears only positive kicks.
        bm.kick = -10;
        bm.stepCount = 0;
        bm.creep = 0;
    }
}

} // namespace table
