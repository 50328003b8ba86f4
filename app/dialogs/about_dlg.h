// The About box: the version, the machine's memory and free disk space, and a picture.
#pragma once
#include "widgets/dialog_layout.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace app {

inline constexpr int kAboutDialogId = 100;
inline constexpr int kAboutPicture = 1008;
inline constexpr int kAboutMemory = 101;
inline constexpr int kAboutDisk = 107;

// What the box asks of the machine; tests put in their own figures.
struct MachineFigures {
    std::function<uint64_t()> totalMemoryBytes;
    // Free bytes on the current directory's file system; nothing when it cannot be read.
    std::function<std::optional<uint64_t>()> freeDiskBytes;
};
MachineFigures ThisMachine();

// A figure in KB through a format of the string table, in the box's 80-character buffer. The
// free space is formed in 64 bits, so a disk with more than 4 GB free shows its real figure.
std::string FormatKilobytes(int formatId, uint64_t bytes);

class CAboutDlg final : public widgets::CTemplateDialog {
    Q_OBJECT
public:
    CAboutDlg(QWidget* owner, MachineFigures machine = ThisMachine(), widgets::PictureLookup pictures = {});

private:
    void OnInitDialog(const MachineFigures& machine);
};

} // namespace app
