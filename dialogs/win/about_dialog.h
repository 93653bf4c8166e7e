// "バージョン情報": the program icon, name and version, OK and a help button.
#pragma once

#include <functional>

#include "framework/dialog.h"

class CAboutDialog : public CDialog {
public:
    explicit CAboutDialog(std::function<void()> showHelp);

protected:
    bool OnCommand(int id, int code, HWND control) override;

private:
    std::function<void()> showHelp_;
};
