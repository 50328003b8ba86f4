// Fuzz target: "color.def", the cloth colour file.
#include <cstdlib>

#include "fuzz/fuzz_files.h"
#include "render/cloth_colour.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchFile("color.def", data, size);
    const platform::COLORREF colour = render::LoadClothColour(path);
    // Always a palette-relative colour, whatever the file holds.
    if ((colour & 0xFF000000u) != 0x02000000u) std::abort();
    return 0;
}
