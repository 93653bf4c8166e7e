// The one place memo windows are made: the program knows them as
// IDesktopMemo only.
#pragma once

#include <windows.h>

#include "memowindow/picture_hold.h"
#include "memowindow/win/desktop_memo.h"
#include "memowindow/win/memo_host.h"
#include "records/memo_record.h"

// The window classes of the memo windows and their refresh clock.
bool RegisterMemoWindowClasses(HINSTANCE instance);

// The window of record, created at the record's rectangle, owned by owner,
// visible when the display group shows its group; hold says which unread
// pictures stay in the record. Null when the window could not be made. The
// memo deletes itself when its window is gone.
IDesktopMemo* MakeMemoWindow(const CMemoHost& host, const CMemoData& record, EPictureHold hold, HWND owner);
