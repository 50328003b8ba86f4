// The card-draw dialog: the reminder before a card is taken and the click on the deck.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "app/dialogs/card_draw_dlg.h"
#include "rules/messages.h"
#include "rules_fixture.h"

namespace {

using rulestest::GameFixture;

TEST(CardDrawDialog, EnterBeforeTheDeckIsClickedRemindsAndStaysOpen) {
    // The deal list holds only card 44, and player 1 starts with card 3.
    GameFixture f({44});
    f.SetHand(1, {3});
    app::CCardDrawDlg dlg(f.game);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("持ちのカード追加"));
    EXPECT_EQ(dlg.Instruction()->text(), QString::fromUtf8("カード山をクリックしてカードを１枚取ってください"));
    EXPECT_TRUE(dlg.Instruction()->isVisible());
    // The OK button stays hidden until a card has been taken.
    EXPECT_FALSE(dlg.OkButton()->isVisible());

    // None of these keys closes the dialog; each one shows the reminder box once, so three keys
    // give three boxes.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(&dlg, Qt::Key(key));
    ASSERT_EQ(f.boxes.shown.size(), 3u);
    for (const auto& shown : f.boxes.shown) {
        EXPECT_EQ(shown.text, "カード山をクリックして、カードを１枚取ってください");
        EXPECT_EQ(shown.type, unsigned(platform::MB_OK));
    }
    EXPECT_TRUE(dlg.isVisible());
    // The hand is unchanged, because no key deals a card.
    EXPECT_EQ(f.Hand(1), (std::vector<int>{3}));
    EXPECT_FALSE(dlg.CardTaken());
}

TEST(CardDrawDialog, ClickingTheDeckTakesOneCardAndCloses) {
    GameFixture f({44, 45});
    f.SetHand(1, {3});
    app::CCardDrawDlg dlg(f.game);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const uint32_t before = f.clock.Ticks();
    // The click deals the next card from the list, 44, onto the end of the hand and accepts the
    // dialog.
    QTest::mouseClick(dlg.TopCard(), Qt::LeftButton);
    EXPECT_TRUE(dlg.CardTaken());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(f.Hand(1), (std::vector<int>{3, 44}));
    EXPECT_EQ(f.game.cards.LastDealtCard, 44);
    // Taking the card waits exactly 1000 ticks on the virtual clock.
    EXPECT_EQ(f.clock.Ticks() - before, 1000u);
    EXPECT_TRUE(f.boxes.shown.empty());
    EXPECT_TRUE(dlg.Instruction()->isHidden());
    // The taken card is placed 25 pixels right of the dialog's centre and 25 down; a
    // 400-pixel-wide dialog puts it at (225, 25).
    EXPECT_EQ(dlg.TakenCard()->pos(), QPoint(dlg.width() / 2 + 25, 25));
    // A second release on the deck gives nothing more.
    QTest::mouseClick(dlg.TopCard(), Qt::LeftButton);
    // Card 45 is still in the list, yet the hand keeps its two cards.
    EXPECT_EQ(f.Hand(1), (std::vector<int>{3, 44}));
}

TEST(CardDrawDialog, ThePromptRunsTheDialogAndRepaintsTheStrip) {
    GameFixture f({44});
    f.SetHand(1, {3});
    app::DialogCardDraw prompt;
    // A zero timer fires only once prompt.Run has entered the dialog's modal loop, so the lambda
    // can find the dialog as the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<app::CCardDrawDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        QTest::keyClick(dlg, Qt::Key_Return); // the reminder first
        QTest::mouseClick(dlg->TopCard(), Qt::LeftButton);
    });
    prompt.Run(f.game);
    EXPECT_EQ(f.Hand(1), (std::vector<int>{3, 44}));
    // The single box comes from the Return press before the click.
    EXPECT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.drawing.strips, 1) << "the card strip message redraws the strip";
    EXPECT_EQ(f.hooks.repaints, 1);
}

} // namespace
