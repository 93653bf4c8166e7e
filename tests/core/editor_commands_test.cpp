/*
 * Checks when each editor command is enabled and how the window title is worded.
 * EditorCommandEnabled decides from a command id and a CEditorState alone, so the tests need no
 * window: they build a state, ask for an id and compare the answer.
 */
#include "editor/editor_commands.h"

#include <gtest/gtest.h>

#include "resource.h"

namespace {

// canUndo and clipboardHasText keep their defaults; a test that needs them sets them afterwards.
CEditorState State(bool newMemo, bool textEmpty, bool hasPicture, bool selectionEmpty) {
    CEditorState s;
    s.newMemo = newMemo;
    s.textEmpty = textEmpty;
    s.hasPicture = hasPicture;
    s.selectionEmpty = selectionEmpty;
    return s;
}

// Save and close needs text or a picture, for new and existing memos alike. Save and continue
// needs a new memo that has text.
TEST(EditorCommands, SavingNeedsTextOrAPictureAndContinuingANewMemoWithText) {
    struct {
        CEditorState state;
        bool saveClose;
        bool saveNext;
    } const cases[] = {
        {State(true, false, false, true), true, true},   {State(true, true, false, true), false, false},
        {State(true, true, true, true), true, false},  // a picture alone is worth saving, not continuing
        {State(false, false, false, true), true, false}, {State(false, true, true, true), true, false},
        {State(false, true, false, true), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EditorCommandEnabled(ID_EDITOR_SAVE_CLOSE, c.state), c.saveClose);
        EXPECT_EQ(EditorCommandEnabled(ID_EDITOR_SAVE_NEXT, c.state), c.saveNext);
    }
}

TEST(EditorCommands, ConversionsAndClipboardCommandsNeedASelection) {
    for (int id : {ID_EDITOR_HALF_WIDTH, ID_EDITOR_FULL_WIDTH, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR}) {
        // The two states differ only in the selection, so nothing else can account for the change.
        EXPECT_FALSE(EditorCommandEnabled(id, State(true, false, false, true))) << id;
        EXPECT_TRUE(EditorCommandEnabled(id, State(true, false, false, false))) << id;
    }
}

// Undo, paste and select all each depend on a field of their own: canUndo, clipboardHasText and
// textEmpty.
TEST(EditorCommands, TheEditViewsOwnRules) {
    CEditorState s = State(true, true, false, true);
    EXPECT_FALSE(EditorCommandEnabled(ID_EDIT_UNDO, s));
    EXPECT_FALSE(EditorCommandEnabled(ID_EDIT_PASTE, s));
    EXPECT_FALSE(EditorCommandEnabled(ID_EDIT_SELECT_ALL, s));
    s.canUndo = true;
    s.clipboardHasText = true;
    s.textEmpty = false;
    EXPECT_TRUE(EditorCommandEnabled(ID_EDIT_UNDO, s));
    EXPECT_TRUE(EditorCommandEnabled(ID_EDIT_PASTE, s));
    EXPECT_TRUE(EditorCommandEnabled(ID_EDIT_SELECT_ALL, s));
    // The rest have no rule.
    for (int id : {ID_EDITOR_CLOSE, ID_EDITOR_TIMESTAMP, ID_EDITOR_MAIN_BAR, ID_EDITOR_HELP})
        EXPECT_TRUE(EditorCommandEnabled(id, State(false, true, false, true))) << id;
}

// Only the word before the colon depends on the flag; the date text is passed through unchanged.
TEST(EditorCommands, TheTitleSaysWhetherTheMemoIsNew) {
    EXPECT_EQ(EditorTitle(true, "2024/05/06 月 09:07"), "メモの編集 - 新規：2024/05/06 月 09:07");
    EXPECT_EQ(EditorTitle(false, "2002/12/25 水 18:00"), "メモの編集 - 更新：2002/12/25 水 18:00");
}

}  // namespace
