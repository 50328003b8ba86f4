// The three computer opponents' portraits as named bitmaps.
#include "picture_set.h"

namespace pictures {

QImage DrawGirlPortrait();
QImage DrawBoyPortrait();
QImage DrawTeacherPortrait();

void MakePortraits(std::vector<Picture>& out) {
    out.push_back({Kind::Named, 0, DrawGirlPortrait(), {}, "GIRLU"});
    out.push_back({Kind::Named, 0, DrawBoyPortrait(), {}, "BOYU"});
    out.push_back({Kind::Named, 0, DrawTeacherPortrait(), {}, "TEACHERU"});
}

} // namespace pictures
