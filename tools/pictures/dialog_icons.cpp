// The hint dialog's bulb (bitmap 133) and the sound page's speaker icons 171 and 172.
#include "flat_palette.h"
#include "picture_set.h"

namespace pictures {

void MakeDialogIcons(std::vector<Picture>& out)
{
    out.push_back({Kind::Bitmap, 133, QuantisedToPalette(FlatCanvas(40, 48, White)), {}, "bulb"});
    out.push_back({Kind::Icon, 171, QuantisedToPalette(FlatCanvas(32, 32, White, true)), {}, "speaker_on"});
    out.push_back({Kind::Icon, 172, QuantisedToPalette(FlatCanvas(32, 32, White, true)), {}, "speaker_off"});
}

} // namespace pictures
