// What a key or a mouse action on a memo window does, decided from the
// memo's state; the window carries it out. Hit testing of the icons and
// check boxes is done before: the mouse decision gets its result.
#pragma once

#include <cstdint>

enum class EMemoAction {
    none,
    command,    // run the memo or menu command `command`
    moveFocus,  // to the neighbour FocusNeighbour picks for `vKey`
    recapture,  // take the background of a transparent memo again
    showMenu,   // the blink menu while ringing, else the memo menu
    playVoice,
    openLink,
    toggleCheckBox,  // the box that was hit
    startMoveOrSize,
    offerMerge,  // into a memo below the dragged one
};

struct CMemoAction {
    EMemoAction kind = EMemoAction::none;
    int command = 0;
    int32_t vKey = 0;
};

struct CMemoInputState {
    bool ctrl = false;  // the physical key state when the message arrived
    bool shift = false;
    bool ringing = false;
    bool dialogOpen = false;
    bool hasVoice = false;  // voiceFile set
    bool hasLink = false;   // linkFile set
    bool transparent = false;
    bool displayTextEmpty = true;
};

// A key pressed while the memo has the focus (virtual-key code). Shift is
// not looked at: Ctrl+Shift+C copies as Ctrl+C does.
CMemoAction MemoKeyAction(int32_t vKey, const CMemoInputState& state);

enum class EMemoMouse {
    rightDown,
    leftDownVoiceIcon,
    leftDownLinkIcon,
    leftDownCheckBox,
    leftDownElsewhere,
    doubleClick,
    dragEnd,
};

CMemoAction MemoMouseAction(EMemoMouse event, const CMemoInputState& state);
