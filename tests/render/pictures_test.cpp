// The generated pictures: tiles from their letter grids, cards, cue-ball pictures, cursors and the
// dialogs' pictures.
#include "resources/pictures/pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Alpha is masked off so that probes compare colour alone.
QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

TEST(Tiles, SizesAndLettersAtKnownPixels) {
    struct Probe {
        int id;
        int width, height;
        int x, y;
        QRgb colour;
    };
    const Probe probes[] = {
        {141, 8, 8, 0, 0, 0x00BFBF},
        {141, 8, 8, 2, 0, 0xFFFFFF},
        {141, 8, 8, 0, 5, 0x000000},
        {141, 8, 8, 3, 7, 0xC0C0C0},
        // The wood block repeats every 8 pixels both ways.
        {124, 19, 20, 2, 2, 0xFFFF00},
        {124, 19, 20, 10, 2, 0xFFFF00},
        {124, 19, 20, 18, 19, 0x808000},
        {124, 19, 20, 0, 9, 0x808000},
        {124, 19, 20, 7, 13, 0xFF0000},
        {130, 14, 15, 0, 0, 0x008000},
        {130, 14, 15, 4, 0, 0x000080},
        {130, 14, 15, 7, 1, 0x00FF00},
        {130, 14, 15, 9, 1, 0x008080},
        {130, 14, 15, 13, 14, 0x808080},
        {132, 8, 8, 0, 0, 0xFFFFFF},
        {132, 8, 8, 7, 3, 0x808080},
        {132, 8, 8, 3, 3, 0xC0C0C0},
        {132, 8, 8, 0, 7, 0xFFFFFF},
    };
    // Size is asserted first, so the probe's pixel read stays inside the tile.
    for (const Probe& p : probes) {
        const QImage tile = resources::Bitmap(p.id);
        ASSERT_EQ(tile.size(), QSize(p.width, p.height)) << p.id;
        EXPECT_EQ(Rgb(tile, p.x, p.y), p.colour) << p.id << " at " << p.x << "," << p.y;
    }
}

TEST(Cards, FiftyTwoDistinctFacesAndABackInTheirSuitColours) {
    std::set<qint64> seen;
    for (int card = 1; card <= 52; ++card) {
        // Card numbers 1 to 52 load ids 190 to 241.
        const QImage face = resources::Bitmap(189 + card);
        ASSERT_EQ(face.size(), QSize(71, 96)) << card;
        // Each face adds one key, built from its cache key and a hash of its pixel bytes.
        // Afterwards the set must hold 52 keys.
        seen.insert(face.cacheKey() ^ qint64(qHash(QByteArray(reinterpret_cast<const char*>(face.constBits()),
                                                              int(face.sizeInBytes())))));
        int red = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 71; ++x) {
                const QRgb c = Rgb(face, x, y);
                // A pixel counts as red only when red is above 150 and both green and blue are
                // below 80.
                red += qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80;
            }
        // The suit index runs 0 to 3, with 13 cards each: card 14 gives (14 - 1) / 13 = 1. Only
        // suits 1 and 2 must have more than 40 red pixels.
        const int suit = (card - 1) / 13;
        EXPECT_EQ(red > 40, suit == 1 || suit == 2) << card;
        EXPECT_EQ(Rgb(face, 35, 1), 0xFFFFFFu) << card; // a white card inside its edge
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(resources::Bitmap(265).size(), QSize(71, 96));
    // An id with no picture yields a null image.
    EXPECT_TRUE(resources::Bitmap(999).isNull());
}

TEST(CueBallPictures, RedMarkTurnsWithThePhase) {
    struct Scale {
        int size;
        int ids[4];
    };
    const Scale scales[] = {
        {28, {112, 158, 159, 160}}, {25, {106, 147, 148, 146}}, {21, {131, 149, 150, 151}},
        {17, {132, 152, 153, 154}}, {15, {134, 155, 156, 157}},
    };
    for (const Scale& s : scales) {
        for (int phase = 0; phase < 4; ++phase) {
            const QImage icon = resources::Icon(s.ids[phase]);
            ASSERT_EQ(icon.size(), QSize(32, 32));
            double sx = 0, sy = 0;
            int n = 0, opaque = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    if (qAlpha(icon.pixel(x, y)) >= 128) ++opaque;
                    if (Rgb(icon, x, y) == 0xFF0000u) {
                        // The mark's mean is taken relative to the ball's centre at size / 2,
                        // because the ball sits in the icon's top-left corner. Adding 0.5 uses
                        // pixel centres: at size 28, x = 27 gives 27.5 - 14 = 13.5.
                        sx += x + 0.5 - s.size / 2.0;
                        sy += y + 0.5 - s.size / 2.0;
                        ++n;
                    }
                }
            ASSERT_GE(n, 2) << s.size << " phase " << phase;
            sx /= n;
            sy /= n;
            // The mark must lie more than 4 pixels in from the rim; at size 28 that means beyond
            // 10 from the centre.
            const double edge = s.size / 2.0 - 4;
            // Phases 0 to 3 place the mark at the bottom, left, top and right. The test passes
            // when the flag for the current phase is set.
            const bool placed[4] = {sy > edge, sx < -edge, sy<-edge, sx> edge}; // bottom, left, top, right
            EXPECT_TRUE(placed[phase]) << s.size << " phase " << phase << ": " << sx << "," << sy;
            // The ball alone is drawn, in the top-left corner.
            EXPECT_NEAR(opaque, 3.14159 * s.size * s.size / 4, s.size * 2.0);
            // Pixel (31, 31) lies outside even the 28-pixel ball, so it must be transparent.
            EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
        }
    }
}

TEST(Cursors, HotSpotsOnTheirPictures) {
    struct Case {
        int id;
        QPoint hot;
    };
    const Case cases[] = {{103, {12, 1}},  {129, {15, 16}}, {187, {5, 4}}, {146, {12, 12}},
                          {148, {10, 10}}, {147, {8, 8}},   {149, {7, 7}}};
    for (const Case& k : cases) {
        const resources::CursorPicture c = resources::Cursor(k.id);
        ASSERT_EQ(c.image.size(), QSize(32, 32)) << k.id;
        EXPECT_EQ(c.hotSpot, k.hot) << k.id;
        // The hot spot must fall on a pixel with alpha of at least 128.
        EXPECT_GE(qAlpha(c.image.pixel(k.hot)), 128) << k.id; // the hot spot is on the picture
    }
    // Id 1 has no cursor picture, so its image is null.
    EXPECT_TRUE(resources::Cursor(1).image.isNull());
}

// The dialogs' pictures: each at its size, in at most 16 colours, fully drawn; the icons keep a
// transparent surround and hard edges (no half-covered pixels).
TEST(DialogPictures, SizesAndAtMostSixteenColours) {
    struct Case {
        const char* name;
        int id;
        int kind;
        int width, height;
    }; // kind 0 named, 1 bitmap, 2 icon
    const Case cases[] = {
        {"MANU", 0, 0, 200, 161},
        {"SHU", 0, 0, 120, 68},
        {"GIRLU", 0, 0, 96, 144},
        {"BOYU", 0, 0, 95, 152},
        {"TEACHERU", 0, 0, 95, 146},
        {"bulb", 133, 1, 32, 40},
        {"speaker sounding", 171, 2, 32, 32},
        {"speaker silenced", 172, 2, 32, 32},
    };
    std::set<QRgb> all;
    for (const Case& c : cases) {
        // Kind 0 loads by name, kind 1 as a bitmap and kind 2 as an icon.
        const QImage image = c.kind == 0   ? resources::NamedBitmap(c.name)
                             : c.kind == 1 ? resources::Bitmap(c.id)
                                           : resources::Icon(c.id);
        ASSERT_EQ(image.size(), QSize(c.width, c.height)) << c.name;
        std::set<QRgb> colours;
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Every pixel must be fully transparent or fully opaque.
                EXPECT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << c.name << " at " << x << "," << y;
                if (qAlpha(p) == 0)
                    ++transparent;
                else
                    colours.insert(p & 0xFFFFFFu);
            }
        // Only opaque pixels count as colours. The picture needs between 4 and 16 of them.
        EXPECT_LE(colours.size(), 16u) << c.name;
        EXPECT_GE(colours.size(), 4u) << c.name << " is drawn, not a flat fill";
        // Only the icons may contain transparent pixels, and each icon must have some.
        EXPECT_EQ(transparent > 0, c.kind == 2) << c.name;
        all.insert(colours.begin(), colours.end());
    }
    // One palette serves them all.
    EXPECT_LE(all.size(), 16u);
    // An unknown name gives a null image.
    EXPECT_TRUE(resources::NamedBitmap("NOBODYU").isNull());
}

TEST(DialogPictures, SpeakerIconsDifferOnlyWhereTheSoundIs) {
    // Both icons show the same speaker on the left; the right half carries waves or the cross.
    const QImage on = resources::Icon(171), off = resources::Icon(172);
    int leftDiffers = 0, rightDiffers = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Differences are tallied separately for the left half (x < 16) and the right half.
            const bool differs = on.pixel(x, y) != off.pixel(x, y);
            (x < 16 ? leftDiffers : rightDiffers) += differs;
        }
    EXPECT_EQ(leftDiffers, 0);
    EXPECT_GT(rightDiffers, 20);
    // Pixel (25, 16) in the silenced icon must be strongly red.
    EXPECT_GT(qRed(off.pixel(25, 16)), 150); // the cross is red where its strokes meet
}

} // namespace
