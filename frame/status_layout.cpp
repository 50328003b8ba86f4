// The status bar's layout when the frame is created.
#include "frame/status_layout.h"

namespace frame {
namespace {

// One entry per pane, 0 to 10. Pane 0 stretches and takes the spare width. Each odd pane is a
// raised 80-pixel label, followed by a sunken 35-pixel value pane.
const PaneSetting kCreation[] = {
    {0, PaneStyle::Stretch, 1, ""},  {1, PaneStyle::PopOut, 80, "ステージ"},
    {2, PaneStyle::Normal, 35, ""},  {3, PaneStyle::PopOut, 80, "残り球数"},
    {4, PaneStyle::Normal, 35, ""},  {5, PaneStyle::PopOut, 80, "標準手数"},
    {6, PaneStyle::Normal, 35, ""},  {7, PaneStyle::PopOut, 80, "現在手数"},
    {8, PaneStyle::Normal, 35, ""},  {9, PaneStyle::PopOut, 80, "最高成績"},
    {10, PaneStyle::Normal, 35, ""},
};

} // namespace

std::span<const PaneSetting> CreationLayout() { return kCreation; }
void ApplyCreationLayout(StatusPanes& panes) { ApplyLayout(panes, kCreation); }

} // namespace frame
