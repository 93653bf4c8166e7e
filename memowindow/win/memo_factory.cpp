/*
 * Registers the memo window classes and makes memos, handing out only those whose window was
 * created.
 */
#include "memowindow/win/memo_factory.h"

#include "memowindow/win/memo_wnd.h"
#include "memowindow/win/refresh_clock.h"

bool RegisterMemoWindowClasses(HINSTANCE instance) {
    const bool memos = CMemoWnd::RegisterWindowClass(instance);
    const bool clock = CRefreshClock::RegisterWindowClass(instance);
    return memos && clock;
}

IDesktopMemo* MakeMemoWindow(const CMemoHost& host, const CMemoData& record, EPictureHold hold, HWND owner) {
    auto* memo = new CMemoWnd(host, record);
    // Set before CreateMemo, so the hold is already in place during creation.
    memo->HoldUnreadPicture(hold);
    if (memo->CreateMemo(owner)) return memo;
    delete memo;
    return nullptr;
}
