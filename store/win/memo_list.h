// The memo list: the memo windows in memo-file order, and the memo file
// that holds them. The application object keeps it; the store's commands,
// the editor and the memo windows reach it through this role.
#pragma once

#include <vector>

#include "records/memo_record.h"
#include "store/media_files.h"
#include "store/memo_window.h"

class IMemoList {
public:
    // The memo list, in memo-file order.
    virtual std::vector<IMemoWindow*> MemoWindows() const = 0;
    // Whether memo is still in the list (a modal loop may have removed it).
    virtual bool HasMemo(const IMemoWindow* memo) const = 0;
    // Makes the window of record (created as its placement and the display
    // group say) and appends it to the list. Null when the window could not
    // be made; nothing is added then.
    virtual IMemoWindow* AddMemoWindow(const CMemoData& record) = 0;
    // Writes the whole memo list. False when the file was not written (the
    // user has been told, or was told at the start that it could not be
    // read) and always once the shutdown has begun.
    virtual bool SaveMemos() = 0;
    // Nothing may start once the shutdown has begun.
    virtual bool ShuttingDown() const = 0;

    // Takes memo out of the list (its window went); the window stays until
    // it is destroyed.
    virtual void ForgetMemo(const IMemoWindow& memo) = 0;
    // A memo deleted: out of the list, arranged as "SortDel" asks and the
    // list saved without it. Only once the memo file no longer names them
    // do the picture and the voice clip of stored (the memo as the file
    // kept it) go, unless something else names them.
    virtual void RemoveMemo(const IMemoWindow& memo, const CMemoData& stored) = 0;
    // Every user of a picture or sound file besides except: the memos of
    // the list and those without a window, the styles and the style
    // clipboard.
    virtual CMediaUsers MediaUsers(const IMemoWindow* except) const = 0;

protected:
    ~IMemoList() = default;
};
