// One memo on the desktop: a borderless popup window that carries the memo
// record. The window owns its record and everything made from it (brush,
// font, picture, icon) and deletes itself when the window is gone.
#pragma once

#include <windows.h>

#include "framework/handles.h"
#include "framework/window.h"
#include "records/memo_record.h"

class CTacknoteApp;

class CMemoWnd : public CWindow {
public:
    CMemoWnd(CTacknoteApp& app, const CMemoData& record);
    ~CMemoWnd() override;

    // Creates the window at the record's rectangle, owned by the main
    // window, visible when the display group shows its group.
    bool CreateMemo(HWND owner);

    CMemoData& Data() { return data_; }
    const CMemoData& Data() const { return data_; }

    // The record's rectangle from the live window, before a save.
    void SyncWindowRect();
    bool IsShown() const { return Handle() && ::IsWindowVisible(Handle()); }
    void Show(bool show);

    // Brush and font made again from backColor and font.
    void RebuildBrushAndFont();

    // displayText computed afresh from text, showComment and nextAlarm.
    const std::string& UpdateDisplayText();

protected:
    LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate(CREATESTRUCTA* cs) override;
    void OnFinalDestroy() override;

    CTacknoteApp& app_;
    CMemoData data_;
    CBrushHandle brush_;
    CFontHandle font_;
};
