// The aiming guide.
#include "render/guide.h"
#include "render/cue.h"

namespace render {

namespace {

void Ghost(platform::CDC& dc, const table::TableGeometry& g, table::Point p) {
    const int D = g.BallDiameter, r = g.BallRadius;
    dc.LineTo(p.x + r, p.y + r);
    dc.Ellipse(p.x, p.y, p.x + D, p.y + D);
}

struct GuideDrawing {
    platform::CDC& dc;
    int oldRop;
    platform::CPen oldPen;
    platform::CBrush oldBrush;
    explicit GuideDrawing(platform::CDC& d)
        : dc(d), oldRop(d.SetROP2(platform::R2_XORPEN)),
          oldPen(d.SelectObject(platform::CPen(platform::PS_SOLID, 5, platform::PALETTERGB(255, 255, 255)))),
          oldBrush(d.SelectObject(platform::CBrush::Null())) {}
    ~GuideDrawing() {
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        dc.SetROP2(oldRop);
    }
};

// The guide's lines from the cue ball's centre, ending at a ghost ball where a leg meets a ball.
void DrawLines(Canvas& c, const table::GuideLines& lines) {
    GuideDrawing pen(c.dc);
    c.dc.MoveTo(lines.centre.x, lines.centre.y);
    if (lines.ghostOnFirst) {
        Ghost(c.dc, c.t.Geometry, lines.contact);
        return;
    }
    c.dc.LineTo(lines.first.x, lines.first.y);
    if (lines.ghostOnSecond)
        Ghost(c.dc, c.t.Geometry, lines.contact);
    else
        c.dc.LineTo(lines.second.x, lines.second.y);
}

} // namespace

void DrawGuide(Canvas& c, const table::GuideLines& lines) {
    DrawLines(c, lines);
    // The eraser finds the legs again; a guide stopped by a ball at once leaves them as they were.
    if (!lines.ghostOnFirst) {
        c.marks.GuideFirst = lines.first;
        c.marks.GuideSecond = lines.second;
    }
}

void EraseCueAndGuide(Canvas& c, const table::GuideLines& lines) {
    DrawCue(c, c.t.Shot.AimPoint, c.t.Shot.CurrentBallPos);
    DrawLines(c, lines);
}

} // namespace render
