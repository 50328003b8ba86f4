// What the view keeps for drawing the table, what drawing asks of the rest of the game, and the
// bundle every drawing operation receives.
#pragma once
#include "platform/dc.h"
#include "platform/palette.h"
#include "table/table_state.h"

#include <QImage>

namespace render {

// Created when the view is created or first shown; released with it.
// The table's 128-entry palette: white, the 5-level colour cube, two blacks.
inline platform::Palette CreateGamePalette() { return platform::BuildGamePalette(); }

struct ViewResources {
    platform::Palette GamePalette = CreateGamePalette();
    platform::COLORREF ClothColour = platform::PALETTERGB(0, 128, 64);
    platform::CFont NumberFonts[2][3]; // [0] one-digit balls, [1] two-digit balls; by font index
    QImage CueBall[4];                 // by rolling phase 0..3; null at D = 290 and 300
    QImage BackgroundTile, RailTile, CushionTile, CardStripTile;
};

// What aiming has drawn and the eraser needs again: the guide's legs and the push cue's offsets.
struct AimMarks {
    table::Point GuideFirst, GuideSecond;
    float PushOffset = 0.0f, DrawnPushOffset = 0.0f; // push-mode cue offsets in ball diameters
};

// The one call out of the drawing code: the stroke animation's waits.
class DrawHost {
public:
    virtual ~DrawHost() = default;
    virtual void Delay(int ms) = 0;
};

// A host that does not wait, for tests and for drawing that never calls out.
class NullDrawHost : public DrawHost {
public:
    void Delay(int) override {}
};

// Every drawing operation reads the table state and never changes it.
struct Canvas {
    platform::CDC& dc;
    const table::TableState& t;
    const ViewResources& res;
    AimMarks& marks;
    DrawHost& host;
    // The game's cue-ball placement on the break: 1 while the head-string line is shown.
    const int& placementState;

    int ClientWidth() const { return dc.GetSurface().Image().width(); }
    int ClientHeight() const { return dc.GetSurface().Image().height(); }
};

// The number fonts, the cue-ball pictures for the ball size and the tiles.
void LoadViewResources(ViewResources& res, int ballDiameter);

// Isotropic 10 LU per pixel from the window's outer size, the game palette selected and realised.
void PrepareSurface(platform::CDC& dc, const table::TableGeometry& g, const platform::Palette& palette);

} // namespace render
