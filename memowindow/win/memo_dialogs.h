// The windows of the program's own that a memo opens: the memo editor, the
// property sheet and "スタイルの保存". The shell runs them: it hands each
// the memo's record and gives the result back to the memo, which never
// knows the dialogs themselves.
#pragma once

class IDesktopMemo;

class IMemoDialogs {
public:
    // The memo editor on memo; its saves come back through ApplyEdit.
    virtual void OpenEditor(IDesktopMemo& memo) = 0;
    // The property sheet on memo, on the page of command id
    // (ID_MEMO_PROP_COLOR to ID_MEMO_PROP_ALARM); OK hands the result to ApplyProperties, Cancel nothing.
    virtual void OpenProperties(IDesktopMemo& memo, int commandId) = 0;
    // "スタイルの保存": the memo's look as a new named style of the style
    // list, and the style file saved.
    virtual void SaveAsStyle(const IDesktopMemo& memo) = 0;

protected:
    ~IMemoDialogs() = default;
};
