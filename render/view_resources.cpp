// The view's fonts, pictures and tiles, and the prepared surface.
#include "render/canvas.h"
#include "resources/pictures/pictures.h"
#include "table/units.h"

namespace render {

namespace {

struct CueBallIds {
    int diameter;
    int ids[4];
};
constexpr CueBallIds kCueBallIds[] = {
    {280, {112, 158, 159, 160}}, {250, {106, 147, 148, 146}}, {210, {131, 149, 150, 151}},
    {170, {132, 152, 153, 154}}, {150, {134, 155, 156, 157}},
};

platform::CFont NumberFont(int height) {
    platform::CFont f;
    f.height = height;
    f.weight = platform::FW_NORMAL;
    f.charset = platform::SHIFTJIS_CHARSET;
    f.face = "MS Scans Serif";
    return f;
}

} // namespace

void LoadViewResources(ViewResources& res, int ballDiameter) {
    // Two sets of three font heights. Both sets are rebuilt on every load, whatever the diameter.
    static constexpr int kHeights[2][3] = {{120, 110, 100}, {100, 90, 80}};
    for (int set = 0; set < 2; ++set)
        for (int i = 0; i < 3; ++i) res.NumberFonts[set][i] = NumberFont(kHeights[set][i]);
    // The cue-ball pictures are cleared first. A diameter with no row in kCueBallIds then leaves
    // all four null instead of keeping the previous size's pictures.
    for (QImage& picture : res.CueBall) picture = QImage();
    // A matching row fills the four phases in order. For example, diameter 250 takes icons 106,
    // 147, 148 and 146 for phases 0 to 3.
    for (const CueBallIds& s : kCueBallIds)
        if (s.diameter == ballDiameter)
            for (int phase = 0; phase < 4; ++phase) res.CueBall[phase] = resources::Icon(s.ids[phase]);
    res.BackgroundTile = resources::Bitmap(141);
    res.RailTile = resources::Bitmap(124);
    res.CushionTile = resources::Bitmap(130);
    res.CardStripTile = resources::Bitmap(132);
}

void PrepareSurface(platform::CDC& dc, const table::TableGeometry& g, const platform::Palette& palette) {
    // Isotropic mapping keeps one scale on both axes: the frame's extent in logical units maps
    // onto the same extent converted by ToPixels.
    dc.SetMapMode(platform::MM_ISOTROPIC);
    dc.SetWindowExt(g.FrameWidth, g.FrameHeight);
    dc.SetViewportExt(table::ToPixels(g.FrameWidth), table::ToPixels(g.FrameHeight));
    // The palette is selected and then realized, so it is in effect before any painter draws.
    dc.SelectPalette(&palette);
    dc.RealizePalette();
}

} // namespace render
