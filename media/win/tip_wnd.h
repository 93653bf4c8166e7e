// The capture's tip: a small bordered popup on the info-tip colours that
// shows one line in the icon-title font, 3 pixels inside its border. It is
// never activated and lets the mouse through. WM_GETTEXT gives the line it
// shows; its window name stays "tipwnd".
#pragma once

#include <windows.h>

#include <string>

#include "framework/handles.h"
#include "framework/window.h"

class CTipWnd : public CWindow {
public:
    // Hidden, at 0,0, with no text.
    bool CreateTip(HINSTANCE instance, HWND owner);
    // Sized to the text and shown without activation; hidden when empty.
    void SetText(const std::string& text);
    void MoveTo(int x, int y);
    SIZE Size() const;

protected:
    bool OnPaint() override;
    bool OnMouseActivate(LRESULT& answer) override;
    bool OnNcHitTest(POINT screen, LRESULT& answer) override;
    bool OnGetTextLength(LRESULT& length) override;
    bool OnGetText(char* buffer, size_t size, LRESULT& copied) override;

private:
    std::string text_;
    CFontHandle font_;
};
