// The settings sheet's sound page (dialog 153): music, wave or beep effects, the aiming sound,
// the silence switch with its speaker pictures, and the volume control.
#include "app/dialogs/settings/sound_page.h"

#include "app/dialogs/settings/volume_control.h"
#include "resources/pictures/pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace app {
namespace {

using widgets::ControlKind;

// The switches down the left; the speaker (sounding or silenced, one place) at the right of the
// silence switch, the volume button in the corner.
constexpr widgets::ControlTemplate kControls[] = {
    {kSoundMusicCheck, ControlKind::CheckBox, " 華麗なMIDI音楽を聞く", 8, 6, 120, 10},
    {kSoundWaveRadio, ControlKind::RadioButton, "楽しいWAVサウンドを楽しむ", 8, 21, 132, 10},
    {kSoundBeepRadio, ControlKind::RadioButton, "寂しいBeepで我慢する", 8, 33, 132, 10},
    {kSoundAimingCheck, ControlKind::CheckBox, "球筋を決めるとき、音を鳴らす", 8, 48, 132, 10},
    {kSoundSilenceCheck, ControlKind::CheckBox, "すべての音を鳴らさない", 8, 63, 132, 10},
    {kSoundSoundingPicture, ControlKind::Text, "", 166, 52, 19, 20},
    {kSoundSilencedPicture, ControlKind::Text, "", 166, 52, 19, 20},
    {kSoundVolumeButton, ControlKind::PushButton, "音量調整(&V)", 140, 86, 64, 14},
};

// The page uses the shared page font and size, and the template's title becomes the tab caption.
constexpr widgets::DialogTemplate kTemplate{kSoundPageId,   kPageWidth, kPageHeight, kPageFace,
                                            kPagePointSize, "ｻｳﾝﾄﾞ",    0,           kControls};

} // namespace

// Both speaker pictures share one place, so each gets its icon once here and ShowFlags later
// decides which of the two is visible.
tabdialog2::tabdialog2(SheetServices& services) : CPropertyPage(kTemplate, services) {
    Control<QLabel>(kSoundSoundingPicture)->setPixmap(QPixmap::fromImage(resources::Icon(kSoundingIcon)));
    Control<QLabel>(kSoundSilencedPicture)->setPixmap(QPixmap::fromImage(resources::Icon(kSilencedIcon)));
    connect(Control<QCheckBox>(kSoundMusicCheck), &QCheckBox::clicked, this, &tabdialog2::OnMusicCheck);
    for (int id : {kSoundWaveRadio, kSoundBeepRadio})
        connect(Control<QRadioButton>(id), &QRadioButton::clicked, this, [this, id] { OnSoundRadio(id); });
    connect(Control<QCheckBox>(kSoundAimingCheck), &QCheckBox::clicked, this, &tabdialog2::OnAimingCheck);
    connect(Control<QCheckBox>(kSoundSilenceCheck), &QCheckBox::clicked, this, &tabdialog2::OnSilenceCheck);
    connect(Control<QPushButton>(kSoundVolumeButton), &QPushButton::clicked, this, &tabdialog2::OnVolumeButton);
}

void tabdialog2::OnInitDialog() {
    const AppSettings& settings = s_.settings;
    // The silence box and the silenced picture both follow KillSound, so a silenced game shows the
    // checked box together with the silenced speaker.
    ShowFlags({settings.Music, settings.KyuSound, settings.KillSound, settings.KillSound});
    // A true Sound setting checks the wave radio, and a false one checks the beep radio.
    CheckRadioButton(kSoundWaveRadio, kSoundBeepRadio, settings.Sound ? kSoundWaveRadio : kSoundBeepRadio);
}

void tabdialog2::ShowFlags(const SoundPageFlags& flags) {
    Control<QCheckBox>(kSoundMusicCheck)->setChecked(flags.music);
    Control<QCheckBox>(kSoundAimingCheck)->setChecked(flags.aimingSound);
    Control<QCheckBox>(kSoundSilenceCheck)->setChecked(flags.silence);
    ShowControl(kSoundSilencedPicture, flags.silencedPicture);
    // Only one picture shows at a time, because the two are always given opposite visibility.
    ShowControl(kSoundSoundingPicture, !flags.silencedPicture);
}

void tabdialog2::OnMusicCheck() {
    // The sound system changes Music, and the box is then set from the setting, so it shows what
    // ToggleMusic left rather than only what the click did.
    s_.sound.ToggleMusic();
    Control<QCheckBox>(kSoundMusicCheck)->setChecked(s_.settings.Music);
}

void tabdialog2::OnSoundRadio(int id) {
    CheckRadioButton(kSoundWaveRadio, kSoundBeepRadio, id);
    // Only the wave radio makes Sound true, which is stored as "1"; the beep radio stores "0".
    s_.settings.Sound = id == kSoundWaveRadio;
    WriteString("Option", "Sound", s_.settings.Sound ? "1" : "0");
}

void tabdialog2::OnAimingCheck() {
    // The setting is flipped rather than read from the box, and the box is then set from the
    // setting so the two stay in step.
    s_.settings.KyuSound = !s_.settings.KyuSound;
    WriteString("Option", "KyuSound", s_.settings.KyuSound ? "1" : "0");
    Control<QCheckBox>(kSoundAimingCheck)->setChecked(s_.settings.KyuSound);
}

void tabdialog2::OnSilenceCheck() {
    const SilenceSwitchResult result = s_.sound.ToggleSilence(s_.boxes);
    // A cancelled switch unchecks the box and leaves the pictures as they were; otherwise the
    // sound system's result sets all three boxes and both pictures.
    if (result.cancelled) {
        Control<QCheckBox>(kSoundSilenceCheck)->setChecked(false);
        return;
    }
    ShowFlags(result.page);
}

// Whether a mixer started is not used here, since StartVolumeControl shows its own message when
// none can be started.
void tabdialog2::OnVolumeButton() { StartVolumeControl(s_.boxes); }

} // namespace app
