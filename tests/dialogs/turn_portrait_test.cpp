// The turn portrait: sized to the opponent's picture plus its frame, centred, and on screen for
// the turn change's 800 ms.
#include "app/dialogs/turn_portrait_dlg.h"
#include "app/match_hooks.h"
#include "dialog_fixture.h"
#include "rules/game.h"

#include <gtest/gtest.h>

namespace {

using dialogstest::DialogTest;
using TurnPortrait = DialogTest;

TEST_F(TurnPortrait, TheWindowIsThePortraitAndSixPixels) {
    struct Case {
        int computerName;
        QSize picture;
    };
    // Each ComputerName has its own picture size. Values outside 1 to 3 fall back to the third
    // one.
    const Case cases[] = {
        {1, {96, 144}},
        {2, {95, 152}},
        {3, {95, 146}},
        // Outside 1..3 the third opponent's face, as for every name and text.
        {0, {95, 146}},
        {7, {95, 146}},
    };
    for (const Case& c : cases) {
        app::CTurnPortraitDlg d(c.computerName, &owner, pictures);
        const QWidget* button = d.Control(app::kTurnPortraitButton);
        EXPECT_EQ(button->size(), c.picture) << c.computerName;
        // The window is the picture plus 3 pixels on every side: 96x144 gives 102x150.
        EXPECT_EQ(d.WindowSize(), c.picture + QSize(6, 6)) << c.computerName;
        // The portrait starts 3 pixels in from the window's corner, leaving an equal frame on all
        // sides.
        EXPECT_EQ(button->mapTo(&d, QPoint(0, 0)), QPoint(3, 3));
        EXPECT_EQ(d.geometry().center(), owner.geometry().center());
        EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(d.isModal());
    }
    // Without its picture the window keeps the template's size and shows no face.
    app::CTurnPortraitDlg bare(2, &owner, widgetstest::FakePictures({}));
    // The 60x89 template rectangle is mapped through the dialog's base units and then gets the
    // same 6-pixel frame.
    EXPECT_EQ(bare.WindowSize(), widgets::MapDialogRect(bare.Units(), 0, 0, 60, 89).size() + QSize(6, 6));
}

// A clock that jumps to the tick waited for and notes whether the portrait showed meanwhile.
struct WatchingClock final : platform::Clock {
    // Ticks start at 5000. Idle jumps straight to the awaited tick, so the test spends no real
    // time waiting. The recorded times then differ by exactly the wait requested.
    uint32_t now = 5000;
    std::function<void()> idle;
    uint32_t Ticks() override { return now; }
    // The callback runs before the jump, so it sees the portrait's state during the wait.
    void Idle(uint32_t until) override {
        if (idle) idle();
        now = until;
    }
};

// Forwards both hooks to the real dialogs and stamps the clock. The show time is taken after
// showing and the hide time before hiding.
struct PortraitHooks final : rules::MatchHooks {
    PortraitHooks(app::MatchDialogs& d, WatchingClock& c) : dialogs(d), clock(c) {}
    void ShowTurnPortrait() override {
        dialogs.ShowTurnPortrait();
        shownAt = clock.now;
    }
    void HideTurnPortrait() override {
        hiddenAt = clock.now;
        dialogs.HideTurnPortrait();
    }
    app::MatchDialogs& dialogs;
    WatchingClock& clock;
    uint32_t shownAt = 0, hiddenAt = 0;
};

TEST_F(TurnPortrait, TheTurnToTheComputerShowsItForEightHundredMilliseconds) {
    struct Case {
        int vs;
        int from;
        bool shown;
    };
    // Only a match against the computer (vs=1) switching away from player 1 shows the portrait.
    // Switching from player 2, or playing with vs=0, shows nothing.
    const Case cases[] = {{1, 1, true}, {1, 2, false}, {0, 1, false}};
    for (const Case& c : cases) {
        QWidget view(&owner);
        app::MatchDialogs dialogs(settings, *sound, &owner, &view, pictures);
        WatchingClock wclock;
        PortraitHooks hooks(dialogs, wclock);
        platform::ScriptedMessageBoxes boxes;
        rules::GameSound noSound;
        rules::TableDrawing drawing;
        rules::ListDealer dealer({});
        rules::ImmediateCardDraw cardDraw;
        settings.VsComputer = c.vs;
        rules::Game game(rules::GameServices{wclock, boxes, noSound, drawing, dealer, cardDraw, hooks}, settings);
        game.cycle.RestartPending = false;
        game.table.CurrentPlayer = c.from;
        bool visibleWhileWaiting = false;
        // visibleWhileWaiting stays false if Idle is never called; each later Idle call overwrites
        // it.
        wclock.idle = [&] { visibleWhileWaiting = dialogs.TurnPortrait() && dialogs.TurnPortrait()->isVisible(); };

        game.SwitchPlayer();
        SCOPED_TRACE(c.vs * 10 + c.from);
        EXPECT_EQ(visibleWhileWaiting, c.shown);
        // When neither hook runs, both stamps stay 0, so the unsigned difference is 0.
        EXPECT_EQ(hooks.hiddenAt - hooks.shownAt, c.shown ? 800u : 0u);
        // SwitchPlayer leaves no portrait behind once the wait is over.
        EXPECT_EQ(dialogs.TurnPortrait(), nullptr); // destroyed after
    }
}

} // namespace
