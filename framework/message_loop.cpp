#include "framework/message_loop.h"

#include "framework/frame_wnd.h"

void HandleMessage(MSG& msg) {
    if (CFrameWnd::PreTranslate(msg)) return;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
}

namespace {

// One message taken off the queue, handled as the loop does.
void HandleInLoop(MSG& msg, const std::function<void()>& afterEach) {
    HandleMessage(msg);
    if (afterEach) afterEach();
    // The frames' bars are brought up to date whenever the queue is
    // empty. Looking at the queue is a trip to the window system, taken
    // only while a frame is open.
    if (CFrameWnd::AnyOpen() && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) CFrameWnd::Idle();
}

}  // namespace

void RunMessageLoop(const std::function<void()>& afterEach, const CLoopWake& wake) {
    MSG msg;
    for (;;) {
        HANDLE object = wake.handle ? wake.handle() : nullptr;
        // MWMO_INPUTAVAILABLE: a message already in the queue wakes the
        // wait too, not only one that arrives during it.
        const DWORD woken = object
                                ? ::MsgWaitForMultipleObjectsEx(1, &object, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE)
                                : WAIT_FAILED;
        if (woken == WAIT_FAILED) {
            if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) return;
            HandleInLoop(msg, afterEach);
            continue;
        }
        if (woken == WAIT_OBJECT_0) {
            if (wake.signaled) wake.signaled();
            continue;
        }
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return;
            HandleInLoop(msg, afterEach);
        }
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
