// Palette matching and the emulated display depth.
#include "platform/palette.h"

#include <cstdlib>

namespace platform {

namespace {
// Zero means no override; any positive depth a test sets wins over the environment.
int bppOverride = 0;
}

// This is a linear scan. The strict less-than keeps the earlier index on a tie. For example, grey
// (100,100,100) against the game palette is closest to level 128 on each channel, which is entry
// 1+25*2+5*2+2 = 63.
int Palette::NearestIndex(COLORREF colour) const {
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < Size(); ++i) {
        const PaletteEntry& e = entries_[size_t(i)];
        const int dr = e.red - r, dg = e.green - g, db = e.blue - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

COLORREF Palette::EntryColour(int index) const {
    // An index outside the palette gives black rather than failing.
    if (index < 0 || index >= Size()) return RGB(0, 0, 0);
    const PaletteEntry& e = entries_[size_t(index)];
    return RGB(e.red, e.green, e.blue);
}

// Cube entries fill indices 1 to 125 as 1+25i+5j+k, with red as i. For example, pure red (255,0,0)
// is i=4, so index 101.
Palette BuildGamePalette() {
    static constexpr uint8_t kLevels[5] = {0, 64, 128, 192, 255};
    std::vector<PaletteEntry> entries(128);
    entries[0] = {255, 255, 255, PC_RESERVED};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k)
                entries[size_t(1 + 25 * i + 5 * j + k)] = {kLevels[i], kLevels[j], kLevels[k], PC_RESERVED};
    entries[126] = {0, 0, 0, 0};
    entries[127] = {0, 0, 0, 0};
    return Palette(std::move(entries));
}

int DisplayBitsPerPixel() {
    if (bppOverride > 0) return bppOverride;
    // The static is computed once, on the first call, so later changes to the variable are
    // ignored; only the test override can change the answer after that. A value that is missing,
    // not numeric or not positive gives 32.
    static const int fromEnvironment = [] {
        const char* value = std::getenv("VELKARO_DISPLAY_BPP");
        const int bpp = value ? std::atoi(value) : 0;
        return bpp > 0 ? bpp : 32;
    }();
    return fromEnvironment;
}

int DisplayPlanes() { return 1; }

void SetDisplayBitsPerPixelForTest(int bitsPerPixel) { bppOverride = bitsPerPixel; }

// The test override counts here too, so setting a depth of 8 turns palette matching on.
bool IsPaletteDisplay() { return DisplayBitsPerPixel() <= 8; }

} // namespace platform
