// The opponent dialog: play against the computer or two-handed, and which opponent to meet.
#pragma once
#include "app/settings.h"
#include "platform/message_box.h"
#include "widgets/dialog_layout.h"

namespace app {

inline constexpr int kOpponentDialogId = 148;
inline constexpr int kOpponentComputerCheck = 145;
inline constexpr int kOpponentFirstRadio = 117; // 117..119: opponents 1..3
inline constexpr int kOpponentLastRadio = 119;
inline constexpr int kOpponentGroup = 116;
inline constexpr int kOpponentText = 104;
inline constexpr int kOpponentPictures[3] = {168, 169, 171};

inline constexpr const char* kOpponentTitle = "対戦設定";
inline constexpr const char* kNotAgainstComputerMessage =
    "コンピュータと対戦するように設定されていません\n私を対戦相手として選択できません\n"
    "右上のコンピュータと対戦するをチェックしてください";

class COpponentDlg final : public widgets::CTemplateDialog {
    Q_OBJECT
public:
    // Every change is written to the settings file (and `settings`) the moment it is made.
    COpponentDlg(AppSettings& settings, platform::MessageBoxes& boxes, QWidget* owner,
                 widgets::PictureLookup pictures = {});

    int m_computer = 0;

    // The check box's and the radio buttons' handlers, after the click has changed the control.
    void OnComputerCheck();
    void OnOpponentRadio(int id);

private:
    void OnInitDialog();

    AppSettings& settings_;
    platform::MessageBoxes& boxes_;
};

} // namespace app
