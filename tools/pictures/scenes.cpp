// The About box's picture "MANU" and the game page's picture "SHU".
#include "flat_palette.h"
#include "picture_set.h"

namespace pictures {

void MakeScenes(std::vector<Picture>& out)
{
    out.push_back({Kind::Named, 0, QuantisedToPalette(FlatCanvas(200, 161, Navy)), {}, "MANU"});
    out.push_back({Kind::Named, 0, QuantisedToPalette(FlatCanvas(120, 68, Cloth)), {}, "SHU"});
}

} // namespace pictures
