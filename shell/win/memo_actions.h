// The actions and commands that act on all memo windows and also on the
// main window's own state: its memos-shown flag and its tray picture.
#pragma once

class CMainWnd;
class CTacknoteApp;

// A display-group command; the tray shows the new group's picture.
void SwitchDisplayGroup(CMainWnd& main, int id);

// "全メモ一時非表示": every memo hidden, and the show/hide toggle's next
// use shows the display group again.
void HideAllMemos(CMainWnd& main);

// Action 4: the first use hides every memo, the next shows the display group.
void ToggleShowAll(CMainWnd& main);

// Action 5: raises the memos in normal placement, list order, the last on top.
void ActivateAll(CTacknoteApp& app);

// Action 6: arrange in the automatic mode, then action 5.
void ArrangeAndActivate(CTacknoteApp& app);

// Action 7: group 1, 2, 3 in turn.
void NextDisplayGroup(CMainWnd& main);
