// Face parts the three opponents' portraits share: eyes, brows and mouths in the flat style.
#pragma once
#include "flat_palette.h"

namespace pictures {

struct EyeStyle {
    double halfWidth, halfHeight; // of the eye's white
    Ink iris, pupil, lash;
    double lashWidth;
    bool lashFlick; // a flick at the outer corner
};

// An open eye centred at (cx, cy); `outerRight` puts the flick on the right (the face's left eye).
void DrawEye(FlatPainter& p, double cx, double cy, const EyeStyle& style, bool outerRight);
// An ear beside the face at (cx, cy) with the fold inside it; `left` for the ear on the picture's left.
void DrawEar(FlatPainter& p, double cx, double cy, double rx, double ry, bool left);
// A closed, smiling eye: an arc bent upward.
void DrawSmilingEye(FlatPainter& p, double cx, double cy, double halfWidth, Ink lash);

} // namespace pictures
