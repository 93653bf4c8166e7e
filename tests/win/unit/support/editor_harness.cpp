/*
 * Opens memo editors through the application object and drives them by window messages on the
 * test's own thread. Opening pumps the queue before the editor is handed out, so tests see it with
 * its posted messages handled. Text and selection are read from the view control itself, not from
 * the editor's data. Setup and teardown wrap those of the memo harness and reset the profile on
 * both sides.
 */
#include "editor_harness.h"

#include "kit.h"
#include "resource.h"
#include "store/win/memo_creation.h"

void CEditorHarness::SetUp() {
    kit::ResetProfile();
    // Away from where an editor opens: a control under the mouse shows its prompt.
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    CMemoHarness::SetUp();
}

void CEditorHarness::TearDown() {
    // Editors go before the base class tears down. app_ may be null if setup did not get that far.
    if (app_) app_->Editors().CloseAll();
    CMemoHarness::TearDown();
    kit::ResetProfile();
}

CEditWnd* CEditorHarness::OpenNew() {
    CMemoData record;
    PrepareNewMemo(App(), record, false);
    if (!App().Editors().OpenNew(record)) return nullptr;
    Pump();
    // The editor just opened is the last in the list.
    return App().Editors().OpenEditors().back();
}

CEditWnd* CEditorHarness::OpenFor(CMemoWnd& memo) {
    if (!App().Editors().OpenFor(memo)) return nullptr;
    Pump();
    return App().Editors().OpenEditors().back();
}

HWND CEditorHarness::View(const CEditWnd* editor) {
    return ::GetDlgItem(editor->Handle(), IDC_EDITOR_TEXT);
}

std::wstring CEditorHarness::ViewText(const CEditWnd* editor) {
    HWND view = View(editor);
    // One unit more for the terminator; the resize then trims to what was really copied.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(view)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(view, &text[0], static_cast<int>(text.size()))));
    return text;
}

DWORD CEditorHarness::SelectionStart(const CEditWnd* editor) {
    DWORD start = 0, end = 0;
    ::SendMessageW(View(editor), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start;
}

DWORD CEditorHarness::SelectionEnd(const CEditWnd* editor) {
    DWORD start = 0, end = 0;
    ::SendMessageW(View(editor), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end;
}

// Selects everything and replaces it. Setting the window text instead would clear the edit
// control's modified flag.
void CEditorHarness::Type(const CEditWnd* editor, const std::wstring& text) {
    ::SendMessageW(View(editor), EM_SETSEL, 0, -1);
    ::SendMessageW(View(editor), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// A zero high word and a null control handle make this look like a menu choice.
LRESULT CEditorHarness::Command(const CEditWnd* editor, int id) {
    return ::SendMessageA(editor->Handle(), WM_COMMAND, id, 0);
}

HWND CEditorHarness::Toolbar(const CEditWnd* editor, int barId) {
    return ::FindWindowExA(::GetDlgItem(editor->Handle(), barId), nullptr, TOOLBARCLASSNAMEA, nullptr);
}

// The queue is emptied first, since an idle turn follows when no messages are waiting.
void CEditorHarness::Idle() {
    Pump();
    CFrameWnd::Idle();
}
