// The memo's toggles and settings from its menu and keys. Each change is
// saved at once.
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "store/display_groups.h"

void CMemoWnd::OnPin(int) {
    data_.pinned = data_.pinned ? 0 : 1;
    // Only the mouse's answer changes; the desktop under the memo stays.
    skipCapture_ = true;
    ::InvalidateRect(Handle(), nullptr, TRUE);
    host_.SaveMemos();
}

void CMemoWnd::OnTransparent(int) {
    SetTransparent(data_.transparent == 0);
    skipCapture_ = true;
    ::InvalidateRect(Handle(), nullptr, TRUE);
    host_.SaveMemos();
}

void CMemoWnd::OnTextEffect(int id) {
    data_.textEffect = id - ID_MEMO_EFFECT_PLAIN;
    skipCapture_ = true;
    ::InvalidateRect(Handle(), nullptr, TRUE);
    host_.SaveMemos();
}

void CMemoWnd::OnShowComment(int) {
    data_.showComment = data_.showComment ? 0 : 1;
    Relayout(false);
    host_.SaveMemos();
}

void CMemoWnd::OnCheckBoxes(int) {
    data_.checkMarks = data_.checkMarks.empty() ? "1" : "";
    Relayout(false);
    host_.SaveMemos();
}

void CMemoWnd::OnSizeMode(int id) {
    data_.sizeMode = id - ID_MEMO_SIZE_MANUAL;
    // Manual keeps the size the memo has.
    if (data_.sizeMode != size_mode::kManual) Relayout(false);
    host_.SaveMemos();
}

void CMemoWnd::OnPlacement(int id) {
    data_.placement = id - ID_MEMO_PLACE_NORMAL;
    ApplyPlacement();
    host_.SaveMemos();
}

void CMemoWnd::OnGroup(int id) {
    data_.group = id - ID_MEMO_GROUP_COMMON;
    host_.SaveMemos();
    if (HidesAfterGroupChange(data_.group, host_.Settings().displayGrp)) Show(false);
}
