// The settings sheet's game page (dialog 151): against the computer or two players, the
// computer's cards, the opponent dialog, and the environment line.
#pragma once
#include "app/dialogs/settings/property_page.h"

namespace app {

inline constexpr int kGamePageId = 151;
inline constexpr int kGameVsComputerRadio = 117; // "ｺﾝﾋﾟｭｰﾀと対戦"
inline constexpr int kGameTwoPlayersRadio = 118; // "二人対戦"
inline constexpr int kGameOpponentLabel = 116;
inline constexpr int kGameOpponentName = 111;
inline constexpr int kGameShowCardsCheck = 145;
inline constexpr int kGameOpponentButton = 126;
inline constexpr int kGamePicture = 169;
inline constexpr int kGameEnvironmentLabel = 176;

class tabdialog1 final : public CPropertyPage {
    Q_OBJECT
public:
    explicit tabdialog1(SheetServices& services);

    // Reads Computer, ComputerName and ShowComputerCard and shows them.
    void Refresh();
    // The controls' handlers, after the click.
    void OnComputerRadio(int id);
    void OnShowCardsCheck();
    void OnOpponentButton();

protected:
    void OnInitDialog() override;

private:
    // Shows VsComputer, the opponent's name and ShowComputerCard.
    void ShowSettings();
};

} // namespace app
