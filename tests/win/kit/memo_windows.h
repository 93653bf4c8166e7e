// Memo windows seen from outside: finding them by place, their rectangles,
// waiting until they are drawn, and real mouse drags on the X display.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "base/geometry.h"
#include "records/memo_record.h"
#include "waits.h"

namespace kit {

CRect WindowRectOf(HWND hwnd);
// The memo window of the process whose top-left corner is (left, top),
// shown or not; null when there is none.
HWND FindMemoAt(DWORD processId, int left, int top);
// Waits until the process has count memo windows and none of them waits
// for a paint.
::testing::AssertionResult WaitForMemosDrawn(DWORD processId, size_t count, const CWaitSite& site = CWaitSite());
// True when the window has nothing left to paint.
bool IsDrawn(HWND hwnd);

// What the program measures with the memo's font, measured here with the
// same font on the same display: a one-line text, and the font's metrics.
SIZE MemoTextExtent(const CMemoData& memo, const std::string& text);
TEXTMETRICA MemoFontMetrics(const CMemoData& memo);

// The windows of the process from the top of the z-order down.
std::vector<HWND> ZOrder(DWORD processId, const char* className);

// Runs xdotool there; arguments in ASCII, or in Unicode for the wide form.
bool Xdotool(const std::string& arguments);
bool XdotoolWide(const std::wstring& arguments);
// Whether the X display's input focus is on the window's own X window:
// Wine's foreground window can change before the X server's focus does,
// and a key sent with xdotool goes where the X server's focus is.
bool HasDisplayFocus(HWND window);
// Puts the cursor at p (or where the cursor clip lets it go), on the X
// display as well as in Wine, and waits until it is seen there: a process
// that asks X for the position must not read the old one.
bool PlaceCursor(POINT p);
// Presses the left button at from, moves to to in steps and releases it.
// The size loop adds each step to the rectangle the memo made of the last
// one, so a resize drifts with the grid step by step; a move does not.
bool DragWithMouse(POINT from, POINT to, int steps);

}  // namespace kit
