#include "framework/message_loop.h"

#include "framework/frame_wnd.h"

void HandleMessage(MSG& msg) {
    if (CFrameWnd::PreTranslate(msg)) return;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
}

void RunMessageLoop(const std::function<void()>& afterEach) {
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        HandleMessage(msg);
        if (afterEach) afterEach();
        // The frames' bars are brought up to date whenever the queue is
        // empty. Looking at the queue is a trip to the window system,
        // taken only while a frame is open.
        if (CFrameWnd::AnyOpen() && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) CFrameWnd::Idle();
    }
}

void HandleWaitingMessages() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Left for the loop that owns the thread.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        HandleMessage(msg);
    }
}
