// One cell of the editor's month calendar: a static text control showing a
// weekday label (cells 0 to 6) or a day number (cells 7 to 43) in the
// colours of that day, which posts a day click to its owner.
#pragma once

#include <windows.h>

#include "framework/handles.h"

class IClock;

class CCalendarCell {
public:
    static constexpr int kHeaderCells = 7;

    CCalendarCell() = default;
    ~CCalendarCell();
    CCalendarCell(const CCalendarCell&) = delete;
    CCalendarCell& operator=(const CCalendarCell&) = delete;

    // A header cell shows the weekday label of its index; a day place
    // starts empty. Clicks on a day are posted to owner as
    // TNM_CALENDAR_CLICK (wParam the day, lParam 0 left, 1 right); the clock
    // tells which day is today when the days are set.
    bool Create(int index, const RECT& rect, HWND owner, HWND parent, const IClock& clock);

    // Shows day of year-month, or an empty place for day 0.
    void SetDay(int year, int month, int day);

    // The colour request the parent reflects to the cell: a day place
    // answers with its ground brush, a header with none (the default
    // colours of static text apply).
    HBRUSH OnCtlColor(HDC dc) const;

    HWND Handle() const { return hwnd_; }
    int Index() const { return index_; }
    int Day() const { return day_; }

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);
    void Clicked(LPARAM button) const;

    int index_ = 0;
    int day_ = 0;
    HWND owner_ = nullptr;
    HWND hwnd_ = nullptr;
    const IClock* clock_ = nullptr;
    CBrushHandle ground_;
    COLORREF textColour_ = 0;
};
