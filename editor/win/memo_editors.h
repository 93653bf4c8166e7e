// The open memo editors of the program: opening one for a new memo or for
// a memo, the end of the session, and the end of the program. Each editor
// deletes itself when its window is gone and is forgotten here then.
#pragma once

#include <cstddef>
#include <vector>

#include "records/memo_record.h"

class CEditWnd;
class IEditorHost;
class IMemoWindow;

class CMemoEditors {
public:
    explicit CMemoEditors(IEditorHost& host) : host_(host) {}
    ~CMemoEditors();
    CMemoEditors(const CMemoEditors&) = delete;
    CMemoEditors& operator=(const CMemoEditors&) = delete;

    // A new memo, written from record as PrepareNewMemo filled it. False
    // when the editor could not be opened (the dialog-open flag is down
    // again then).
    bool OpenNew(const CMemoData& record);
    // The memo's text and look, on a copy of its record.
    bool OpenFor(IMemoWindow& memo);

    // The session ends: every editor saves what it holds unsaved.
    void SaveForSessionEnd();
    // The program ends: every editor goes, nothing saved.
    void CloseAll();

    const std::vector<CEditWnd*>& OpenEditors() const { return open_; }

private:
    friend class CEditWnd;
    bool Open(IMemoWindow* memo, const CMemoData& record);
    void Forget(CEditWnd* editor);

    IEditorHost& host_;
    std::vector<CEditWnd*> open_;
};
