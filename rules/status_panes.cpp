// The player layout of the status bar and whose turn it says it is.
#include "rules/status_panes.h"

namespace rules {
namespace {

// Panes 3 and 6 name the two players and pane 5, the current-player pane, stretches and starts on
// Player1. The other eight panes go back to the normal style with zero width and keep their texts.
const PaneSetting kPlayer[] = {
    {3, PaneStyle::PopOut, 115, "☆<Player1>"}, {5, PaneStyle::Stretch, 115, "現在のプレーヤーは Player1 です"},
    {6, PaneStyle::PopOut, 115, "☆<Player2>"}, {0, PaneStyle::Normal, 0, nullptr},
    {1, PaneStyle::Normal, 0, nullptr},        {2, PaneStyle::Normal, 0, nullptr},
    {4, PaneStyle::Normal, 0, nullptr},        {7, PaneStyle::Normal, 0, nullptr},
    {8, PaneStyle::Normal, 0, nullptr},        {9, PaneStyle::Normal, 0, nullptr},
    {10, PaneStyle::Normal, 0, nullptr},
};

} // namespace

std::span<const PaneSetting> PlayerLayout() { return kPlayer; }

void ApplyLayout(StatusPanes& panes, std::span<const PaneSetting> layout) {
    // Every pane gets its style and width in this pass before any text is set in the next; a null
    // text leaves the pane showing what it had.
    for (const PaneSetting& p : layout) panes.SetPaneInfo(p.index, p.style, p.width);
    for (const PaneSetting& p : layout)
        if (p.text) panes.SetPaneText(p.index, p.text);
}

void ApplyPlayerLayout(StatusPanes& panes) { ApplyLayout(panes, kPlayer); }

std::string CurrentPlayerText(int player) {
    // Any number other than 2, including 0, gets the Player1 text.
    return player == 2 ? "現在のプレーヤーは Player2 です" : "現在のプレーヤーは Player1 です";
}

} // namespace rules
