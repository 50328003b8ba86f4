// A laid-out table on an offscreen surface, painted the way the game paints it (the game object
// through the view's drawing), with the view's resources for drawing single pieces on it.
#pragma once
#include "platform/clock.h"
#include "platform/dc.h"
#include "platform/message_box.h"
#include "platform/surface.h"
#include "render/ball_painter.h"
#include "render/canvas.h"
#include "render/card_strip.h"
#include "render/table_painter.h"
#include "render/view_drawing.h"
#include "rules/game.h"
#include "table/layout.h"

#include <QImage>

#include <initializer_list>
#include <vector>

namespace rendertest {

// Records the stroke animation's waits.
class RecordingDrawHost : public render::DrawHost {
public:
    std::vector<int> delays;
    void Delay(int ms) override { delays.push_back(ms); }
};

// A table for a client of w x h pixels in a window 8 pixels wider and 46 taller. Player 1 holds
// five cards face up, player 2 five face down.
struct Table {
    platform::Surface surface;
    platform::VirtualClock clock;
    platform::ScriptedMessageBoxes boxes;
    rules::GameSound sound;
    rules::ListDealer dealer{{}};
    rules::ImmediateCardDraw cardDraw;
    rules::MatchHooks hooks;
    rules::AppSettings settings;
    render::ViewDrawing drawing{surface, &game.view, "no-such-color.def"};
    rules::Game game{rules::GameServices{clock, boxes, sound, drawing, dealer, cardDraw, hooks}, settings};
    table::TableState& t = game.table;

    platform::CDC dc;
    render::ViewResources res;
    render::AimMarks marks;
    RecordingDrawHost host;
    render::Canvas canvas{dc, t, res, marks, host, game.view.PlacementState};

    Table(int w, int h, int frameWidth = 0) : surface(QSize(w, h)), dc(surface) {
        settings.Music = false;
        table::TableGeometry& g = t.Geometry;
        g.FrameWidth = frameWidth ? frameWidth : 10 * (w + 8);
        g.FrameHeight = 10 * (h + 46);
        table::SelectBallSize(g, h, 16);
        table::LayOutTable(g, w, h);
        table::LayOutPockets(g, w, h);
        table::LayOutSpots(g);
        table::PlaceRack(g, t.Document.BallPos);
        t.Shot.CueBallTrack = table::CueBallStart(g);
        t.Document.BallPos[0] = t.Shot.CueBallTrack;
        t.CurrentPlayer = 1;
        Deal(1, {1, 15, 29, 43, 52});
        Deal(2, {2, 16, 30, 44, 51});
        render::LoadViewResources(res, g.BallDiameter);
        render::PrepareSurface(dc, g, res.GamePalette);
    }

    void Deal(int player, std::initializer_list<int> cards) {
        rules::Hand& hand = game.cards.hands[player];
        hand = rules::Hand{};
        for (int card : cards) hand.cards[++hand.count] = card;
    }
    // The full table paint as the game runs it.
    void Paint() { game.DrawTable(); }

    QRgb Pixel(int x, int y) const { return surface.Image().pixel(x, y) & 0xFFFFFFu; }
    // The pixel under a point in LU.
    QRgb PixelAt(int lx, int ly) const { return Pixel(lx / 10, ly / 10); }
};

} // namespace rendertest
