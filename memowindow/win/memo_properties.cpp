// The memo's toggles and settings from its menu and keys: each says what
// it changed, and the memo is drawn, laid out and saved once it is done.
#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "store/display_groups.h"

void CMemoCommands::OnPin(int) {
    CMemoData& data = memo_.Data();
    data.pinned = data.pinned ? 0 : 1;
    // Only the mouse's answer and the pin mark change.
    memo_.Changed(CMemoChange::shown);
}

void CMemoCommands::OnTransparent(int) {
    memo_.SetTransparent(memo_.Data().transparent == 0);
    memo_.Changed(CMemoChange::shown);
}

void CMemoCommands::OnTextEffect(int id) {
    memo_.Data().textEffect = id - ID_MEMO_EFFECT_PLAIN;
    memo_.Changed(CMemoChange::shown);
}

void CMemoCommands::OnShowComment(int) {
    CMemoData& data = memo_.Data();
    data.showComment = data.showComment ? 0 : 1;
    memo_.Changed(CMemoChange::text);
}

void CMemoCommands::OnCheckBoxes(int) {
    CMemoData& data = memo_.Data();
    data.checkMarks = data.checkMarks.empty() ? "1" : "";
    memo_.Changed(CMemoChange::text);
}

void CMemoCommands::OnSizeMode(int id) {
    CMemoData& data = memo_.Data();
    data.sizeMode = id - ID_MEMO_SIZE_MANUAL;
    // Manual keeps the size the memo has.
    memo_.Changed(data.sizeMode == size_mode::kManual ? CMemoChange::stored
                                                      : CMemoChange::stored | CMemoChange::layout);
}

void CMemoCommands::OnPlacement(int id) {
    memo_.Data().placement = id - ID_MEMO_PLACE_NORMAL;
    memo_.ApplyPlacement();
    memo_.Changed(CMemoChange::stored);
}

void CMemoCommands::OnGroup(int id) {
    CMemoData& data = memo_.Data();
    data.group = id - ID_MEMO_GROUP_COMMON;
    memo_.Changed(CMemoChange::stored);
    if (HidesAfterGroupChange(data.group, host_.program.Settings().displayGrp)) memo_.Show(false);
}
