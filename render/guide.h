// The aiming guide drawn in exclusive-or, and its eraser; the geometry is table/guide_geometry.h.
#pragma once
#include "render/canvas.h"
#include "table/guide_geometry.h"

namespace render {

// Draws `lines` (table::ComputeGuide) in exclusive-or and keeps its legs for the eraser;
// drawing it again unchanged removes it.
void DrawGuide(Canvas& c, const table::GuideLines& lines);
// The cue and the stored guide once more (`lines` from table::GuideToErase), which removes both.
void EraseCueAndGuide(Canvas& c, const table::GuideLines& lines);

} // namespace render
