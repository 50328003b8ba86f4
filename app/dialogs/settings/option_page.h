// The settings sheet's option page (dialog 154): ball speed, how the cue is worked, the player's
// class, the sound-file help and the table colour.
#pragma once
#include "app/dialogs/settings/property_page.h"
#include "app/dialogs/settings/speed_slider.h"

namespace app {

inline constexpr int kOptionPageId = 154;
inline constexpr int kSpeedSlider = 11; // made at first display
inline constexpr int kSpeedMax = 9;
inline constexpr int kShotModeFirstRadio = 181; // 180 + ShotMode
inline constexpr int kShotModeLastRadio = 182;
inline constexpr int kUserLevelFirstRadio = 160; // 159 + UserLevel
inline constexpr int kUserLevelLastRadio = 162;
inline constexpr int kSoundFileHelpButton = 125;
inline constexpr int kTableColourButton = 126;

class tabdialog4 final : public CPropertyPage {
    Q_OBJECT
public:
    explicit tabdialog4(SheetServices& services);

    // nullptr until the page has first shown.
    CSliderCtrl* Slider() const { return slider_; }

    // Every scroll notification of the slider: moves it once more for a line or a page (so a
    // key or a click on the channel goes two steps), then writes GameSpeed from where it stands.
    void OnHScroll(int code, int position);
    void OnShotModeRadio(int id);
    void OnUserLevelRadio(int id);
    void OnSoundFileHelp();
    void OnTableColour();

protected:
    void OnInitDialog() override;

private:
    CSliderCtrl* slider_ = nullptr;
};

} // namespace app
