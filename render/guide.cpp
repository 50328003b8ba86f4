// The aiming guide.
#include "render/guide.h"
#include "render/cue.h"

namespace render {

namespace {

void Ghost(platform::CDC& dc, const table::TableGeometry& g, table::Point p)
{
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
          oldBrush(d.SelectObject(platform::CBrush::Null()))
    {
    }
    ~GuideDrawing()
    {
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        dc.SetROP2(oldRop);
    }
};

} // namespace

void DrawGuide(Canvas& c, const table::GuideLines& lines)
{
    GuideDrawing pen(c.dc);
    c.dc.MoveTo(lines.centre.x, lines.centre.y);
    if (lines.ghostOnFirst) {
        Ghost(c.dc, c.t.Geometry, lines.contact);
        return;
    }
    c.dc.LineTo(lines.first.x, lines.first.y);
    c.marks.GuideFirst = lines.first;
    c.marks.GuideSecond = lines.second;
    if (lines.ghostOnSecond)
        Ghost(c.dc, c.t.Geometry, lines.contact);
    else
        c.dc.LineTo(lines.second.x, lines.second.y);
}

void EraseCueAndGuide(Canvas& c, const table::GuideLines& lines)
{
    DrawCue(c, c.t.Shot.AimPoint, c.t.Shot.CurrentBallPos);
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

} // namespace render
