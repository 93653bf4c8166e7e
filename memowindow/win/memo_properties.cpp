// The memo's toggles and settings from its menu and keys: each says what
// it changed, and the memo is drawn, laid out and saved once it is done.
#include "memowindow/memo_choices.h"
#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/display_groups.h"

void CMemoCommands::OnPin(int) {
    CMemoData& data = memo_.Data();
    data.pinned = data.pinned ? 0 : 1;
    // Only the mouse's answer and the pin mark change.
    memo_.Changed(CMemoChange::kShown);
}

void CMemoCommands::OnTransparent(int) {
    memo_.SetTransparent(memo_.Data().transparent == 0);
    memo_.Changed(CMemoChange::kShown);
}

void CMemoCommands::OnTextEffect(int id) {
    if (!kTextEffectChoices.ValueOf(id, memo_.Data().textEffect)) return;
    memo_.Changed(CMemoChange::kShown);
}

void CMemoCommands::OnShowComment(int) {
    CMemoData& data = memo_.Data();
    data.showComment = data.showComment ? 0 : 1;
    memo_.Changed(CMemoChange::kText);
}

void CMemoCommands::OnCheckBoxes(int) {
    CMemoData& data = memo_.Data();
    data.checkMarks = data.checkMarks.empty() ? "1" : "";
    memo_.Changed(CMemoChange::kText);
}

void CMemoCommands::OnSizeMode(int id) {
    CMemoData& data = memo_.Data();
    if (!kSizeModeChoices.ValueOf(id, data.sizeMode)) return;
    // Manual keeps the size the memo has.
    memo_.Changed(data.sizeMode == size_mode::kManual ? CMemoChange::kStored
                                                      : CMemoChange::kStored | CMemoChange::kLayout);
}

void CMemoCommands::OnPlacement(int id) {
    if (!kPlacementChoices.ValueOf(id, memo_.Data().placement)) return;
    memo_.ApplyPlacement();
    memo_.Changed(CMemoChange::kStored);
}

void CMemoCommands::OnGroup(int id) {
    CMemoData& data = memo_.Data();
    if (!kGroupChoices.ValueOf(id, data.group)) return;
    memo_.Changed(CMemoChange::kStored);
    if (HidesAfterGroupChange(data.group, host_.program.Settings().displayGrp)) memo_.Show(false);
}
