// The window base: one static window procedure that finds the C++ object
// of a window (stored at WM_NCCREATE) and one switch that unpacks the
// common messages into named virtual handlers. A window object never owns
// its HWND's resources beyond its own members; when the window is gone,
// OnFinalDestroy runs (an object that lives only as long as its window
// deletes itself there).
#pragma once

#include <windows.h>

class CWindow {
public:
    CWindow() = default;
    virtual ~CWindow();
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;

    HWND Handle() const { return hwnd_; }

    // Registers a window class whose procedure dispatches to CWindow
    // objects. (Not RegisterClass: the Windows headers make that name a
    // macro, which would rename the function behind the caller's back.)
    static bool RegisterWindowClass(HINSTANCE instance, const char* className, UINT style, HCURSOR cursor,
                                    HBRUSH background, HICON icon);

    bool Create(HINSTANCE instance, const char* className, const char* title, DWORD style, DWORD exStyle, int x, int y,
                int width, int height, HWND owner, HMENU menu = nullptr);
    void Destroy();

    // The object behind a window created by Create, or null.
    static CWindow* FromHandle(HWND hwnd);

protected:
    // Every message passes here first. Override to handle messages without
    // a named handler; call the base for the rest.
    virtual LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled, for a named
    // handler that wants it first.
    LRESULT Default();

    // Named handlers. Each returns whether it handled the message; the base
    // versions leave everything to the default processing. A handler that
    // acts and still wants the default processing returns false.
    virtual bool OnCreate(CREATESTRUCTA*) { return true; }
    virtual void OnDestroy() {}
    virtual void OnFinalDestroy() {}
    virtual bool OnClose() { return false; }
    // answer: whether the session may end.
    virtual bool OnQueryEndSession(bool& /*answer*/) { return false; }
    virtual bool OnCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    virtual bool OnNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    virtual bool OnTimer(UINT_PTR /*id*/) { return false; }
    virtual bool OnHotKey(int /*id*/) { return false; }
    virtual bool OnPaint() { return false; }
    // erased: whether the background is now drawn.
    virtual bool OnEraseBackground(HDC /*dc*/, bool& /*erased*/) { return false; }
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    virtual bool OnMeasureItem(MEASUREITEMSTRUCT& /*item*/) { return false; }
    virtual bool OnInitMenuPopup(HMENU /*popup*/, UINT /*position*/, bool /*systemMenu*/) { return false; }
    virtual bool OnMenuSelect(UINT /*item*/, UINT /*flags*/, HMENU /*menu*/) { return false; }
    virtual bool OnSysCommand(UINT /*command*/) { return false; }

    // Size, place and activation.
    virtual bool OnSize(UINT /*type*/, int /*width*/, int /*height*/) { return false; }
    virtual bool OnMove() { return false; }
    virtual bool OnGetMinMaxInfo(MINMAXINFO& /*info*/) { return false; }
    virtual bool OnEnterSizeMove() { return false; }
    virtual bool OnExitSizeMove() { return false; }
    // proposed: the screen rectangle the window would take, to be changed.
    virtual bool OnMoving(RECT& /*proposed*/) { return false; }
    virtual bool OnSizing(UINT /*edge*/, RECT& /*proposed*/) { return false; }
    virtual bool OnWindowPosChanging(WINDOWPOS& /*pos*/) { return false; }
    // WM_DPICHANGED: the density of the monitor the window is now on.
    // Windows's proposed rectangle is left to the handler, which may well
    // place the window otherwise.
    virtual bool OnDpiChanged(UINT /*dpi*/) { return false; }
    // state: WA_ACTIVE, WA_CLICKACTIVE or WA_INACTIVE.
    virtual bool OnActivate(UINT /*state*/, bool /*minimised*/) { return false; }
    // WM_SETFOCUS (gained) and WM_KILLFOCUS.
    virtual bool OnFocus(bool /*gained*/) { return false; }
    virtual bool OnMouseActivate(LRESULT& /*answer*/) { return false; }
    // answer: the HT* code of the screen point.
    virtual bool OnNcHitTest(POINT /*screen*/, LRESULT& /*answer*/) { return false; }

    // Keys and the mouse; points are in client coordinates, those of the
    // non-client messages (OnNc...) in screen coordinates.
    virtual bool OnKeyDown(UINT /*vKey*/) { return false; }
    virtual bool OnLButtonDown(POINT /*point*/) { return false; }
    virtual bool OnLButtonUp(POINT /*point*/) { return false; }
    virtual bool OnLButtonDblClk(POINT /*point*/) { return false; }
    virtual bool OnRButtonDown(POINT /*point*/) { return false; }
    virtual bool OnRButtonUp(POINT /*point*/) { return false; }
    virtual bool OnMouseMove(POINT /*point*/) { return false; }
    virtual bool OnCaptureChanged() { return false; }
    virtual bool OnNcLButtonDown(POINT /*screen*/) { return false; }
    virtual bool OnNcLButtonDblClk(POINT /*screen*/) { return false; }
    virtual bool OnNcRButtonDown(POINT /*screen*/) { return false; }
    virtual bool OnNcRButtonUp(POINT /*screen*/) { return false; }
    virtual bool OnContextMenu(HWND /*window*/, POINT /*screen*/) { return false; }

    // The window's text, for a window that keeps it itself.
    virtual bool OnGetTextLength(LRESULT& /*length*/) { return false; }
    virtual bool OnGetText(char* /*buffer*/, size_t /*size*/, LRESULT& /*copied*/) { return false; }

    // The system changed: the displays, or a system setting (SPI_*).
    virtual bool OnDisplayChange() { return false; }
    virtual bool OnSettingChange(UINT /*setting*/) { return false; }

private:
    struct CMessage {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };

    static LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // The named handler of msg, when it has one and took the message.
    bool Unpack(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

    HWND hwnd_ = nullptr;
    CMessage current_{};
};
