// Writes full tables with the rack and both hands to PNG files, to look at.
#include "render_fixture.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The first argument names the directory the PNG files are written into; without one they go
    // to the current directory.
    const char* out = argc > 1 ? argv[1] : ".";
    for (auto [w, h] : {std::pair{800, 560}, std::pair{1798, 1010}, std::pair{632, 413}}) {
        rendertest::Table tb(w, h);
        // Balls 3 and 12 are taken off the table, so the rack is painted with two gaps.
        tb.t.Document.BallPos[3] = {table::OffTable, 1};
        tb.t.Document.BallPos[12] = {table::OffTable, 2};
        // Balls 5 and 6 get the same motion record except its sixth field, which the loop below
        // steps as the rolling phase, so two phases show inside the rack.
        tb.t.Motion.Motion[5] = {250, -250, 1, 10, 0, 1, 0};
        tb.t.Motion.Motion[6] = {250, -250, 1, 10, 0, 2, 0};
        // On the break, with the fixture's placement state 0, the paint draws the head-string
        // line.
        tb.t.Shot.BreakShot = true;
        tb.Paint();
        // The width alone names the file, for example table_800.png.
        const std::string path = std::string(out) + "/table_" + std::to_string(w) + ".png";
        tb.surface.Image().save(QString::fromStdString(path));
        const table::TableGeometry& g = tb.t.Geometry;
        // The printed values are in LU; the fixture's PixelAt divides by 10 to get pixels.
        std::printf("%s D=%d rail=%d headX=%d\n", path.c_str(), g.BallDiameter, g.RailWidth,
                    table::HeadLineX(tb.t.Geometry));
        for (int p = 1; p <= 6; ++p)
            std::printf("  pocket %d: %d %d %d %d\n", p, g.PocketRect[p].left, g.PocketRect[p].top,
                        g.PocketRect[p].right, g.PocketRect[p].bottom);
        std::printf("  spots L %d %d C %d %d R %d %d\n", g.LeftSpot.left, g.LeftSpot.top, g.CentreSpot.left,
                    g.CentreSpot.top, g.RightSpot.left, g.RightSpot.top);
        std::printf("  rack area %d %d %d %d cushions %d %d %d %d\n", g.RackArea.left, g.RackArea.top, g.RackArea.right,
                    g.RackArea.bottom, g.CushionRect.left, g.CushionRect.top, g.CushionRect.right,
                    g.CushionRect.bottom);
    }
    // Every ball at rest, then ball 12 in each rolling phase, on an empty table.
    for (auto [w, h, frame] : {std::tuple{800, 560, 0}, std::tuple{692, 500, 7000}}) {
        // A frame of 0 keeps the fixture's frame width of 10 * (w + 8); 7000 replaces it.
        rendertest::Table tb(w, h, frame);
        for (int id = 0; id <= table::LastBall; ++id) tb.t.Document.BallPos[id] = {table::OffTable, 0};
        tb.t.Shot.CueBallTrack = {table::OffTable, 0};
        tb.Paint();
        const int D = tb.t.Geometry.BallDiameter;
        // Balls are drawn in one row at y = 2000 LU, a diameter plus 100 LU apart; with D = 250
        // they sit at x = 1000, 1350, 1700 and so on.
        for (int id = 0; id <= table::LastBall; ++id) render::DrawBall(tb.canvas, 1000 + id * (D + 100), 2000, id);
        for (int step = 0; step < 8; ++step) {
            // Steps 0 to 6 roll upward with the phase equal to the step; step 7 shows phase 2
            // again, but rolling downward.
            tb.t.Motion.Motion[12] = {250, step == 7 ? 250 : -250, 1, 10, 0, step == 7 ? 2 : step, 0};
            render::DrawBall(tb.canvas, 1000 + step * (D + 100), 3000, 12);
        }
        const std::string path = std::string(out) + "/balls_" + std::to_string(w) + ".png";
        // The crop starts 100 LU left of and above the first ball and is 150 pixels tall, so it
        // covers both rows; with D = 250 it is 560 by 150 pixels, scaled to 1680 by 450.
        tb.surface.Image()
            .copy(90, 190, 16 * (D + 100) / 10, 150)
            .scaled(16 * (D + 100) / 10 * 3, 450)
            .save(QString::fromStdString(path));
    }
    return 0;
}
