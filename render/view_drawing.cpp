// The view's drawing as the game calls it.
#include "render/view_drawing.h"
#include "render/ball_painter.h"
#include "render/card_strip.h"
#include "render/cloth_colour.h"
#include "render/cue.h"
#include "render/guide.h"
#include "render/stroke_animation.h"
#include "render/table_painter.h"
#include "rules/game.h"
#include "table/layout.h"

namespace render {

// Only the stroke animation's Delay reaches out; the game draws its own strip, card show and
// balls.
class ViewDrawing::Host final : public NullDrawHost {
public:
    // A Host holds only a reference to the caller's function; each Host is built inside WithCanvas
    // and dies with it, so the reference is used only while that draw runs.
    explicit Host(const std::function<void(int)>& delay) : delay_(delay) {}
    void Delay(int ms) override {
        // An empty function makes Delay do nothing. Every draw except AnimateCueStroke gets an
        // empty one from WithCanvas's default argument.
        if (delay_) delay_(ms);
    }

private:
    const std::function<void(int)>& delay_;
};

ViewDrawing::ViewDrawing(platform::Surface& surface, const rules::ViewState* gameView, const std::string& clothFile)
    : surface_(surface), dc_(surface), gameView_(gameView) {
    // Only the cloth colour is read here. Fonts, cue-ball pictures and tiles wait for the first
    // WithCanvas, when the ball diameter is known.
    res_.ClothColour = LoadClothColour(clothFile);
}

int ViewDrawing::ClientWidth() const { return surface_.Image().width(); }
int ViewDrawing::ClientHeight() const { return surface_.Image().height(); }

void ViewDrawing::WithCanvas(const table::TableState& t, const std::function<void(Canvas&)>& draw,
                             const std::function<void(int)>& delay) {
    // The resources depend on the ball diameter, so they are rebuilt only when it changes.
    // loadedDiameter_ starts at -1, so the first draw always loads them.
    if (loadedDiameter_ != t.Geometry.BallDiameter) {
        LoadViewResources(res_, t.Geometry.BallDiameter);
        loadedDiameter_ = t.Geometry.BallDiameter;
    }
    static constexpr int kNotPlacing = 0;
    // Each draw resets the mapping and selects the palette first, so every painter sees frame
    // units whatever ran before it.
    render::PrepareSurface(dc_, t.Geometry, res_.GamePalette);
    Host host(delay);
    // Without a game view, the canvas is told that no cue ball is being placed (state 0).
    Canvas canvas{dc_, t, res_, marks_, host, gameView_ ? gameView_->PlacementState : kNotPlacing};
    draw(canvas);
}

void ViewDrawing::DrawTable(const table::TableState& t) {
    WithCanvas(t, [](Canvas& c) {
        DrawTableBed(c);
        DrawDiamondMarks(c);
    });
}

void ViewDrawing::DrawSpots(const table::TableState& t) {
    // The spot inset is worked out from the geometry here and handed to the painter as a plain
    // number.
    WithCanvas(t, [](Canvas& c) { render::DrawSpots(c, table::SpotInset(c.t.Geometry)); });
}

void ViewDrawing::DrawPockets(const table::TableState& t) {
    WithCanvas(t, [](Canvas& c) { render::DrawPockets(c); });
}

void ViewDrawing::DrawBall(const table::TableState& t, int x, int y, int ball) {
    WithCanvas(t, [&](Canvas& c) { render::DrawBall(c, x, y, ball); });
}

void ViewDrawing::EraseBall(const table::TableState& t, int x, int y) {
    WithCanvas(t, [&](Canvas& c) { render::EraseBall(c, x, y); });
}

// The ball is erased at its old place and drawn at the new one within the same canvas and
// preparation.
void ViewDrawing::DrawPocketedBall(const table::TableState& t, int ball, int, int fromX, int fromY, int atX, int atY) {
    WithCanvas(t, [&](Canvas& c) {
        render::EraseBall(c, fromX, fromY);
        render::DrawBall(c, atX, atY, ball);
    });
}

void ViewDrawing::ClearCardStrip(const table::TableState& t) {
    WithCanvas(t, [](Canvas& c) { render::ClearCardStrip(c); });
}

// Cards go straight to the surface without WithCanvas, so no mapping, palette or resource reload
// happens for them.
void ViewDrawing::DrawCard(int picture, int x, int y) { render::DrawCard(surface_, picture, x, y); }

void ViewDrawing::DrawCue(const table::TableState& t, table::Point p, table::Point b) {
    WithCanvas(t, [&](Canvas& c) { render::DrawCue(c, p, b); });
}

void ViewDrawing::DrawGuide(table::TableState& t) {
    // The guide lines are computed before the canvas is built, then only drawn inside it.
    const table::GuideLines lines = table::ComputeGuide(t);
    WithCanvas(t, [&](Canvas& c) { render::DrawGuide(c, lines); });
}

void ViewDrawing::EraseCueAndGuide(table::TableState& t) {
    // What to erase comes from the guide ends held in marks_ (GuideFirst and GuideSecond), not
    // from a fresh computation.
    const table::GuideLines lines = table::GuideToErase(t, marks_.GuideFirst, marks_.GuideSecond);
    WithCanvas(t, [&](Canvas& c) { render::EraseCueAndGuide(c, lines); });
}

void ViewDrawing::DrawPushCue(const table::TableState& t, float dir, float pushOffset) {
    // The offset is stored before drawing because the canvas carries marks_, so the painter can
    // see the new value.
    marks_.PushOffset = pushOffset;
    WithCanvas(t, [&](Canvas& c) { render::DrawPushCue(c, dir); });
}

void ViewDrawing::DrawContactMark(const table::TableState& t) {
    WithCanvas(t, [](Canvas& c) { render::DrawContactMark(c); });
}

void ViewDrawing::AnimateCueStroke(const table::TableState& t, table::Point p, table::Point cue, int e,
                                   const std::function<void(int)>& delay) {
    // Only this call passes a delay through, so the stroke animation can pause between frames
    // using the game's Delay.
    WithCanvas(
        t, [&](Canvas& c) { render::AnimateCueStroke(c, p, cue, e); }, delay);
}

} // namespace render
