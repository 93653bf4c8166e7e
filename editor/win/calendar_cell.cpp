/*
 * Wraps a static control as one calendar cell, with a window subclass that turns mouse presses
 * into messages for the owner. Create must succeed before SetDay, which uses the window and the
 * clock and stores the day, its brush and its text colour. OnCtlColor hands out those stored
 * colours when the cell is painted. The subclass holds a raw pointer to the object, so the object
 * must outlive the subclassing.
 */
#include "editor/win/calendar_cell.h"

#include <commctrl.h>

#include <cstdio>

#include "base/datetime.h"
#include "resource.h"
#include "timekeeping/calendar_names.h"
#include "timekeeping/day_colours.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr LPARAM kLeftButton = 0;
constexpr LPARAM kRightButton = 1;

}  // namespace

CCalendarCell::~CCalendarCell() {
    // WM_NCDESTROY clears hwnd_, so a window that already went with its parent is not destroyed a
    // second time here.
    if (!hwnd_) return;
    ::RemoveWindowSubclass(hwnd_, &CCalendarCell::SubclassProc, kSubclassId);
    ::DestroyWindow(hwnd_);
}

bool CCalendarCell::Create(int index, const RECT& rect, HWND owner, HWND parent, const IClock& clock) {
    index_ = index;
    owner_ = owner;
    clock_ = &clock;
    const bool header = index < kHeaderCells;
    // Without SS_NOTIFY a static control lets mouse presses through to the window below, so
    // headers never react to clicks.
    const DWORD style = WS_CHILD | WS_VISIBLE | SS_CENTER | (header ? 0 : SS_NOTIFY);
    const char* text = header ? calendar_names::WeekdayShortJa(index + 1) : "";
    const int id = header ? IDC_CALENDAR_HEADER : IDC_CALENDAR_DAY;
    hwnd_ = ::CreateWindowExA(0, "STATIC", text, style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
    if (!hwnd_) return false;
    ::SetWindowSubclass(hwnd_, &CCalendarCell::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT);
    if (!font) font = ::GetStockObject(SYSTEM_FONT);
    ::SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return true;
}

void CCalendarCell::SetDay(int year, int month, int day) {
    char text[16] = "";
    if (day != 0) std::snprintf(text, sizeof text, "%d", day);
    ::SetWindowTextA(hwnd_, text);
    day_ = day;
    if (day == 0) {
        ground_.Reset(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE)));
        textColour_ = day_colours::kBlack;
    } else {
        // The current time is read at each call, so a cell left on screen past midnight keeps its
        // colours until the next SetDay.
        const CDayColours colours = DayColours(year, month, day, clock_->Now());
        ground_.Reset(::CreateSolidBrush(colours.ground));
        textColour_ = colours.text;
    }
    ::InvalidateRect(hwnd_, nullptr, TRUE);
}

HBRUSH CCalendarCell::OnCtlColor(HDC dc) const {
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, textColour_);
    // The cell keeps ownership of the brush; the receiver must not delete it.
    return index_ >= kHeaderCells ? ground_.Get() : nullptr;
}

void CCalendarCell::Clicked(LPARAM button) const {
    // Posting lets the mouse message finish before the owner reacts. An empty place has day 0 and
    // posts nothing.
    if (day_ != 0) ::PostMessageA(owner_, TNM_CALENDAR_CLICK, static_cast<WPARAM>(day_), button);
}

LRESULT CALLBACK CCalendarCell::SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR data) {
    auto* self = reinterpret_cast<CCalendarCell*>(data);
    switch (msg) {
        case WM_LBUTTONDOWN:
            self->Clicked(kLeftButton);
            break;
        case WM_RBUTTONDOWN:
            self->Clicked(kRightButton);
            break;
        case WM_NCDESTROY:
            ::RemoveWindowSubclass(hwnd, &CCalendarCell::SubclassProc, kSubclassId);
            self->hwnd_ = nullptr;
            break;
    }
    return ::DefSubclassProc(hwnd, msg, wParam, lParam);
}
