/*
 * Decides what a key or mouse event on a memo means and returns it as a value, without touching a
 * window. The tests run in a fixed order, and an earlier one hides those after it. The default
 * action, none, means that nothing happens. An open dialog blocks every key but only some mouse
 * events.
 */
#include "memowindow/memo_input.h"

#include "resource.h"
#include "store/arrange.h"

namespace {

const int32_t kVkReturn = 0x0D;
const int32_t kVkDelete = 0x2E;
const int32_t kVkF5 = 0x74;

CMemoAction Command(int id) {
    return CMemoAction{EMemoAction::command, id, 0};
}
CMemoAction Act(EMemoAction kind) {
    return CMemoAction{kind, 0, 0};
}

// Ctrl + letter shortcuts.
struct CCtrlKey {
    // Compared directly with the virtual-key code, which for letters equals the capital's ASCII
    // code; a small letter here would not match its key.
    char letter;
    int command;
};
const CCtrlKey kCtrlKeys[] = {
    {'B', ID_MEMO_CHECKBOXES}, {'C', ID_MEMO_TEXT_TO_CLIP}, {'D', ID_MEMO_SHOW_COMMENT}, {'H', ID_MEMO_HIDE},
    {'P', ID_MEMO_PRINT},      {'Q', ID_MEMO_PROP_COLOR},   {'R', ID_MEMO_PIN},          {'V', ID_MEMO_CLIP_TO_MEMO},
};

}  // namespace

CMemoAction MemoKeyAction(int32_t vKey, const CMemoInputState& state) {
    if (state.dialogOpen) return CMemoAction{};
    if (vKey == kVkReturn) {
        // Enter does nothing while the memo rings. Otherwise a linked memo runs its link, and
        // Ctrl+Enter is the way to edit it.
        if (state.ringing) return CMemoAction{};
        if (!state.ctrl && state.hasLink) return Command(ID_MEMO_RUN_LINK);
        return Command(ID_MEMO_EDIT);
    }
    if (vKey == kVkDelete) return Command(state.ctrl ? ID_MEMO_DELETE : ID_MEMO_DELETE_LOG);
    // The four arrow keys have consecutive codes, so a range test is enough.
    if (vKey >= kKeyLeft && vKey <= kKeyDown) return CMemoAction{EMemoAction::moveFocus, 0, vKey};
    // Tested before the Ctrl check below, so F5 works with or without Ctrl.
    if (vKey == kVkF5) return state.transparent ? Act(EMemoAction::recapture) : CMemoAction{};
    if (!state.ctrl) return CMemoAction{};
    for (const CCtrlKey& key : kCtrlKeys) {
        if (vKey != key.letter) continue;
        // Matches the menu, where printing is grayed while no text is shown.
        if (key.command == ID_MEMO_PRINT && state.displayTextEmpty) return CMemoAction{};
        return Command(key.command);
    }
    return CMemoAction{};
}

CMemoAction MemoMouseAction(EMemoMouse event, const CMemoInputState& state) {
    switch (event) {
        case EMemoMouse::rightDown:
            return state.dialogOpen ? CMemoAction{} : Act(EMemoAction::showMenu);
        case EMemoMouse::leftDownVoiceIcon:
            // Both icons show when either file is set; each acts only on its own.
            return state.hasVoice ? Act(EMemoAction::playVoice) : CMemoAction{};
        case EMemoMouse::leftDownLinkIcon:
            return state.hasLink ? Act(EMemoAction::openLink) : CMemoAction{};
        // Ticking a box and moving or sizing go on even while a dialog is open.
        case EMemoMouse::leftDownCheckBox:
            return Act(EMemoAction::toggleCheckBox);
        case EMemoMouse::leftDownElsewhere:
            return Act(EMemoAction::startMoveOrSize);
        case EMemoMouse::doubleClick:
            if (state.dialogOpen) return CMemoAction{};
            // Must come before the test for Ctrl alone, which would open the colour page instead.
            // It also precedes the ringing test, so a ringing memo can still be deleted this way.
            if (state.ctrl && state.shift) return Command(ID_MEMO_DELETE);
            if (state.ringing) return CMemoAction{};
            return Command(state.ctrl ? ID_MEMO_PROP_COLOR : ID_MEMO_EDIT);
        case EMemoMouse::dragEnd:
            // The merge asks questions: not while another dialog is open.
            return state.ctrl && !state.dialogOpen ? Act(EMemoAction::offerMerge) : CMemoAction{};
    }
    return CMemoAction{};
}
