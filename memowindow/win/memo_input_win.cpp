// Keys and the mouse on a memo. The core decides what a key or a click
// means from the memo's state; here the messages are read and the decision
// carried out. An unpinned memo answers as caption and border, so its
// clicks come as non-client messages; a pinned one gets client messages.
#include "memowindow/check_rows.h"
#include "memowindow/win/memo_wnd.h"
#include "store/win/arrange_commands.h"
#include "store/win/shell_helpers.h"

namespace {

bool KeyDown(int vKey) {
    return (::GetAsyncKeyState(vKey) & 0x8000) != 0;
}

}  // namespace

CMemoInputState CMemoWnd::InputState() {
    CMemoInputState state;
    // The keys as they are now, not as the message queue last saw them.
    state.ctrl = KeyDown(VK_CONTROL);
    state.shift = KeyDown(VK_SHIFT);
    state.ringing = Ringing();
    state.dialogOpen = host_.ui.DialogOpen().IsSet();
    state.hasVoice = !data_.voiceFile.empty();
    state.hasLink = !data_.linkFile.empty();
    state.transparent = data_.transparent != 0;
    state.displayTextEmpty = displayText_.empty();
    return state;
}

bool CMemoWnd::OnKeyDown(UINT vKey) {
    Perform(MemoKeyAction(static_cast<int32_t>(vKey), InputState()));
    return true;
}

bool CMemoWnd::OnRightDown() {
    Perform(MemoMouseAction(EMemoMouse::rightDown, InputState()));
    return true;
}

bool CMemoWnd::OnRButtonDown(POINT) {
    return OnRightDown();
}

bool CMemoWnd::OnNcRButtonDown(POINT) {
    return OnRightDown();
}

// The menu came with the press; no system menu follows.
bool CMemoWnd::OnRButtonUp(POINT) {
    return true;
}

bool CMemoWnd::OnNcRButtonUp(POINT) {
    return true;
}

bool CMemoWnd::OnContextMenu(HWND, POINT) {
    return true;
}

bool CMemoWnd::OnNcLButtonDown(POINT screen) {
    return OnLeftDown(CPoint{screen.x, screen.y});
}

bool CMemoWnd::OnLButtonDown(POINT client) {
    POINT p = client;
    ::ClientToScreen(Handle(), &p);
    return OnLeftDown(CPoint{p.x, p.y});
}

bool CMemoWnd::OnDoubleClick() {
    // Never the default: on a caption it would maximise the memo.
    Perform(MemoMouseAction(EMemoMouse::doubleClick, InputState()));
    return true;
}

bool CMemoWnd::OnLButtonDblClk(POINT) {
    return OnDoubleClick();
}

bool CMemoWnd::OnNcLButtonDblClk(POINT) {
    return OnDoubleClick();
}

bool CMemoWnd::OnLeftDown(CPoint screen) {
    POINT c{screen.x, screen.y};
    ::ScreenToClient(Handle(), &c);
    const CPoint p{c.x, c.y};
    const CMemoInputState state = InputState();
    // The icons answer only while a file is set that shows them.
    if (state.hasVoice || state.hasLink) {
        if (icons_.VoiceRect().Contains(p)) {
            Perform(MemoMouseAction(EMemoMouse::leftDownVoiceIcon, state));
            return true;
        }
        if (icons_.LinkRect().Contains(p)) {
            Perform(MemoMouseAction(EMemoMouse::leftDownLinkIcon, state));
            return true;
        }
    }
    if (!data_.checkMarks.empty()) {
        // Only a box drawn and held by checkMarks takes the click.
        const int32_t row = memo::CheckRowAt(icons_.CheckColumn(), data_.checkMarks.size(), p);
        if (row >= 0 && MemoMouseAction(EMemoMouse::leftDownCheckBox, state).kind == EMemoAction::toggleCheckBox) {
            ToggleCheckBox(row);
            return true;
        }
    }
    // Elsewhere the default starts the move or the resize.
    return false;
}

void CMemoWnd::ToggleCheckBox(int32_t row) {
    data_.checkMarks = memo::ToggleCheckMark(data_.checkMarks, row);
    const memo::CCheckColumn& column = icons_.CheckColumn();
    const CPoint corner{column.origin.x, static_cast<int32_t>(column.origin.y + int64_t{row} * column.rowHeight)};
    // Only the box is drawn again.
    const CRect box{corner.x, corner.y, corner.x + memo::kCheckBoxSize, corner.y + memo::kCheckBoxSize};
    RepaintOverSnapshot(&box, ErasesOnRepaint());
    Changed(CMemoChange::kStored);
}

void CMemoWnd::Perform(const CMemoAction& action) {
    switch (action.kind) {
        case EMemoAction::command:
            RunCommand(action.command);
            break;
        case EMemoAction::moveFocus:
            FocusNeighbour(host_.list, *this, action.vKey);
            break;
        case EMemoAction::recapture:
            CaptureBackground();
            break;
        case EMemoAction::showMenu:
            contextMenu_.Show();
            break;
        case EMemoAction::playVoice:
            PlaySoundFile(host_.files.Data(), data_.voiceFile);
            break;
        case EMemoAction::openLink:
            OpenLink();
            break;
        case EMemoAction::offerMerge:
            OfferMerge();
            break;
        case EMemoAction::toggleCheckBox:   // carried out where the box is known
        case EMemoAction::startMoveOrSize:  // the default handling's
        case EMemoAction::none:
            break;
    }
}
