/*
 * Edits the two formats and shows beside each what it gives at the present time. The preview texts
 * live in members so that the data exchange can carry them like other fields. OnCommand finds the
 * format that was just typed or picked and hands it to ShowPreview, which updates both the member
 * and the control; the format itself reaches the settings only with the next saving exchange.
 */
#include "dialogs/win/opt_fmt.h"

#include "base/datetime.h"
#include "dialogs/option_rules.h"
#include "resource.h"

COptFmt::COptFmt(COptionContext& context) : COptionPage(IDD_OPT_FORMAT, context) {
    // Both previews are filled here so that the first exchange already has texts to show. One
    // reading of the clock serves both, so they agree on the time.
    const CDateTime now = context.clock.Now();
    stampPreview_ = options::FormatPreview(context.values.timeStump, now, context.values);
    calendarPreview_ = options::FormatPreview(context.values.calendar, now, context.values);
}

void COptFmt::DoDataExchange(CDataExchange& dx) {
    CSettings& v = Values();
    dx.Text(IDC_OPT_STAMP, v.timeStump);
    dx.Text(IDC_OPT_CALENDAR, v.calendar);
    dx.Text(IDC_OPT_STAMP_PREVIEW, stampPreview_);
    dx.Text(IDC_OPT_CALENDAR_PREVIEW, calendarPreview_);
}

bool COptFmt::OnInitDialog() {
    FillCombo(IDC_OPT_STAMP,
              {"%y/%m/%d %a %H:%M", "%y/%m/%d %v %H:%M", "H%e.%m.%d（%a） %#H:%M", "%Y/%m/%d %V %p %I:%M:%S",
               "平成 %e年 %#m月 %#d日（%a） %#H時 %#M分", "%b %#d, %y %#I:%M%p", "%#c", "%c"});
    FillCombo(IDC_OPT_CALENDAR,
              {"%#m/%#d", "%#m/%#d %a", "%#m/%#d %v", "%m/%d %V", "%#m月%#d日（%a）", "%b %#d", "%#x", "%x"});
    COptionPage::OnInitDialog();
    // Filling the lists may have chosen an entry; the fields show the formats.
    ::SetWindowTextA(Item(IDC_OPT_STAMP), Values().timeStump.c_str());
    ::SetWindowTextA(Item(IDC_OPT_CALENDAR), Values().calendar.c_str());
    return true;
}

void COptFmt::ShowPreview(int previewId, const std::string& format) {
    // Every id but the stamp's selects the calendar preview; OnCommand passes only these two.
    std::string& preview = previewId == IDC_OPT_STAMP_PREVIEW ? stampPreview_ : calendarPreview_;
    preview = options::FormatPreview(format, Context().clock.Now(), Values());
    ::SetWindowTextA(Item(previewId), preview.c_str());
}

bool COptFmt::OnCommand(int id, int code, HWND control) {
    if (id != IDC_OPT_STAMP && id != IDC_OPT_CALENDAR) return false;
    const int previewId = id == IDC_OPT_STAMP ? IDC_OPT_STAMP_PREVIEW : IDC_OPT_CALENDAR_PREVIEW;
    // By the time of this message the edit field already holds the new text.
    if (code == CBN_EDITCHANGE) {
        ShowPreview(previewId, GetWindowTextString(control));
        return true;
    }
    if (code == CBN_SELCHANGE) {
        // The field still holds the former text: the preview is the item's.
        const LRESULT index = ::SendMessageA(control, CB_GETCURSEL, 0, 0);
        // Without a selection the index is negative, and CB_ERR carries that on to the test below,
        // which leaves the preview alone.
        const LRESULT length = index < 0 ? CB_ERR : ::SendMessageA(control, CB_GETLBTEXTLEN, index, 0);
        if (length < 0) return true;
        // One byte more than the length, for the null that CB_GETLBTEXT writes: "%#x" has length
        // 3, takes a buffer of 4 and is cut back to 3.
        std::string text(static_cast<size_t>(length) + 1, '\0');
        ::SendMessageA(control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<size_t>(length));
        ShowPreview(previewId, text);
        return true;
    }
    return false;
}
