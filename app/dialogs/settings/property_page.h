// A page of the settings sheet: a template dialog shown inside the sheet's tabs, initialised the
// first time its tab is shown.
#pragma once
#include "app/settings.h"
#include "app/sound_system.h"
#include "platform/message_box.h"
#include "widgets/dialog_layout.h"

#include <QColor>

#include <functional>
#include <optional>
#include <string>

namespace app {

// What the sheet and its pages work with; all of it belongs to the caller and outlives the sheet.
struct SheetServices {
    AppSettings& settings;
    SoundSystem& sound;
    platform::MessageBoxes& boxes;
    // The table's ScatterVariant, set for the rest of the run when the game page first shows.
    bool& scatterVariant;
    // The line that replaces the game page's label 176 (UTF-8).
    std::string environmentText;
    // Opens the help at a context number; empty: OpenHelp.
    std::function<void(int context)> openHelp = {};
    // The colour chooser, starting at `initial`; nothing when cancelled. Empty: the platform's.
    std::function<std::optional<QColor>(QColor initial, QWidget* owner)> chooseColour = {};
    // Named bitmaps of the picture buttons; empty: the game's own.
    widgets::PictureLookup pictures = {};
};

// The sheet's pages share the template font and size.
inline constexpr const char* kPageFace = "ＭＳ ゴシック";
inline constexpr int kPagePointSize = 10;
inline constexpr int kPageWidth = 211;
inline constexpr int kPageHeight = 106;

class CPropertyPage : public widgets::CTemplateDialog {
    Q_OBJECT
public:
    // The template's title is the page's tab caption.
    CPropertyPage(const widgets::DialogTemplate& t, SheetServices& services);

    QString Caption() const { return windowTitle(); }
    bool Initialised() const { return initialised_; }

protected:
    // The page's own first-display work, after its controls exist.
    virtual void OnInitDialog() = 0;
    void showEvent(QShowEvent* e) override;
    // Enter and Escape belong to the sheet (OK and Cancel), not to the page.
    void keyPressEvent(QKeyEvent* e) override;

    SheetServices& s_;

private:
    bool initialised_ = false;
};

} // namespace app
