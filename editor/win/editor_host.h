// What the memo editor needs of the program and of the memo it edits. The
// application object implements IEditorHost; a memo window that opens the
// editor on itself implements IEditedMemo.
#pragma once

#include <windows.h>

#include <string>

#include "records/memo_record.h"
#include "store/memo_window.h"
#include "store/win/memo_store.h"

// A memo open in the editor. The editor works on a copy of its record and
// hands the edited copy back.
class IEditedMemo {
public:
    // The memo as the store knows it: the editor asks the store whether
    // it is still there before it hands anything back.
    virtual IMemoWindow& Window() = 0;
    // The memo takes the edited fields, draws itself again and is saved.
    virtual void ApplyEdit(const CMemoData& record) = 0;

protected:
    ~IEditedMemo() = default;
};

class IEditorHost {
public:
    // The memo list, the settings and their store, the clock, the files,
    // the data folder, the styles, the resources and the dialog-open flag;
    // new memos are made through it.
    virtual IMemoStore& Store() = 0;
    // The memo behind a window of the memo list, for the editor to go on
    // with; null when the window is not in the list.
    virtual IEditedMemo* EditedMemo(IMemoWindow& window) = 0;
    // "バージョン情報", owned by the editor.
    virtual void ShowAboutBox(HWND owner) = 0;
    // The property sheet owned by the editor, on the page of a command
    // 32840 to 32844, for its record; text is what the editor holds. On OK
    // the record takes the new look and alarm and true returns.
    virtual bool EditProperties(HWND editor, CMemoData& record, const std::string& text, int commandId) = 0;
    // "スタイルの修正", owned by the editor; the style list changes at once.
    virtual void ModifyStyles(HWND owner) = 0;
    // Writes the whole style list; false when the file was not written.
    virtual bool SaveStyles() = 0;

protected:
    ~IEditorHost() = default;
};
