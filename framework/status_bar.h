// The status bar of a frame window: a message pane that fills the width,
// and indicator panes on the right that show their text while a lock key
// (Kana, Caps, Num, Scroll) is on.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/control_bar.h"

class CStatusBar : public CControlBar {
public:
    struct CIndicator {
        int virtualKey;
        std::string text;
    };

    bool Create(HWND frame, int barId, std::vector<CIndicator> indicators);

    HWND Handle() const override { return hwnd_; }
    SIZE DockedSize(EDockSide side) const override;
    void OnPlaced() override { SetParts(); }
    void UpdateOnIdle(const CCommandUiQuery& query) override;

    void SetMessage(const std::string& text);
    std::string Message() const;

private:
    void SetParts();

    HWND hwnd_ = nullptr;
    std::vector<CIndicator> indicators_;
    std::vector<int> widths_;  // of the indicator panes
    std::vector<bool> shown_;  // what each indicator shows now
};
