// Memo editors inside the test process, opened through the application
// object as the program opens them, and read back through their windows.
#pragma once

#include <windows.h>

#include <string>

#include "editor/win/edit_wnd.h"
#include "memo_harness.h"
#include "wide_strings.h"

class CEditorHarness : public CMemoHarness {
protected:
    void SetUp() override;
    void TearDown() override;

    // An editor for a new memo, from the record PrepareNewMemo fills.
    CEditWnd* OpenNew();
    CEditWnd* OpenFor(CMemoWnd& memo);

    static HWND View(const CEditWnd* editor);
    // The view's text and selection, as the control holds them (UTF-16
    // units for the selection).
    static std::wstring ViewText(const CEditWnd* editor);
    static DWORD SelectionStart(const CEditWnd* editor);
    static DWORD SelectionEnd(const CEditWnd* editor);
    // Replaces the whole text as if typed: the text counts as changed.
    static void Type(const CEditWnd* editor, const std::wstring& text);
    static LRESULT Command(const CEditWnd* editor, int id);
    // The comctl32 toolbar inside the bar with barId.
    static HWND Toolbar(const CEditWnd* editor, int barId);
    // The frame's idle turn, as the message loop gives it.
    void Idle();
    bool EditorOpen() const { return !app_->Editors().OpenEditors().empty(); }

    // CP932 bytes as UTF-16, and back, with code page 932.
    static std::wstring Wide(const std::string& cp932) { return kit::Wide(cp932); }
    static std::string Narrow(const std::wstring& wide) { return kit::Narrow(wide); }
};
