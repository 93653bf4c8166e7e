// What the memo editor needs of the program. The application object
// implements it; the memo the editor works on is one of the memo list, and
// its edited record goes back to it through the program.
#pragma once

#include <windows.h>

#include <string>

#include "records/memo_record.h"
#include "store/memo_window.h"
#include "store/win/memo_store.h"

class IEditorHost {
public:
    // The memo list, the settings and their store, the clock, the files,
    // the data folder, the styles, the resources and the dialog-open flag;
    // new memos are made through it.
    virtual IMemoStore& Store() = 0;
    // The memo of the list takes the edited copy of its fields, draws
    // itself again and is saved. The editor asks the store whether the
    // memo is still there first.
    virtual void ApplyEdit(IMemoWindow& memo, const CMemoData& record) = 0;
    // "バージョン情報", owned by the editor.
    virtual void ShowAboutBox(HWND owner) = 0;
    // The property sheet owned by the editor, on the page of a command
    // ID_MEMO_PROP_COLOR to ID_MEMO_PROP_ALARM, for its record; text is what the editor holds. On OK
    // the record takes the new look and alarm and true returns.
    virtual bool EditProperties(HWND editor, CMemoData& record, const std::string& text, int commandId) = 0;
    // "スタイルの修正", owned by the editor; the style list changes at once.
    virtual void ModifyStyles(HWND owner) = 0;
    // Writes the whole style list; false when the file was not written.
    virtual bool SaveStyles() = 0;

protected:
    ~IEditorHost() = default;
};
