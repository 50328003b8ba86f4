// Templates in dialog units: the conversion, the controls by id, the frame of caption-less dialogs.
#include "widgets/dialog_layout.h"
#include "tests/widgets/fake_pictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using widgets::ControlKind;

TEST(DialogLayout, DialogUnitsBecomePixelsByTheBaseUnits) {
    struct Case {
        widgets::BaseUnits u;
        int x, y, w, h;
        QRect want;
    };
    // Every case fits x * u.x / 4 and y * u.y / 8 with truncation. For example, 138 * 7 / 4 =
    // 241.5 gives 241, and 79 * 15 / 8 = 148.125 gives 148.
    const Case cases[] = {
        {{8, 16}, 49, 94, 40, 14, {98, 188, 80, 28}},
        {{7, 15}, 138, 12, 114, 79, {241, 22, 199, 148}}, // truncated, not rounded
        {{10, 19}, 3, 1, 5, 3, {7, 2, 12, 7}},
    };
    for (const Case& c : cases) EXPECT_EQ(widgets::MapDialogRect(c.u, c.x, c.y, c.w, c.h), c.want);
}

TEST(DialogLayout, TemplatesKeepTheUnitsOfTheirFaceAndTheStandInFitsItsCell) {
    struct Case {
        const char* face;
        int points;
        widgets::BaseUnits units;
        const char* family;
    };
    const Case cases[] = {
        {"ＭＳ Ｐ明朝", 11, {7, 15}, "IPAPMincho"}, // the shot bar's units
        {"標準明朝", 12, {8, 16}, "IPAMincho"},
        {"ＭＳ 明朝", 14, {10, 19}, "IPAMincho"},
        {"System", 12, {8, 16}, "IPAPGothic"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(widgets::TemplateBaseUnits(c.face, c.points), c.units) << c.face;
        const QFont f = widgets::TemplateFont(c.face, c.points);
        EXPECT_EQ(f.family(), c.family);
        EXPECT_LE(QFontMetrics(f).height(), widgets::TemplatePixels(c.points)) << c.face;
        EXPECT_GE(QFontMetrics(f).height(), widgets::TemplatePixels(c.points) - 2) << c.face;
    }
}

// Fields are id, kind, caption, then x, y, w, h in dialog units. The trailing true on 9 goes with
// the test's expectation that 9 is disabled.
constexpr widgets::ControlTemplate kControls[] = {
    {7, ControlKind::RadioButton, "A", 4, 20, 30, 10},     {8, ControlKind::RadioButton, "B", 40, 20, 30, 10},
    {6, ControlKind::GroupBox, "Group", 2, 12, 90, 24},    {9, ControlKind::PictureButton, "GIRL", 4, 40, 20, 20, true},
    {1, ControlKind::DefaultButton, "OK", 60, 50, 30, 12},
};

TEST(DialogLayout, ControlsAreMadeAtTheirPlacesAndFoundByTheirIds) {
    // The 0 before the controls gives a dialog with no drawn frame. Compare 5 below, which puts
    // the client at (5, 5).
    const widgets::DialogTemplate t{1, 100, 80, "標準明朝", 12, "Title", 0, kControls};
    // GamePictureSizes supplies a picture for the "GIRL" picture button.
    widgets::CTemplateDialog dialog(t, nullptr, widgetstest::GamePictureSizes());
    const widgets::BaseUnits& u = dialog.Units();
    EXPECT_EQ(dialog.ClientSize(), widgets::MapDialogRect(u, 0, 0, 100, 80).size());
    EXPECT_EQ(dialog.windowTitle(), "Title");
    ASSERT_NE(dialog.Control<QRadioButton>(7), nullptr);
    EXPECT_EQ(dialog.Control(8)->geometry(), widgets::MapDialogRect(u, 40, 20, 30, 10));
    EXPECT_EQ(widgets::ControlId(dialog.Control(6)), 6);
    EXPECT_TRUE(dialog.Control<QPushButton>(1)->isDefault());
    EXPECT_FALSE(dialog.Control(9)->isEnabled());
    // An id that no control has gives nullptr.
    EXPECT_EQ(dialog.Control(42), nullptr);
    // The group box lies under the radio buttons it frames, so they take the clicks.
    const QObjectList& children = dialog.Client()->children();
    // The group box is listed after the radio buttons but is expected to come before them among
    // the children.
    EXPECT_LT(children.indexOf(dialog.Control(6)), children.indexOf(dialog.Control(7)));

    // Checking 8 within the range 7..8 unchecks 7.
    dialog.CheckRadioButton(7, 8, 8);
    EXPECT_FALSE(dialog.Control<QRadioButton>(7)->isChecked());
    EXPECT_TRUE(dialog.Control<QRadioButton>(8)->isChecked());
    dialog.CheckRadioButton(7, 8, 11); // outside: none checked
    EXPECT_FALSE(dialog.Control<QRadioButton>(8)->isChecked());
}

TEST(DialogLayout, ACaptionLessDialogDrawsItsFrameAroundTheClientArea) {
    const widgets::DialogTemplate t{2, 100, 80, "System", 12, nullptr, 5, kControls};
    // No picture lookup is passed, yet the template still holds the "GIRL" picture button.
    widgets::CTemplateDialog dialog(t, nullptr);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    // A frame of 5 adds 5 on every side, so the window is 10 wider and 10 taller than the client.
    EXPECT_EQ(dialog.WindowSize(), dialog.ClientSize() + QSize(10, 10));
    EXPECT_EQ(dialog.Client()->pos(), QPoint(5, 5));
    dialog.move(30, 40);
    // SetWindowSize sets the outer size and keeps the position, so the client becomes 120 - 10 by
    // 90 - 10.
    dialog.SetWindowSize(120, 90);
    EXPECT_EQ(dialog.pos(), QPoint(30, 40));
    EXPECT_EQ(dialog.ClientSize(), QSize(110, 80));
}

} // namespace
