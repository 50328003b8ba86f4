// The card strip along the top of the view, and one card picture.
#pragma once
#include "render/canvas.h"
#include "rules/cards.h"

namespace render {

// The strip's tiled background with its silver edge.
void ClearCardStrip(Canvas& c);
// Copies card picture `picture` (189 + card for a face, rules::kCardBackPicture for the back) unscaled
// with its top-left at pixel (x, y) of the view.
void DrawCard(platform::Surface& surface, int picture, int x, int y);

} // namespace render
