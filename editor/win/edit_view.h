// CEditViewEX: the editor's text view, a multi-line edit control that
// fills the frame between its bars (id IDC_EDITOR_TEXT). It is a Unicode control,
// so that text pasted from other programs keeps every character while it
// is written; the editor speaks CP932 with it: the memo's text is shown a
// character at a time (NUL and bad bytes as stand-ins), and text taken
// out keeps the bytes of every character nobody touched, the rest going
// through the program's own conversion (see shown_text.h). The view has
// no document to mark modified: the control's own modification flag is
// the editor's modified state.
#pragma once

#include <windows.h>

#include <string>

#include "editor/editor_text.h"
#include "editor/shown_text.h"

class CEditViewEX {
public:
    CEditViewEX() = default;
    CEditViewEX(const CEditViewEX&) = delete;
    CEditViewEX& operator=(const CEditViewEX&) = delete;

    // A visible child of frame with a border.
    bool Create(HWND frame);
    HWND Handle() const { return hwnd_; }

    // The whole text, as CP932.
    std::string Text() const;
    // Shows text with the caret at its byte offset, scrolled into view;
    // the text does not count as changed.
    void SetText(const CEditorText& text);
    bool IsEmpty() const;

    bool HasSelection() const;
    // The selected part, as CP932.
    std::string Selection() const;
    // text (CP932) in place of the selection, as one undoable change.
    void ReplaceSelection(const std::string& text);

    bool IsModified() const;
    void SetModified(bool modified);
    bool CanUndo() const;
    // One of WM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR.
    void Edit(UINT message);
    void SelectAll();
    void Focus();

private:
    std::wstring WideText() const;

    HWND hwnd_ = nullptr;
    std::vector<CShownChar> shown_;  // the text last set, character by character
};
