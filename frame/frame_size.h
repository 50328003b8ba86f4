// The main frame's size and place, chosen from the size of the screen.
#pragma once

namespace frame {

inline constexpr int kCardStripPixels = 96;

struct FrameSize {
    int W = 0, H = 0;                      // the table area in pixels
    int clientWidth = 0, clientHeight = 0; // the client asked for: W x (H + card strip)
    int x = 0, y = 0;                      // where the frame goes before it is centred
};

// screenWidth x screenHeight is the area windows may use, in pixels: the whole screen where no
// panel takes a share of it.
FrameSize ChooseFrameSize(int screenWidth, int screenHeight);

// Narrows the table area in the same 20 x 10 steps until the window, with `frameWidth` and
// `frameHeight` of border and title bar around its client, fits an area of areaWidth x areaHeight.
void ShrinkToFit(FrameSize& f, int areaWidth, int areaHeight, int frameWidth, int frameHeight);

} // namespace frame
