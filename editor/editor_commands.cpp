/*
 * Decides from a snapshot of the editor's state which commands may run, and builds the window
 * title; it touches no window itself.
 */
#include "editor/editor_commands.h"

#include "resource.h"

bool EditorCommandEnabled(int id, const CEditorState& state) {
    const bool selection = !state.selectionEmpty;
    switch (id) {
        case ID_EDITOR_SAVE_CLOSE:
            // A memo with a picture is worth keeping without a word.
            return state.hasPicture || !state.textEmpty;
        // Needs text even when there is a picture, unlike save and close.
        case ID_EDITOR_SAVE_NEXT:
            return state.newMemo && !state.textEmpty;
        case ID_EDITOR_HALF_WIDTH:
        case ID_EDITOR_FULL_WIDTH:
        case ID_EDIT_CUT:
        case ID_EDIT_COPY:
        case ID_EDIT_CLEAR:
            return selection;
        case ID_EDIT_UNDO:
            return state.canUndo;
        case ID_EDIT_PASTE:
            return state.clipboardHasText;
        case ID_EDIT_SELECT_ALL:
            return !state.textEmpty;
    }
    // An id without a case is enabled, so a command that can be unavailable needs a case above.
    return true;
}

std::string EditorTitle(bool newMemo, const std::string& stamp) {
    return std::string("メモの編集 - ") + (newMemo ? "新規：" : "更新：") + stamp;
}
