// CSetupApp: the installer's whole run, from the backdrop to the menu group.
#pragma once
#include "platform/message_box.h"

#include <memory>
#include <string>

namespace setup {

class CBackdropDlg;
class CCopyDlg;
class SetupTrace;

class CSetupApp {
public:
    explicit CSetupApp(platform::MessageBoxes& boxes);
    ~CSetupApp();

    // Runs the main sequence to its end or to the player's cancelling. Like the start-up routine it
    // stands for, it always answers false: there is no message loop to enter afterwards.
    bool InitInstance();

private:
    void UseDialogLook();
    // The directory loop; false when the player gave up.
    bool ChooseDirectory();
    void CopyFiles(CCopyDlg& copy);
    void CreateGroup();
    int Message(const std::string& text, unsigned type, const std::string& caption);

    platform::MessageBoxes& boxes_;
    std::unique_ptr<SetupTrace> trace_;
    std::unique_ptr<CBackdropDlg> backdrop_;
    std::string sourceDir_;
    std::string installDir_;
    int overwriteChoice_ = 5;
};

} // namespace setup
