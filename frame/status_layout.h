// The status bar's panes: the layout set when the frame is created, and the game's pane names.
#pragma once
#include "rules/status_panes.h"

namespace frame {

inline constexpr int kStatusBarId = 32794;
inline constexpr int kStatusPaneCount = 11;

using rules::ApplyLayout;
using rules::ApplyPlayerLayout;
using rules::CurrentPlayerText;
using rules::kCurrentPlayerPane;
using rules::PaneSetting;
using rules::PaneStyle;
using rules::PlayerLayout;
using rules::StatusPanes;

// Set when the frame is created: labels for a stage game that no pane value ever fills.
std::span<const PaneSetting> CreationLayout();
void ApplyCreationLayout(StatusPanes& panes);

} // namespace frame
