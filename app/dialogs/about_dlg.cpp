// The About box: the version, the machine's memory and free disk space, and a picture.
#include "app/dialogs/about_dlg.h"

#include "app/dialogs/string_table.h"
#include "platform/machine.h"

#include <QLabel>
#include <QPushButton>

#include <cstdio>

namespace app {
namespace {

using widgets::ControlKind;

// The labels kAboutMemory and kAboutDisk start with placeholder texts that OnInitDialog replaces
// with the machine's figures.
constexpr widgets::ControlTemplate kControls[] = {
    {kAboutPicture, ControlKind::PictureButton, "MAN", 138, 12, 114, 79, true},
    {widgets::kNoControlId, ControlKind::CentredText, "Velkaro\n Version 1.20", 3, 12, 125, 18},
    {1, ControlKind::DefaultButton, "閉じる", 49, 94, 40, 14},
    {widgets::kNoControlId, ControlKind::BlackBar, nullptr, 0, 113, 274, 2},
    {widgets::kNoControlId, ControlKind::RightText, "使用可能ﾒﾓﾘ容量:", 4, 120, 64, 8},
    {kAboutMemory, ControlKind::Text, "(Avail mem)", 76, 120, 47, 8},
    {widgets::kNoControlId, ControlKind::RightText, "ﾃﾞｨｽｸ空き容量:", 124, 120, 57, 8},
    {kAboutDisk, ControlKind::Text, "(Disk space)", 185, 120, 59, 8},
};

// A caption-less pop-up with a modal frame and a client edge (5 pixels on each side).
constexpr widgets::DialogTemplate kTemplate{kAboutDialogId, 274, 135, "ＭＳ Ｐ明朝", 11, nullptr, 5, kControls};

} // namespace

// The cast in FormatKilobytes keeps all 64 bits only where unsigned long is 8 bytes wide, so a
// build where it is narrower stops here.
static_assert(sizeof(unsigned long) == 8, "the figures are formatted as 64-bit unsigned longs");

MachineFigures ThisMachine() {
    // The lambdas query the machine only when the dialog calls them; the disk figure is for the
    // file system of the current directory.
    return {[] { return platform::TotalPhysicalMemoryBytes(); }, [] { return platform::FreeDiskBytes("."); }};
}

std::string FormatKilobytes(int formatId, uint64_t bytes) {
    char buffer[80];
    // Whole kilobytes, rounded down: 1,500 bytes show as 1. snprintf cuts a longer result to 79
    // characters and the terminator.
    std::snprintf(buffer, sizeof buffer, LoadString(formatId), static_cast<unsigned long>(bytes / 1024));
    return buffer;
}

CAboutDlg::CAboutDlg(QWidget* owner, MachineFigures machine, widgets::PictureLookup pictures)
    : CTemplateDialog(kTemplate, owner, std::move(pictures)) {
    // Button 1 ("閉じる") closes the box through accept.
    connect(Control<QPushButton>(1), &QPushButton::clicked, this, &QDialog::accept);
    // Runs after the connect, once every control of the template exists.
    OnInitDialog(machine);
}

void CAboutDlg::OnInitDialog(const MachineFigures& machine) {
    const int cw = ClientSize().width(), ch = ClientSize().height();
    auto* picture = Control<widgets::CPictureButton>(kAboutPicture);
    picture->AutoLoad();
    const int bw = picture->width(), bh = picture->height();
    // The picture's left edge sits 3 pixels right of the client's middle, and it is centred
    // vertically in the top 80% of the client: ch = 200 and bh = 79 give y = (160 - 79) * 0.5 =
    // 40.
    picture->move(cw / 2 + 3, int((ch * 0.8 - bh) * 0.5));
    // cw - cw / 2 is the larger half when cw is odd (411 gives 206), so the window is the
    // picture's width, that half, and 40 pixels wider.
    SetWindowSize(bw + cw - cw / 2 + 40, ch + 5);

    Control<QLabel>(kAboutMemory)
        ->setText(QString::fromStdString(FormatKilobytes(kIdsMemoryFormat, machine.totalMemoryBytes())));
    const std::optional<uint64_t> free = machine.freeDiskBytes();
    Control<QLabel>(kAboutDisk)
        ->setText(free ? QString::fromStdString(FormatKilobytes(kIdsDiskFormat, *free)) : QString());
    // Today's machines have figures longer than the fields were made for.
    widgets::SqueezeToFit(Control<QLabel>(kAboutMemory));
    widgets::SqueezeToFit(Control<QLabel>(kAboutDisk));
    // Centres only after the size is final, so the centring uses the new size.
    CentreOverOwner();
}

} // namespace app
