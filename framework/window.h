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

    // Registers a window class whose procedure dispatches to CWindow objects.
    static bool RegisterClass(HINSTANCE instance, const char* className, UINT style, HCURSOR cursor,
                              HBRUSH background, HICON icon);

    bool Create(HINSTANCE instance, const char* className, const char* title, DWORD style, DWORD exStyle,
                int x, int y, int width, int height, HWND owner, HMENU menu = nullptr);
    void Destroy();

    // The object behind a window created by Create, or null.
    static CWindow* FromHandle(HWND hwnd);

protected:
    // Every message passes here first. Override to handle messages without
    // a named handler; call the base for the rest.
    virtual LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);

    // Named handlers. Each returns whether it handled the message; the base
    // versions leave everything to the default processing.
    virtual bool OnCreate(CREATESTRUCTA*) { return true; }
    virtual void OnDestroy() {}
    virtual bool OnCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    virtual bool OnTimer(UINT_PTR /*id*/) { return false; }
    virtual bool OnPaint() { return false; }
    virtual void OnFinalDestroy() {}

private:
    static LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
};
