/*
 * Keeps a help callback and runs it, if one is set, for the help button; other commands go to
 * CDialog.
 */
#include "dialogs/win/about_dialog.h"

#include "resource.h"

CAboutDialog::CAboutDialog(std::function<void()> showHelp) : CDialog(IDD_ABOUT), showHelp_(std::move(showHelp)) {}

bool CAboutDialog::OnCommand(int id, int code, HWND control) {
    if (id == IDC_ABOUT_HELP) {
        if (showHelp_) showHelp_();
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}
