// Changes to the memo's content from outside its own toggles: text added
// by a paste, a drop or a merge, the memo's files, and what the editor and
// the property sheet hand back.
#include "base/cp932.h"
#include "memowindow/win/memo_wnd.h"
#include "timekeeping/alarm.h"

void CMemoWnd::AppendText(const std::string& s) {
    CHandlerScope scope(*this);
    if (!data_.text.empty()) data_.text += "\r\n";
    data_.text = cp932::TrimRight(data_.text + s);
    data_.updatedAt = host_.program.Now();
    Changed(CMemoChange::kText | CMemoChange::kEdited);
}

bool CMemoWnd::FilesChanged(const CMemoFields& old, const CPictureRename& rename) {
    Changed(CMemoChange::kFiles);
    icons_.FilesChanged(old, data_, host_.files.Data());
    return picture_.Renamed(old.imageFile, old.transparent != 0, rename);
}

void CMemoWnd::SetLinkFile(const std::string& path) {
    CHandlerScope scope(*this);
    const CMemoFields old = data_;
    data_.linkFile = path;
    FilesChanged(old, CPictureRename{});
}

bool CMemoWnd::ShowNewPicture(const std::string& path, bool made) {
    const CMemoFields old = data_;
    data_.imageFile = path;
    CPictureRename rename;
    rename.releaseOld = true;
    rename.unread = made ? CPictureRename::EUnread::removeFile : CPictureRename::EUnread::dropName;
    return FilesChanged(old, rename);
}

void CMemoWnd::ApplyEdit(const CMemoData& record) {
    CHandlerScope scope(*this);
    const CMemoData old = data_;
    CopyMemoRecord(data_, record, host_.program.Now());
    if (data_.placement != old.placement) ApplyPlacement();
    Changed(CMemoChange::kText | CMemoChange::kEdited | CMemoChange::kLook);
    // The editor's record owns its pictures: the old one goes unless
    // something still names it, and the new picture and its size mode stay;
    // the editor only names files, so one that cannot be read stays where
    // it is.
    CPictureRename rename;
    rename.releaseOld = true;
    rename.unread = CPictureRename::EUnread::dropName;
    FilesChanged(old, rename);
}

void CMemoWnd::ApplyProperties(const CMemoData& record) {
    CHandlerScope scope(*this);
    const CMemoData old = data_;
    data_ = record;
    Changed(CMemoChange::kLook);
    // The reference-files page only names files: the old picture stays
    // where it is, so that a name mistyped there loses nothing and typing
    // it back brings it back; the name stays as typed, and a file that
    // cannot be read shows no picture and is left where it is.
    FilesChanged(old, CPictureRename{});
}
