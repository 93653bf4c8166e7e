// A memo's picture: the bitmap file behind its text, or for a transparent
// memo a snapshot of the desktop under it, with what goes with each: the
// picture held for a later start when its file cannot be read now
// (picture_hold.h), and the snapshot's state (the window parked away while
// it is taken, the paint that reuses the last one).
#pragma once

#include <memory>
#include <string>

#include "media/win/gdi_dib.h"
#include "memowindow/canvas.h"
#include "memowindow/picture_hold.h"
#include "records/memo_record.h"

class CMemoWnd;
struct CMemoHost;

// What a new name of the memo's picture does with the files.
struct CPictureRename {
    enum class EUnread {
        keepName,    // a file that cannot be read stays named, and shows nothing
        dropName,    // the memo goes on without a picture; the file stays where it is
        removeFile,  // the file, the memo's own, goes with the picture
    };
    bool releaseOld = false;  // the old file goes unless something else names it
    EUnread unread = EUnread::keepName;
};

class CMemoPicture {
public:
    CMemoPicture(CMemoWnd& memo, const CMemoHost& host) : memo_(memo), host_(host) {}
    CMemoPicture(const CMemoPicture&) = delete;
    CMemoPicture& operator=(const CMemoPicture&) = delete;

    // Before the window is made, for a memo read from the memo file: a
    // picture file that is there but cannot be read is held in the record.
    // Read from a memo file saved elsewhere, a missing one is held too: a
    // sync service may bring the memo file before the picture.
    void HoldUnread(EPictureHold rule) { holdRule_ = rule; }
    // At creation: the picture read, or the memo shown as a text memo that
    // says what went wrong; the transparent background taken.
    void Start();
    // The memo as the memo file keeps it: its record, or with a held
    // picture the record as it was read. Valid until the next call.
    const CMemoData& StoredRecord() const;

    // Reads imageFile; on failure the user has been told and false returns.
    bool Load();
    // Drops the picture (deleting a picture file nothing else names).
    void Remove();
    // imageFile changed from oldPicture (or the transparency from
    // wasTransparent): the old picture and the new one treated as rename
    // says. False when the memo went meanwhile.
    bool Renamed(const std::string& oldPicture, bool wasTransparent, const CPictureRename& rename);
    void SetTransparent(bool on);

    const CGdiDib& Image() const { return image_; }
    memo::CExtent Size() const { return size_; }

    // A new snapshot of the desktop under the memo, shown by the next paint.
    void CaptureBackground();
    // The snapshot alone, for the paint that is already under way.
    void TakeSnapshot();
    // The move loop begins: the snapshot belongs to the old place.
    void LeaveSnapshot();
    // Parked away for a snapshot: paints take none and moves are not the user's.
    bool Away() const { return away_; }
    // The next paint reuses the snapshot of a transparent memo.
    void SkipNextCapture() { skipCapture_ = true; }
    bool SkipsCapture() const { return skipCapture_; }
    void SetSkipCapture(bool skip) { skipCapture_ = skip; }
    // Counts the snapshots taken, so that a caller sees whether one came.
    unsigned Snapshots() const { return snapshots_; }

private:
    // The picture shown without the file it was made from.
    void Forget();
    // A picture file just named that could not be read: the memo goes on
    // without a picture, and the file stays where it is.
    void DropUnread();
    void WaitForRepaints(const CRect& area);

    CMemoWnd& memo_;
    const CMemoHost& host_;

    EPictureHold holdRule_ = EPictureHold::none;
    CPictureHold hold_;
    // StoredRecord's copy while a picture is held, made only then: few memos
    // ever hold one, and a record a memo is a cost at thousands of memos.
    mutable std::unique_ptr<CMemoData> stored_;

    CGdiDib image_;
    memo::CExtent size_{1, 1};

    bool away_ = false;
    bool skipCapture_ = false;
    unsigned snapshots_ = 0;
};
