// The card strip and the card pictures.
#include "render/card_strip.h"
#include "render/fast_rectangle.h"
#include "resources/pictures/pictures.h"

namespace render {

void ClearCardStrip(Canvas& c) {
    platform::CDC& dc = c.dc;
    // Copy mode, so that FastRectangle fills the strip row by row instead of falling back to an
    // ordinary Rectangle call.
    const int oldRop = dc.SetROP2(platform::R2_COPYPEN);
    const platform::CPen oldPen =
        dc.SelectObject(platform::CPen(platform::PS_SOLID, 1, platform::PALETTERGB(192, 192, 192)));
    const platform::CBrush oldBrush = dc.SelectObject(platform::CBrush(c.res.CardStripTile));
    // The client rectangle in LU, cut to the strip.
    const platform::Point topLeft = dc.DPtoLP(QPoint(0, 0));
    const platform::Point bottomRight = dc.DPtoLP(QPoint(c.ClientWidth(), c.ClientHeight()));
    // The strip starts at the client's top edge, spans its full width and is CardStripHeight - 30
    // LU tall.
    FastRectangle(dc, topLeft.x, topLeft.y, bottomRight.x, topLeft.y + table::CardStripHeight - 30);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetROP2(oldRop);
}

void DrawCard(platform::Surface& surface, int picture, int x, int y) {
    // The back's own number maps to resources::CardBackPicture; a picture that fails to load
    // leaves the view untouched.
    const QImage image = resources::Bitmap(picture == rules::kCardBackPicture ? resources::CardBackPicture : picture);
    if (image.isNull()) return;
    platform::CDC dc(surface);
    dc.BitBlt(x, y, rules::kCardWidth, rules::kCardHeight, image, 0, 0, platform::SRCCOPY);
}

} // namespace render
