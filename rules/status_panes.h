// The status bar's panes as the game sets them: the interface, the player layout, whose turn it is.
#pragma once
#include <span>
#include <string>

namespace rules {

enum class PaneStyle { Normal, PopOut, Stretch };

// What the game needs of the status bar; the real bar repaints a pane as soon as its text changes.
class StatusPanes {
public:
    virtual ~StatusPanes() = default;
    virtual void SetPaneInfo(int index, PaneStyle style, int width) = 0;
    virtual void SetPaneText(int index, const std::string& text) = 0; // UTF-8
};

struct PaneSetting {
    int index;
    PaneStyle style;
    int width;        // pixels
    const char* text; // nullptr leaves the text as it is
};

// Set whenever a match is reset: the two players and whose turn it is.
std::span<const PaneSetting> PlayerLayout();

// Styles and widths first, then the texts, pane by pane.
void ApplyLayout(StatusPanes& panes, std::span<const PaneSetting> layout);
void ApplyPlayerLayout(StatusPanes& panes);

inline constexpr int kCurrentPlayerPane = 5;
// "現在のプレーヤーは Player1 です" or the same for Player2, shown in the current player's pane.
std::string CurrentPlayerText(int player);

} // namespace rules
