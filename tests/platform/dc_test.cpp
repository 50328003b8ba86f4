// The device context: mapping, pixel rules, exclusive-or round trips, fills, brushes and text.
#include "platform/dc.h"
#include "platform/fonts.h"
#include "platform/raster_ops.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform;

// The game's mapping: 10 logical units per pixel.
void PrepareTenToOne(CDC& dc, const Surface& surface) {
    // A window ten times the viewport along each axis gives 10 logical units per pixel; for
    // example, the 64 x 48 surface gets a 640 x 480 window.
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(surface.Rect().width() * 10, surface.Rect().height() * 10);
    dc.SetViewportExt(surface.Rect().width(), surface.Rect().height());
}

// The device box of every pixel that differs from `background`.
QRect ChangedBox(const QImage& image, QRgb background) {
    // Alpha is masked off on both sides so only colour counts. An unchanged image leaves the box
    // as a default, empty QRect.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}

// A busy picture, so that an exclusive-or figure has something to change and restore.
void FillNoise(QImage& image) {
    // The fixed seed makes the noise the same on every run. Each step of the linear congruential
    // generator gives 24 bits of colour from state >> 8, and alpha is forced opaque.
    uint32_t state = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
}

class DcTest : public ::testing::Test {
protected:
    // surface is declared before dc, so it is constructed first and the device context can be
    // attached to it.
    DcTest() : surface(QSize(64, 48), qRgb(255, 255, 255)), dc(surface) { PrepareTenToOne(dc, surface); }
    QRgb Pixel(int x, int y) const { return surface.Image().pixel(x, y) & 0xFFFFFF; }
    Surface surface;
    CDC dc;
};

TEST(Mapping, TenLogicalUnitsPerPixelTruncatingTowardZero) {
    Surface surface(QSize(180, 105));
    CDC dc(surface);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(18000, 10500);
    dc.SetViewportExt(1800, 1050);
    struct Case {
        int lu;
        int pixel;
    };
    // 18000 units over 1800 pixels is 10 to 1. Results truncate toward zero, so -5 and -9 land on
    // pixel 0 and -15 on -1, where flooring would give -2.
    const Case cases[] = {{0, 0},  {9, 0},  {10, 1},   {19, 1},   {20, 2},   {17995, 1799},
                          {-5, 0}, {-9, 0}, {-10, -1}, {-15, -1}, {-20, -2}, {-31, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(dc.LPtoDP(Point{c.lu, c.lu}), QPoint(c.pixel, c.pixel)) << c.lu;
    }
    // The reverse mapping multiplies by 10, so pixel 37 is unit 370.
    EXPECT_EQ(dc.DPtoLP(QPoint(37, 4)), (Point{370, 40}));
    EXPECT_EQ(dc.DPtoLP(QPoint(-3, 0)), (Point{-30, 0}));
}

TEST(Mapping, IsotropicTakesTheSmallerScale) {
    Surface surface(QSize(10, 10));
    CDC dc(surface);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    // The two scales are 100/1000 and 50/1000. Isotropic mapping uses the smaller one on both
    // axes, so 200 units become 10 pixels in each direction.
    dc.SetViewportExt(100, 50);
    EXPECT_EQ(dc.LPtoDP(Point{200, 200}), QPoint(10, 10));
    // MM_TEXT maps one unit to one pixel, and switching back must restore the extents set before.
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.LPtoDP(Point{200, 200}), QPoint(200, 200));
    dc.SetMapMode(MM_ISOTROPIC);
    EXPECT_EQ(dc.LPtoDP(Point{200, 200}), QPoint(10, 10)) << "the scale comes back";
}

TEST_F(DcTest, FiguresLeaveOutTheirRightAndBottomEdge) {
    struct Case {
        const char* name;
        std::function<void(CDC&)> draw;
        QRect box;
    };
    // Boxes are in pixels. The rectangle 10..60 by 20..70 covers pixels 1..5 by 2..6, leaving out
    // column 6 and row 7. Without a pen, the fill alone loses one pixel more on the right and
    // bottom. A 2-pixel pen reaches one pixel out, to 9, on the left and top. A polygon outline
    // reaches every corner. Lines leave out their last point whichever way they run, so a line
    // from 100 to 10 covers pixels 10 down to 2.
    const std::vector<Case> cases = {
        {"rectangle", [](CDC& d) { d.Rectangle(10, 20, 60, 70); }, QRect(QPoint(1, 2), QPoint(5, 6))},
        {"ellipse", [](CDC& d) { d.Ellipse(0, 0, 300, 200); }, QRect(QPoint(0, 0), QPoint(29, 19))},
        {"rectangle, null pen",
         [](CDC& d) {
             d.SelectObject(CPen::Null());
             d.Rectangle(10, 20, 60, 70);
         },
         QRect(QPoint(1, 2), QPoint(4, 5))},
        {"ellipse, 2-pixel pen",
         [](CDC& d) {
             d.SelectObject(CPen(PS_SOLID, 20, RGB(0, 0, 0)));
             d.Ellipse(100, 100, 300, 300);
         },
         QRect(QPoint(9, 9), QPoint(29, 29))},
        {"polygon: the outline reaches every corner",
         [](CDC& d) {
             const Point p[] = {{10, 10}, {110, 10}, {110, 60}, {10, 60}};
             d.Polygon(p, 4);
         },
         QRect(QPoint(1, 1), QPoint(11, 6))},
        {"polygon, null pen: the fill leaves out right and bottom",
         [](CDC& d) {
             d.SelectObject(CPen::Null());
             const Point p[] = {{10, 10}, {110, 10}, {110, 60}, {10, 60}};
             d.Polygon(p, 4);
         },
         QRect(QPoint(1, 1), QPoint(10, 5))},
        {"ellipse shrunk to a point: a dot", [](CDC& d) { d.Ellipse(125, 135, 125, 135); }, QRect(12, 13, 1, 1)},
        {"horizontal line",
         [](CDC& d) {
             d.MoveTo(10, 10);
             d.LineTo(100, 10);
         },
         QRect(QPoint(1, 1), QPoint(9, 1))},
        {"vertical line",
         [](CDC& d) {
             d.MoveTo(10, 10);
             d.LineTo(10, 100);
         },
         QRect(QPoint(1, 1), QPoint(1, 9))},
        {"diagonal line",
         [](CDC& d) {
             d.MoveTo(0, 0);
             d.LineTo(100, 100);
         },
         QRect(QPoint(0, 0), QPoint(9, 9))},
        {"leftward line",
         [](CDC& d) {
             d.MoveTo(100, 10);
             d.LineTo(10, 10);
         },
         QRect(QPoint(2, 1), QPoint(10, 1))},
        {"upward line",
         [](CDC& d) {
             d.MoveTo(30, 100);
             d.LineTo(30, 10);
         },
         QRect(QPoint(3, 2), QPoint(3, 10))},
        {"polyline",
         [](CDC& d) {
             const Point p[] = {{10, 10}, {50, 10}, {50, 40}};
             d.Polyline(p, 3);
         },
         QRect(QPoint(1, 1), QPoint(5, 3))},
    };
    // Each case gets a fresh device context on a cleared surface, so no pen or brush chosen by an
    // earlier case carries over; the brush is black against white.
    for (const Case& c : cases) {
        surface.Image().fill(qRgb(255, 255, 255));
        CDC fresh(surface);
        PrepareTenToOne(fresh, surface);
        fresh.SelectObject(CBrush(RGB(0, 0, 0)));
        c.draw(fresh);
        EXPECT_EQ(ChangedBox(surface.Image(), qRgb(255, 255, 255)), c.box) << c.name;
    }
}

TEST_F(DcTest, ExclusiveOrFigureDrawnTwiceRestoresEveryPixel) {
    const Point star[] = {{50, 50}, {400, 300}, {100, 400}, {300, 20}, {420, 420}, {50, 50}};
    const Point bezier[] = {{30, 400}, {30, 0}, {600, 0}, {600, 400}, {300, 460}, {100, 300}, {60, 200}};
    struct Case {
        const char* name;
        std::function<void(CDC&)> draw;
    };
    // XOR is its own inverse, so drawing the same figure twice must give back the noisy picture
    // exactly, whatever the pen, brush and text colours. Pens 1 and 3 pixels wide are both tried.
    const std::vector<Case> cases = {
        {"rectangle", [](CDC& d) { d.Rectangle(20, 30, 400, 300); }},
        {"ellipse", [](CDC& d) { d.Ellipse(20, 30, 410, 330); }},
        {"polygon", [&](CDC& d) { d.Polygon(star, 5); }},
        {"polyline", [&](CDC& d) { d.Polyline(star, 6); }},
        {"chord", [](CDC& d) { d.Chord(20, 20, 420, 420, 400, 150, 260, 30); }},
        {"bezier", [&](CDC& d) { d.PolyBezier(bezier, 7); }},
        {"line",
         [](CDC& d) {
             d.MoveTo(10, 400);
             d.LineTo(600, 30);
         }},
        {"text",
         [](CDC& d) {
             d.SelectObject(CFont{-120, 0, FW_NORMAL, false, false, SHIFTJIS_CHARSET, "MS Scans Serif"});
             d.TextOut(20, 100, "15 玉");
         }},
    };
    const CPen pens[] = {CPen(PS_SOLID, 10, RGB(255, 0, 255)), CPen(PS_SOLID, 30, RGB(255, 255, 255))};
    for (const Case& c : cases)
        for (const CPen& pen : pens) {
            FillNoise(surface.Image());
            const QImage before = surface.Image().copy();
            dc.SetROP2(R2_XORPEN);
            dc.SelectObject(pen);
            dc.SelectObject(CBrush(RGB(64, 128, 128)));
            dc.SetTextColor(RGB(255, 255, 255));
            dc.SetBkColor(RGB(0, 0, 128));
            c.draw(dc);
            // Without this check the test could pass vacuously: the first draw must change
            // something before the second is expected to undo it.
            EXPECT_NE(surface.Image(), before) << c.name << " draws nothing";
            c.draw(dc);
            EXPECT_EQ(surface.Image(), before) << c.name << ", pen " << pen.width;
        }
}

TEST_F(DcTest, ExclusiveOrFigureShowsOutlineOverFillOnce) {
    // White background: exclusive-or with white gives the complement of the pen or brush colour.
    dc.SetROP2(R2_XORPEN);
    dc.SelectObject(CPen(PS_SOLID, 10, RGB(255, 0, 255)));
    dc.SelectObject(CBrush(RGB(64, 128, 128)));
    // The rectangle covers pixels 10..29, with the outline on its outer ring, the fill inside it,
    // and pixel 30 left out.
    dc.Rectangle(100, 100, 300, 300);
    EXPECT_EQ(Pixel(10, 10), 0x00FF00u); // outline: white ^ magenta
    EXPECT_EQ(Pixel(15, 15), 0xBF7F7Fu); // fill: white ^ (64,128,128)
    // The far corner is outline alone. Had the fill also run under the outline, this pixel would
    // show green XOR the fill colour.
    EXPECT_EQ(Pixel(29, 29), 0x00FF00u);
    EXPECT_EQ(Pixel(30, 30), 0xFFFFFFu);
}

TEST(Chord, RunsCounterClockwiseFromTheFirstRadialToTheSecond) {
    // A ball's highlight: from about 26 to 61 degrees above the right-hand horizontal it is a
    // small segment; the points taken the other way round give the large one.
    const double alpha = 0.44857142857142857, beta = 1.0666666666666667;
    // The radius and centre are 140 units, 14 pixels, so the circle fills the 28 x 28 surface. y
    // is subtracted because device y grows downward.
    const int r = 140, X = 140, Y = 140;
    const int x1 = int(X + r * std::cos(alpha)), y1 = int(Y - r * std::sin(alpha));
    const int x2 = int(X + r * std::cos(beta)), y2 = int(Y - r * std::sin(beta));
    struct Case {
        bool mirrored;
        bool swapped;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        Surface surface(QSize(28, 28), qRgb(0, 0, 0));
        CDC dc(surface);
        PrepareTenToOne(dc, surface);
        dc.SelectObject(CPen(PS_SOLID, 10, RGB(255, 255, 255)));
        dc.SelectObject(CBrush(RGB(255, 255, 255)));
        int a = x1, b = y1, e = x2, f = y2;
        // Reflecting both points through the centre turns the segment half a turn, into the
        // lower-left quarter.
        if (c.mirrored) {
            a = 2 * X - x1;
            b = 2 * Y - y1;
            e = 2 * X - x2;
            f = 2 * Y - y2;
        }
        // Swapping the points reverses the counter-clockwise run, so the chord encloses the other,
        // large segment.
        if (c.swapped) {
            std::swap(a, e);
            std::swap(b, f);
        }
        dc.Chord(0, 0, 280, 280, a, b, e, f);
        const QRect ink = ChangedBox(surface.Image(), qRgb(0, 0, 0));
        if (c.swapped) {
            EXPECT_EQ(ink, QRect(0, 0, 28, 28)) << "the large segment";
        } else if (c.mirrored) {
            EXPECT_LT(ink.right(), 14);
            EXPECT_GE(ink.top(), 14);
        } else {
            // The unchanged points lie up and to the right of the centre, so the small segment
            // stays in the upper-right quarter.
            EXPECT_GE(ink.left(), 14);
            EXPECT_LT(ink.bottom(), 14);
        }
    }
}

TEST(Bezier, MirrorSymmetricControlPointsDrawAMirrorSymmetricCurve) {
    // The band edges of a striped ball: apart from the left-out end point the two halves match.
    Surface surface(QSize(40, 20), qRgb(255, 255, 255));
    CDC dc(surface);
    PrepareTenToOne(dc, surface);
    // The control points are symmetric about x = 170 units, pixel 17, so pixel x mirrors to 34 -
    // x. The curve starts at pixel (2, 2) and ends at (32, 2).
    const Point bowl[] = {{20, 20}, {20, 150}, {320, 150}, {320, 20}};
    dc.PolyBezier(bowl, 4);
    const QImage& image = surface.Image();
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.pixel(32, 2) & 0xFFFFFF, 0xFFFFFFu) << "the end point is left out";
    for (int y = 0; y < 20; ++y)
        for (int x = 2; x <= 17; ++x) {
            // Skipped because its mirror is the left-out end point.
            if (x == 2 && y == 2) continue;
            EXPECT_EQ(image.pixel(x, y), image.pixel(34 - x, y)) << x << "," << y;
        }
}

TEST_F(DcTest, NotInvertsWhateverIsThere) {
    // R2_NOT ignores the pen colour and inverts whatever is on the destination.
    dc.SetROP2(R2_NOT);
    dc.MoveTo(0, 50);
    dc.LineTo(200, 50);
    // The line from 0 to 200 units covers pixels 0..19 of row 5; pixel 20 is its left-out end
    // point.
    EXPECT_EQ(Pixel(0, 5), 0x000000u);
    EXPECT_EQ(Pixel(19, 5), 0x000000u);
    EXPECT_EQ(Pixel(20, 5), 0xFFFFFFu);
}

TEST(FloodFill, StaysInsideItsBoundaryAndIsFourConnected) {
    Surface surface(QSize(24, 24), qRgb(255, 255, 255));
    CDC dc(surface);
    // A diamond drawn pixel by pixel: its sides touch only at corners, so an 8-connected fill
    // would leak through every step.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (std::abs(x - 12) + std::abs(y - 12) == 6) dc.SetPixel(x, y, RGB(0, 0, 0));
    // FloodFill paints with the selected brush outward from the seed until it meets the given
    // boundary colour.
    dc.SelectObject(CBrush(RGB(255, 0, 0)));
    ASSERT_TRUE(dc.FloodFill(12, 12, RGB(0, 0, 0)));
    // Inside the diamond (distance under 6) must be red, the boundary must stay black, and
    // everything outside must stay white.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const int d = std::abs(x - 12) + std::abs(y - 12);
            const QRgb expected = d < 6 ? 0xFF0000u : d == 6 ? 0x000000u : 0xFFFFFFu;
            ASSERT_EQ(surface.Image().pixel(x, y) & 0xFFFFFF, expected) << x << "," << y;
        }
    // (12, 6) is at distance 6, on the boundary itself, so there is nothing to fill.
    EXPECT_FALSE(dc.FloodFill(12, 6, RGB(0, 0, 0))) << "seed on the boundary";
    EXPECT_FALSE(dc.FloodFill(-1, 3, RGB(0, 0, 0))) << "seed off the surface";
}

TEST(FloodFill, FillsWithThePatternBrushUpToTheBoundary) {
    Surface surface(QSize(16, 16), qRgb(0, 0, 0));
    CDC dc(surface);
    // With no mapping set, coordinates here are pixels. The outline runs on pixels 2..11, and the
    // null brush leaves the inside black for the fill to replace.
    dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 255)));
    dc.SelectObject(CBrush::Null());
    dc.Rectangle(2, 2, 12, 12);
    QImage tile(2, 1, QImage::Format_RGB32);
    tile.setPixel(0, 0, qRgb(0, 191, 191));
    tile.setPixel(1, 0, qRgb(255, 255, 0));
    dc.SelectObject(CBrush(tile));
    // The boundary here is white, and black (the fill area's colour) is no boundary.
    ASSERT_TRUE(dc.FloodFill(5, 5, RGB(255, 255, 255)));
    // The 2 x 1 tile repeats from the surface origin, so even columns take its first colour and
    // odd columns its second.
    EXPECT_EQ(surface.Image().pixel(4, 5) & 0xFFFFFF, 0x00BFBFu);
    EXPECT_EQ(surface.Image().pixel(5, 5) & 0xFFFFFF, 0xFFFF00u);
    EXPECT_EQ(surface.Image().pixel(2, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(surface.Image().pixel(12, 5) & 0xFFFFFF, 0x000000u);
}

TEST(Brushes, DiagonalCrossHatchOnOpaqueAndTransparentBackground) {
    // The hatch is an 8 x 8 cell anchored at the surface's origin: lines where x = y and
    // x + y = 7 (mod 8).
    struct Case {
        int x, y;
        bool line;
    };
    // For example, (10, 13) reduces to (2, 5), whose sum is 7 mod 8, so it is on a line. (13, 12)
    // reduces to (5, 4), which is on neither diagonal.
    const Case cells[] = {{0, 0, true}, {7, 0, true},   {3, 4, true},  {1, 0, false},  {4, 4, true},
                          {9, 9, true}, {10, 13, true}, {2, 3, false}, {13, 12, false}};
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Surface surface(QSize(16, 16), qRgb(0, 0, 255));
        CDC dc(surface);
        dc.SetBkColor(RGB(0, 0, 0));
        dc.SetBkMode(mode);
        dc.SelectObject(CPen::Null());
        dc.SelectObject(CBrush(HS_DIAGCROSS, RGB(128, 128, 128)));
        // The rectangle runs one past the surface so that, with no pen and the right and bottom
        // edges left out, it still covers all 16 x 16 pixels.
        dc.Rectangle(0, 0, 17, 17);
        for (const Case& c : cells) {
            // Gaps between hatch lines take the background colour when opaque and keep the blue
            // surface when transparent.
            const QRgb expected = c.line ? 0x808080u : mode == OPAQUE ? 0x000000u : 0x0000FFu;
            EXPECT_EQ(surface.Image().pixel(c.x, c.y) & 0xFFFFFF, expected)
                << c.x << "," << c.y << (mode == OPAQUE ? " opaque" : " transparent");
        }
    }
}

TEST(Brushes, PatternTileIsAnchoredToTheSurfaceNotTheFigure) {
    QImage tile(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) tile.setPixel(x, y, qRgb(x * 50, y * 100, 7));
    Surface surface(QSize(20, 20), qRgb(255, 255, 255));
    CDC dc(surface);
    dc.SelectObject(CPen::Null());
    dc.SelectObject(CBrush(tile));
    dc.Rectangle(5, 7, 18, 19);
    // The tile is read at surface coordinates x % 3 and y % 2, not at offsets from the rectangle's
    // corner at (5, 7).
    for (int y = 7; y < 17; ++y)
        for (int x = 5; x < 16; ++x) EXPECT_EQ(surface.Image().pixel(x, y), tile.pixel(x % 3, y % 2)) << x << "," << y;
}

TEST(RasterOps, TruthTables) {
    // p stands for the pen or pattern, d for the destination and s for the source. Their distinct
    // bit patterns make each operation yield a different result. Inverted values are masked to 24
    // bits.
    const QRgb p = 0x00F0F0F0u, d = 0x00CCCCCCu, s = 0x00AAAAAAu;
    struct Rop2Case {
        int rop;
        QRgb result;
    };
    const Rop2Case binary[] = {{R2_BLACK, 0},       {R2_WHITE, 0xFFFFFF},
                               {R2_COPYPEN, p},     {R2_NOTCOPYPEN, ~p & 0xFFFFFF},
                               {R2_XORPEN, p ^ d},  {R2_NOT, ~d & 0xFFFFFF},
                               {R2_NOP, d},         {R2_MERGEPEN, p | d},
                               {R2_MASKPEN, p & d}, {R2_NOTXORPEN, ~(p ^ d) & 0xFFFFFF}};
    for (const Rop2Case& c : binary) EXPECT_EQ(ApplyRop2(c.rop, p, d), c.result) << c.rop;
    struct Rop3Case {
        uint32_t rop;
        QRgb result;
    };
    const Rop3Case ternary[] = {{SRCCOPY, s},         {SRCINVERT, s ^ d},          {SRCAND, s & d},
                                {SRCPAINT, s | d},    {NOTSRCCOPY, ~s & 0xFFFFFF}, {DSTINVERT, ~d & 0xFFFFFF},
                                {PATCOPY, p},         {PATINVERT, p ^ d},          {BLACKNESS, 0},
                                {WHITENESS, 0xFFFFFF}};
    for (const Rop3Case& c : ternary) EXPECT_EQ(ApplyRop3(c.rop, p, s, d), c.result) << std::hex << c.rop;
}

TEST(Pictures, IconTransparencyAndBlockTransfer) {
    Surface surface(QSize(8, 8), qRgb(10, 20, 30));
    CDC dc(surface);
    QImage icon(2, 2, QImage::Format_ARGB32);
    icon.fill(qRgba(0, 0, 0, 0));
    icon.setPixel(1, 1, qRgba(255, 0, 0, 255));
    // Fully transparent icon pixels leave the background (10, 20, 30) showing; only the opaque
    // pixel at (1, 1) lands, at (4, 4).
    dc.DrawIcon(3, 3, icon);
    EXPECT_EQ(surface.Image().pixel(3, 3) & 0xFFFFFF, 0x0A141Eu);
    EXPECT_EQ(surface.Image().pixel(4, 4) & 0xFFFFFF, 0xFF0000u);

    QImage card(3, 3, QImage::Format_RGB32);
    card.fill(qRgb(255, 255, 255));
    card.setPixel(2, 2, qRgb(0, 0, 255));
    // Only the part of the source that exists is copied.
    dc.BitBlt(6, 6, 5, 5, card, 1, 1, SRCCOPY);
    // Source (1, 1) lands on (6, 6). The 3 x 3 card supplies only a 2 x 2 block despite the 5 x 5
    // request, and (5, 5) keeps the background.
    EXPECT_EQ(surface.Image().pixel(6, 6) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(surface.Image().pixel(7, 7) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(surface.Image().pixel(5, 5) & 0xFFFFFF, 0x0A141Eu);
    const QImage before = surface.Image().copy();
    // XORing the same source in twice gives back the picture.
    dc.BitBlt(0, 0, 3, 3, card, 0, 0, SRCINVERT);
    dc.BitBlt(0, 0, 3, 3, card, 0, 0, SRCINVERT);
    EXPECT_EQ(surface.Image(), before);
}

TEST(Palette, GameTableAndNearestEntry) {
    const Palette palette = BuildGamePalette();
    ASSERT_EQ(palette.Size(), 128);
    EXPECT_EQ(palette.EntryColour(0), RGB(255, 255, 255));
    // The expectations here read entry 1 + 25r + 5g + b, with each channel in steps 0, 64, 128,
    // 192, 255, and white at entry 0. For example, r 4, g 2, b 3 gives (255, 128, 192).
    EXPECT_EQ(palette.EntryColour(1 + 25 * 4 + 5 * 2 + 3), RGB(255, 128, 192));
    EXPECT_EQ(palette.EntryColour(127), RGB(0, 0, 0));
    EXPECT_EQ(palette.Entries()[5].flags, PC_RESERVED);
    EXPECT_EQ(palette.Entries()[126].flags, 0);
    struct Case {
        COLORREF colour;
        COLORREF nearest;
        int index;
    };
    // Ties go to the lowest index. Black matches entry 1 before the other blacks, and 96, halfway
    // between 64 and 128 in every channel, takes the 64 entry. (200, 200, 31) is nearest to (192,
    // 192, 0).
    const Case cases[] = {
        {RGB(200, 200, 31), RGB(192, 192, 0), 1 + 25 * 3 + 5 * 3},
        {RGB(0, 0, 0), RGB(0, 0, 0), 1}, // the lowest of the three blacks
        {RGB(255, 255, 255), RGB(255, 255, 255), 0},
        {RGB(0, 128, 64), RGB(0, 128, 64), 1 + 10 + 1},
        {RGB(96, 96, 96), RGB(64, 64, 64), 1 + 25 + 5 + 1}, // halfway: the lower index
    };
    for (const Case& c : cases) {
        EXPECT_EQ(palette.NearestIndex(c.colour), c.index) << std::hex << c.colour;
        EXPECT_EQ(palette.EntryColour(palette.NearestIndex(c.colour)), c.nearest);
    }
}

TEST(Palette, MatchedColoursAreExactUnlessThePaletteDisplayIsEmulated) {
    const Palette palette = BuildGamePalette();
    Surface surface(QSize(4, 4));
    CDC dc(surface);
    dc.SelectPalette(&palette);
    // The display depth override is global; at 32 bits, palette colours are drawn as asked.
    SetDisplayBitsPerPixelForTest(32);
    EXPECT_EQ(dc.ResolveColour(PALETTERGB(200, 200, 31)) & 0xFFFFFF, 0xC8C81Fu);
    // At 8 bits, PALETTERGB colours snap to the nearest palette entry, both when resolved directly
    // and through a brush, while plain RGB stays exact.
    SetDisplayBitsPerPixelForTest(8);
    EXPECT_EQ(DisplayBitsPerPixel() + DisplayPlanes(), 9);
    EXPECT_EQ(dc.ResolveColour(PALETTERGB(200, 200, 31)) & 0xFFFFFF, 0xC0C000u);
    EXPECT_EQ(dc.ResolveColour(RGB(200, 200, 31)) & 0xFFFFFF, 0xC8C81Fu) << "exact colours stay exact";
    dc.SelectObject(CBrush(PALETTERGB(200, 200, 31)));
    dc.SelectObject(CPen::Null());
    dc.Rectangle(0, 0, 3, 3);
    EXPECT_EQ(surface.Image().pixel(0, 0) & 0xFFFFFF, 0xC0C000u);
    // The override outlives the test, so it is set back to 0.
    SetDisplayBitsPerPixelForTest(0);
}

// The Japanese face names resolve to the IPA families through the substitutions main installs
// before the tests run.
TEST(Text, JapaneseFaceResolvesToIpaAndHasAnExtent) {
    EXPECT_EQ(QFontInfo(MakeQFont(CFont{-12, 0, FW_NORMAL, false, false, SHIFTJIS_CHARSET, "ＭＳ Ｐ明朝"}, -12, true))
                  .family(),
              "IPAPMincho");
    EXPECT_EQ(QFontInfo(MakeQFont(CFont{-12, 0, FW_NORMAL, false, false, SHIFTJIS_CHARSET, "ＭＳ ゴシック"}, -12, true))
                  .family(),
              "IPAGothic");
    // Dialogs name the faces directly; the substitution table resolves them.
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("ＭＳ Ｐ明朝"), 11)).family(), "IPAPMincho");
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("MS Sans Serif"), 9)).family(), "IPAPGothic");

    Surface surface(QSize(200, 60), qRgb(255, 255, 255));
    CDC dc(surface);
    PrepareTenToOne(dc, surface);
    dc.SelectObject(CFont{-160, 0, FW_NORMAL, false, false, SHIFTJIS_CHARSET, "ＭＳ Ｐ明朝"});
    // At 160 units, 16 pixels high, the mixed full- and half-width string must measure more than
    // 400 units across.
    const Size extent = dc.GetTextExtent("使用可能ﾒﾓﾘ");
    EXPECT_GT(extent.cx, 400);
    EXPECT_GE(extent.cy, 160);
    // Extents come back in logical units but are measured in whole pixels and then scaled by 10.
    EXPECT_EQ(extent.cx % 10, 0) << "a whole number of pixels";
}

TEST(Text, PlacedByTheTopLeftOfItsCell) {
    Surface surface(QSize(120, 60), qRgb(255, 255, 255));
    CDC dc(surface);
    PrepareTenToOne(dc, surface);
    dc.SelectObject(CFont{120, 0, FW_NORMAL, false, false, SHIFTJIS_CHARSET, "MS Scans Serif"});
    dc.SetBkMode(TRANSPARENT);
    // Units (100, 200) are pixel (10, 20), the top-left of the text cell, so no ink may lie above
    // or to the left of it.
    dc.TextOut(100, 200, "15");
    const Size extent = dc.GetTextExtent("15");
    EXPECT_LE(extent.cy, 120) << "a positive height is the whole cell";
    const QRect ink = ChangedBox(surface.Image(), qRgb(255, 255, 255));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 20);
    // Ink must stay within the cell height, converted to pixels.
    EXPECT_LT(ink.bottom(), 20 + extent.cy / 10);
    EXPECT_GE(ink.left(), 10);

    // Opaque: the whole cell takes the background colour.
    surface.Image().fill(qRgb(255, 255, 255));
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(0, 0, 128));
    dc.TextOut(100, 200, "15");
    // The filled box equals the cell exactly: it starts at pixel (10, 20) and spans the extent
    // divided by 10.
    EXPECT_EQ(ChangedBox(surface.Image(), qRgb(255, 255, 255)), QRect(10, 20, extent.cx / 10, extent.cy / 10));
}

} // namespace
