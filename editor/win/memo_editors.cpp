/*
 * Opens memo editors and lists each one once its own Open has succeeded, so that session end and
 * program end can reach the editors still open; Forget takes one off the list.
 */
#include "editor/win/memo_editors.h"

#include <algorithm>

#include "editor/win/edit_wnd.h"
#include "editor/win/editor_host.h"
#include "timekeeping/alarm.h"

CMemoEditors::~CMemoEditors() {
    CloseAll();
}

bool CMemoEditors::OpenNew(const CMemoData& record) {
    return Open(nullptr, record);
}

bool CMemoEditors::OpenFor(IMemoWindow& memo) {
    CMemoData working;
    CopyMemoRecord(working, memo.Data(), host_.Store().Now());
    // Kept for a memo made from the text should this one go meanwhile.
    working.windowRect = memo.WindowRect();
    return Open(&memo, working);
}

bool CMemoEditors::Open(IMemoWindow* memo, const CMemoData& record) {
    auto* editor = new CEditWnd(*this, host_, memo, record);
    if (!editor->Open()) {
        delete editor;
        return false;
    }
    open_.push_back(editor);
    return true;
}

void CMemoEditors::Forget(CEditWnd* editor) {
    open_.erase(std::remove(open_.begin(), open_.end(), editor), open_.end());
}

void CMemoEditors::SaveForSessionEnd() {
    for (CEditWnd* editor : open_) editor->SaveForSessionEnd();
}

void CMemoEditors::CloseAll() {
    // Walks a copy: discarding an editor can end in Forget, which erases from open_ and would
    // invalidate the iterators of a loop over it.
    const std::vector<CEditWnd*> editors = open_;
    for (CEditWnd* editor : editors) editor->Discard();
}
