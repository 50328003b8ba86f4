// The aiming guide's geometry: the first cushion point, the ghost ball where the path meets a
// ball, and the rebound with side spin. Computed here; render/ draws it, input/ reads it.
#pragma once
#include "table/table_state.h"

namespace table {

// The first cushion point from centre `from` travelling away from `aim` (sets the shot's step
// state as the motion code reads it).
Point FirstCushionPoint(TableState& t, Point aim, Point from);
// Does the cue ball's path from its position to G1 (in PrevPos) meet an object ball? Fills
// ContactPos.
bool GuideHitsBall(TableState& t);
// Does the path from g1 to g2 meet a ball? Fills ContactPos; leaves PrevPos at g1.
bool SecondLegHitsBall(TableState& t, Point g1, Point g2);
// The second cushion point after the rebound of g1 with mirror point m, side spin included.
Point GuideRebound(const TableState& t, Point g1, Point m);

// What the guide shows: a line from the cue ball's centre to G1 and on to G2, or a ghost ball at
// the contact where either leg meets a ball (the lines stop there).
struct GuideLines {
    Point centre;
    Point first, second;
    bool ghostOnFirst = false;  // the first leg meets a ball: nothing beyond the ghost
    bool ghostOnSecond = false; // the second leg meets a ball
    Point contact;              // the ghost ball's top-left
};

// The guide for the current aim: the cue ball becomes the current ball and PrevPos holds G1.
GuideLines ComputeGuide(TableState& t);
// The guide drawn before, with the legs `first` and `second` it ended at, as the eraser finds it
// on the current state.
GuideLines GuideToErase(TableState& t, Point first, Point second);

} // namespace table
