// The About box: the picture's place and the box's size from the client size, the machine's
// figures in KB, the empty disk field.
#include "app/dialogs/about_dlg.h"
#include "dialog_fixture.h"

#include <gtest/gtest.h>

namespace {

using dialogstest::DialogTest;

app::MachineFigures Figures(uint64_t memory, std::optional<uint64_t> disk) {
    return {[=] { return memory; }, [=] { return disk; }};
}

QString Text(const app::CAboutDlg& d, int id) { return d.Control<QLabel>(id)->text(); }

using AboutBox = DialogTest;

TEST_F(AboutBox, PictureAndBoxArePlacedFromTheClientSize) {
    struct Case {
        widgets::PictureLookup pictures;
        QSize picture;
    };
    const Case cases[] = {
        {pictures, {200, 161}}, {widgetstest::FakePictures({}), {}}, // no picture: the button keeps its template size
    };
    for (const Case& c : cases) {
        app::CAboutDlg probe(&owner, Figures(0, 0), widgetstest::FakePictures({}));
        const widgets::BaseUnits& u = probe.Units();
        const QSize client = widgets::MapDialogRect(u, 0, 0, 274, 135).size();
        const QSize button = c.picture.isValid() ? c.picture : widgets::MapDialogRect(u, 138, 12, 114, 79).size();
        const int cw = client.width(), ch = client.height();

        app::CAboutDlg about(&owner, Figures(0, 0), c.pictures);
        const QWidget* picture = about.Control(app::kAboutPicture);
        EXPECT_EQ(picture->size(), button);
        EXPECT_EQ(picture->pos(), QPoint(cw / 2 + 3, int((ch * 0.8 - button.height()) * 0.5)));
        EXPECT_EQ(about.WindowSize(), QSize(button.width() + cw - cw / 2 + 40, ch + 5));
        EXPECT_FALSE(picture->isEnabled());
        EXPECT_EQ(about.geometry().center(), owner.geometry().center());
    }
}

TEST_F(AboutBox, MemoryAndFreeSpaceShowInKilobytesWithTheirTrailingBlank) {
    struct Case {
        uint64_t memory;
        std::optional<uint64_t> disk;
        const char* wantMemory;
        const char* wantDisk;
    };
    const Case cases[] = {
        {16ull << 20, 300000000ull, "16384 KB ", "292968 KB "},
        // More than 4 GB free: the real figure, not one wrapped at 32 bits.
        {8ull << 30, 5000000000ull, "8388608 KB ", "4882812 KB "},
        {1023, 0, "0 KB ", "0 KB "},
        // The free space cannot be read: the field is empty.
        {64ull << 20, std::nullopt, "65536 KB ", ""},
    };
    for (const Case& c : cases) {
        app::CAboutDlg about(&owner, Figures(c.memory, c.disk), pictures);
        EXPECT_EQ(Text(about, app::kAboutMemory), QString::fromUtf8(c.wantMemory));
        EXPECT_EQ(Text(about, app::kAboutDisk), QString::fromUtf8(c.wantDisk));
    }
}

TEST_F(AboutBox, EveryTextIsWholeAndNothingOverlaps) {
    // 64 GB installed and 4 TB free still fit their fields.
    app::CAboutDlg about(&owner, Figures(64ull << 30, 4ull << 40), pictures);
    EXPECT_EQ(dialogstest::LayoutFaults(about), std::vector<std::string>{});
    EXPECT_EQ(about.font().family(), "IPAPMincho");
}

} // namespace
