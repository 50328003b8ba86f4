// The settings sheet's sound page (dialog 153): music, wave or beep effects, the aiming sound,
// the silence switch with its speaker pictures, and the volume control.
#pragma once
#include "app/dialogs/settings/property_page.h"

namespace app {

inline constexpr int kSoundPageId = 153;
inline constexpr int kSoundMusicCheck = 145;
inline constexpr int kSoundWaveRadio = 117;
inline constexpr int kSoundBeepRadio = 118;
inline constexpr int kSoundAimingCheck = 146;
inline constexpr int kSoundSilenceCheck = 147;
inline constexpr int kSoundSoundingPicture = 174; // icon 171
inline constexpr int kSoundSilencedPicture = 175; // icon 172
inline constexpr int kSoundVolumeButton = 180;
inline constexpr int kSoundingIcon = 171;
inline constexpr int kSilencedIcon = 172;

class tabdialog2 final : public CPropertyPage {
    Q_OBJECT
public:
    explicit tabdialog2(SheetServices& services);

    // The controls' handlers, after the click.
    void OnMusicCheck();
    void OnSoundRadio(int id);
    void OnAimingCheck();
    void OnSilenceCheck();
    void OnVolumeButton();

protected:
    void OnInitDialog() override;

private:
    void ShowFlags(const SoundPageFlags& flags);
};

} // namespace app
