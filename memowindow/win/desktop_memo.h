// A memo window as the shell sees it: the store's view of it, and what only
// the shell does with a memo. The memo windows implement it; outside
// memowindow/win nothing knows them by any other type.
#pragma once

#include <vector>

#include "memowindow/monitors.h"
#include "records/memo_record.h"
#include "store/memo_window.h"

class IDesktopMemo : public IMemoWindow {
public:
    // The record's rectangle from the live window, before a save. A memo
    // shown away from its own place keeps that place, at the window's size.
    virtual void SyncWindowRect() = 0;
    // The memo as the memo file keeps it: Data(), or with a held picture
    // (picture_hold.h) the record as it was read. Valid until the next call.
    virtual const CMemoData& StoredRecord() const = 0;
    // At creation and after the monitors or their work areas changed: the
    // memo is shown at its own place while the user can reach it there,
    // else on the nearest monitor, without being activated. Showing it
    // elsewhere is not a move: windowRect keeps the own place, and the
    // memo goes back there once a monitor holds it again.
    virtual void FitToMonitors(const std::vector<memo::CMonitor>& monitors) = 0;
    // The comment mark of the settings changed: the memo shows its text
    // anew and is laid out again, not saved.
    virtual void CommentMarkChanged() = 0;

    // What the editor hands back: an edited copy of the memo's fields. The
    // memo draws itself again, is arranged as "SortMod" asks and saved.
    virtual void ApplyEdit(const CMemoData& record) = 0;
    // What the property sheet's OK hands back: the memo's record with the
    // new look, alarm and, from the reference-files page, file names. The
    // memo draws itself again and is saved.
    virtual void ApplyProperties(const CMemoData& record) = 0;

    // The window destroyed; the memo goes with it.
    virtual void Destroy() = 0;

protected:
    ~IDesktopMemo() = default;
};
