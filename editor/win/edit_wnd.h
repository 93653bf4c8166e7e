// CEditWnd: the memo editor, a frame window that writes a new memo or
// edits an existing one. It works on a copy of the memo's record (the
// working record) and changes the memo only when the user saves. Around
// its text view (CEditViewEX) it docks the main and the style toolbar on
// top, the edit toolbar on the left, the input-assist bar on the right
// and the status bar below; which of them are shown is kept under
// "EditWnd". While it is open the program's dialog-open flag is raised.
//
// Its parts live in one file per concern: edit_wnd.cpp (opening,
// creation, the bars, closing), edit_wnd_commands.cpp (the command table,
// the command states, saving and the text commands).
#pragma once

#include <windows.h>

#include <string>

#include "editor/bar_layout.h"
#include "editor/win/edit_view.h"
#include "editor/win/input_assist_bar.h"
#include "editor/win/style_selector.h"
#include "framework/dialog_open.h"
#include "framework/frame_wnd.h"
#include "framework/handles.h"
#include "framework/status_bar.h"
#include "framework/tool_bar.h"
#include "records/memo_record.h"

class CMemoEditors;
class IEditorHost;
class IMemoWindow;
template <typename THandler>
class CCommandTable;

class CEditWnd : public CFrameWnd, public IInputAssistTarget {
public:
    // memo: the memo to edit, whose record is in record; null for a new
    // memo written from record (filled by PrepareNewMemo).
    CEditWnd(CMemoEditors& editors, IEditorHost& host, IMemoWindow* memo, const CMemoData& record);
    ~CEditWnd() override;

    // Creates and shows the window. False when it could not be made; the
    // object is then the caller's to delete.
    bool Open();
    // The session ends: a changed text is saved as the close prompt's
    // "Yes" would, without asking.
    void SaveForSessionEnd();
    // The program ends: the window goes without a question; nothing is
    // saved.
    void Discard();

    // What the input-assist bar does in the editor.
    void InsertText(const std::string& text) override;
    void FocusText() override;
    CMemoData& WorkingRecord() override { return working_; }
    void ShowPrompt(UINT stringId) override { CFrameWnd::ShowPrompt(stringId); }

    CCommandUi CommandUi(int id) const override;

protected:
    HWND Pane() const override { return view_.Handle(); }
    CStatusBar* StatusBar() override { return &status_; }
    bool OnCreate(CREATESTRUCTA* cs) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnClose() override;
    bool OnQueryEndSession(bool& answer) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& item) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    void OnFinalDestroy() override;

private:
    using CCommand = void (CEditWnd::*)(int id);
    static const CCommandTable<CCommand>& Commands();

    // Creation.
    bool CreateBars();
    void ShowBars(const CBarLayout& layout);
    CBarLayout CurrentBarLayout() const;
    CControlBar& Bar(EEditorBar bar);
    const CControlBar& Bar(EEditorBar bar) const;
    void ApplyFont();
    // The property sheet on the working record (ID_MEMO_PROP_COLOR to ID_MEMO_PROP_ALARM).
    void OnProperties(int id);
    void SetInputMethod(bool open);

    // Saving and closing.
    // The text, trimmed, and the time into the working record, handed to
    // the memo or made a new memo. False when no memo could be made: the
    // text stays here, still changed.
    bool Save();
    // The memo edited is still the one in the memo list.
    bool MemoStillThere() const;
    // The close request: the question when the text changed, then the
    // window's place, the bars and the new-memo position are put away.
    void Close();

    // Command handlers.
    void OnSaveAndClose(int id);
    void OnSaveAndContinue(int id);
    void OnCloseCommand(int id);
    void OnEditCommand(int id);
    void OnConvertWidth(int id);
    void OnTimestamp(int id);
    void OnToggleBar(int id);
    void OnEditAssistStrings(int id);
    void OnHelp(int id);
    void OnAbout(int id);
    void OnModifyStyles(int id);
    void OnStyleChosen();

    CDialogOpenScope open_;  // raised for the window's whole life
    CMemoEditors& editors_;
    IEditorHost& host_;
    IMemoWindow* memo_;     // null while writing a new memo
    uint64_t memoKey_ = 0;  // and its key, to tell it from a new one
    const bool newMemo_;
    CMemoData working_;
    CFontHandle font_;
    // The display's scale: the bars and the text's font at it; the stored
    // editor rectangle and the memo's font are lengths at 100 %.
    CDisplayScale scale_;

    CEditViewEX view_;
    CToolBar mainBar_;
    CToolBar editBar_;
    CToolBar styleBar_;
    CStyleSelector selector_;
    CInputAssistBar assist_;
    CWindowBar assistBar_;
    CStatusBar status_;
    bool opened_ = false;
};
