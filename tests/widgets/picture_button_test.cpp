// The picture button: sized to its picture, the same picture in every state, nothing when missing.
#include "tests/widgets/fake_pictures.h"
#include "widgets/picture_button.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using widgets::CPictureButton;

// These tests cover CPictureButton, which takes its picture from a PictureLookup either by caption
// (AutoLoad) or by name (LoadBitmap). A found picture resizes the button to the picture's size but
// keeps its position. A lookup that fails leaves the size unchanged, and a failed load also drops
// any earlier picture. The painting tests grab the shown widget and compare pixels: the picture
// should look the same when pressed, focused or disabled, and a button without a picture should
// paint nothing over its parent.
TEST(PictureButton, AttachingResizesTheButtonToItsPictureAndKeepsItsPlace) {
    struct Case {
        const char* caption;
        bool byCaption;
        const char* name;
        QSize want;
        bool found;
    };
    // The caption cases expect AutoLoad to find the picture named by the caption plus "U", so
    // "MAN" gets MANU's 200 x 161.
    const Case cases[] = {
        {"MAN", true, nullptr, {200, 161}, true},
        {"SH", true, nullptr, {120, 68}, true},
        {"Winner", false, "BOYU", {95, 152}, true},
        {"GIRL", false, "GIRLU", {96, 144}, true},
        // Missing: no picture, the template's size stays.
        {"NOPE", true, nullptr, {40, 30}, false},
        {"Winner", false, "WINNERU", {40, 30}, false},
    };
    for (const Case& c : cases) {
        QWidget dialog;
        CPictureButton button(c.caption, &dialog, widgetstest::GamePictureSizes());
        // The template's place and size: 40 x 30 remains when no picture is found.
        button.setGeometry(17, 23, 40, 30);
        const bool found = c.byCaption ? button.AutoLoad() : button.LoadBitmap(c.name);
        EXPECT_EQ(found, c.found) << c.caption;
        EXPECT_EQ(button.size(), c.want) << c.caption;
        EXPECT_EQ(button.pos(), QPoint(17, 23)) << c.caption;
        EXPECT_EQ(button.Picture().isNull(), !c.found) << c.caption;
    }
}

// Pending events are processed first so the show and paint have happened. Converting to RGB32 lets
// the grab compare equal to a picture in the same format.
QImage Shown(QWidget& w) {
    QApplication::processEvents();
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PictureButton, PressedFocusedAndDisabledShowTheNormalPicture) {
    QWidget dialog;
    dialog.resize(300, 300);
    CPictureButton button("GIRL", &dialog, widgetstest::GamePictureSizes());
    ASSERT_TRUE(button.AutoLoad());
    dialog.show();
    const QImage normal = Shown(button);
    // The normal state must be the picture itself, pixel for pixel, with nothing drawn around it.
    EXPECT_EQ(normal, button.Picture().convertToFormat(QImage::Format_RGB32));

    button.setDown(true);
    EXPECT_EQ(Shown(button), normal) << "pressed";
    button.setDown(false);
    button.setFocus();
    EXPECT_EQ(Shown(button), normal) << "focused";
    button.setEnabled(false);
    EXPECT_EQ(Shown(button), normal) << "disabled";
}

TEST(PictureButton, AMissingPictureDrawsNothingAndAnEarlierOneGoes) {
    QWidget dialog;
    dialog.resize(200, 200);
    // A colour unlikely to appear in any picture, so any pixel the button paints would show.
    QPalette p = dialog.palette();
    p.setColor(QPalette::Window, QColor(1, 2, 3));
    dialog.setPalette(p);
    dialog.setAutoFillBackground(true);
    CPictureButton button("X", &dialog, widgetstest::GamePictureSizes());
    ASSERT_TRUE(button.LoadBitmap("SHU"));
    // This failed load must also clear the SHU picture loaded just before.
    EXPECT_FALSE(button.LoadBitmap("GONEU"));
    EXPECT_TRUE(button.Picture().isNull());
    dialog.show();
    button.setFocus();
    button.setDown(true);
    const QImage shown = Shown(button);
    // Every seventh pixel is sampled, even while the button is pressed and focused, and all must
    // show the parent's background.
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 7) ASSERT_EQ(shown.pixel(x, y), qRgb(1, 2, 3)) << x << "," << y;
}

} // namespace
