// The table's pieces: rail, cloth, pocket mouths, cushions, pockets, diamonds, spots and the
// head-string line.
#pragma once
#include "render/canvas.h"

namespace render {

// The table under the balls up to the pockets: background, rail, cloth, pocket mouths, cushions
// and the pockets, for the layout the game made (rules::Game::DrawTable composes the full paint).
void DrawTableBed(Canvas& c);
// The six pockets.
void DrawPockets(Canvas& c);
// The rail diamonds.
void DrawDiamondMarks(Canvas& c);
// The three spots (laid out on the first call), then the head-string line while it is wanted.
void DrawSpots(Canvas& c, int a);
void DrawHeadLine(Canvas& c, int a);

// One spot ring in its square.
void DrawSpot(Canvas& c, const table::Rect& square);

} // namespace render
