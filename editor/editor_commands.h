// When the editor's commands can run, and the editor's title. The window
// gathers the state; the rules live here.
#pragma once

#include <string>

struct CEditorState {
    bool newMemo = false;     // writing a new memo, not editing one
    bool textEmpty = true;    // the text view holds nothing
    bool hasPicture = false;  // the working record names a background picture
    bool selectionEmpty = true;
    bool canUndo = false;
    bool clipboardHasText = false;
};

// Whether command id may run now. Commands without a rule always may.
bool EditorCommandEnabled(int id, const CEditorState& state);

// "メモの編集 - 新規：" or "メモの編集 - 更新：" followed by stamp, the
// time of opening for a new memo, the memo's last update otherwise.
std::string EditorTitle(bool newMemo, const std::string& stamp);
